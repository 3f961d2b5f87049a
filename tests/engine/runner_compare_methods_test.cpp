// vorlan-run --compare-methods: the real program on scratch copies, the two method sets side
// by side as a table, CSV and JSON.
#include "engine_test_support.h"
#include "json_reader.h"
#include "runner_process.h"
#include "temporary_folder.h"

#include <vorlan/Engine.h>
#include <vorlan/Problem.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vorlan {
namespace {

namespace fs = std::filesystem;
using engine::testing::fileText;
using engine::testing::runRunner;
using Scratch = engine::testing::TemporaryFolder;
using testing::Json;
using testing::JsonReader;

// The rational-method check runs the real program with only --compare-methods, so the table, CSV
// and JSON all come out at their default places beside the scratch copy.
TEST(RunnerCompareMethods, Pier2QuAtTheProposedLengthOfBothSets) {
    Scratch scratch;
    // The example is copied into the scratch folder so the runner works on the copy; the end of
    // the test compares the copy with the example to show it was left as it was.
    const std::string pier = scratch.copy(VORLAN_EXAMPLES "/gec10_pier2.vrd", "pier2.vrd");
    const auto outcome = runRunner(scratch, {"--compare-methods", pier});
    ASSERT_EQ(outcome.status, 0) << outcome.out;
    // QU at 201 ft: set 1 4,367.50, set 2 5,191.32 tons (worked in rational_methods_test);
    // (5191.32 - 4367.50) / 4367.50 = +18.9 %
    EXPECT_NE(outcome.out.find("QU at the proposed length (tons) per diameter"),
              std::string::npos)
        << outcome.out;
    // The table prints set 1 as 4367.49 against the hand value 4367.50, which is why the JSON
    // checks allow 0.0101; the columns are diameter, set 1, set 2 and the signed difference.
    EXPECT_NE(outcome.out.find("          8.00       4367.49       5191.32            +18.9\n"),
              std::string::npos)
        << outcome.out;

    const std::string csv = fileText((scratch.path() / "pier2-method-comparison.csv").string());
    // rfind with position 0 is a starts-with test: the header and the start of the first row must
    // open the CSV, with CRLF after the header.
    EXPECT_EQ(csv.rfind("document,diameter_ft,set1_qu_tons,set2_qu_tons,difference_percent\r\n"
                        "pier2.vrd,8,4367.49",
                        0),
              0u)
        << csv;
    const Json json =
        JsonReader::parse(fileText((scratch.path() / "pier2-method-comparison.json").string()));
    EXPECT_EQ(json["measure"].text(), "qu");
    ASSERT_EQ(json["diameters"].array().size(), 1u);
    const Json& d = json["diameters"][0];
    EXPECT_NEAR(d["set1_qu_tons"].number(), 4367.50, 0.0101);
    EXPECT_NEAR(d["set2_qu_tons"].number(), 5191.32, 0.0101);
    // The percentage is checked against the two values the JSON itself carries, to 1e-5, not
    // against the table's rounded +18.9.
    EXPECT_NEAR(d["difference_percent"].number(),
                (d["set2_qu_tons"].number() / d["set1_qu_tons"].number() - 1) * 100, 1e-5);
    // the document is left as it was, and nothing else is written beside it
    EXPECT_EQ(fileText(pier), fileText(VORLAN_EXAMPLES "/gec10_pier2.vrd"));
    // No .vro beside the copy shows the comparison writes only its own files, not the output of an
    // ordinary analysis.
    EXPECT_FALSE(fs::exists(scratch.path() / "pier2.vro"));
}

TEST(RunnerCompareMethods, DesignLengthsWhenTheLoadIsGiven) {
    // clay 1200 to 3000 psf with alpha computed: set 1 takes 0.55 throughout (su / pa <= 1.5),
    // set 2 0.30 + 0.17 pa / su, 0.600 at the top to 0.420 at the bottom, so the lengths differ
    Scratch scratch;
    const std::string clay =
        scratch.copy(VORLAN_FIXTURES "/accept_load_clay_en.vrd", "clay.vrd");
    // The "tables" folder does not exist before the run; the CSV is expected inside it under the
    // document's stem.
    const fs::path csvFolder = scratch.path() / "tables";
    const auto outcome = runRunner(
        scratch, {"--compare-methods", "--csv", csvFolder.string(), "--json", "-", clay});
    ASSERT_EQ(outcome.status, 0) << outcome.out;
    EXPECT_NE(outcome.out.find("Design length (ft) per diameter"), std::string::npos)
        << outcome.out;
    const std::size_t jsonStart = outcome.out.find("{\"document\"");
    ASSERT_NE(jsonStart, std::string::npos) << outcome.out;
    // the JSON is one line on standard output; the table goes to standard error
    const Json json = JsonReader::parse(
        outcome.out.substr(jsonStart, outcome.out.find('\n', jsonStart) - jsonStart));
    EXPECT_EQ(json["measure"].text(), "design_length");
    // The same document is analysed in-process under each set in turn, and the runner's lengths
    // must equal these exactly, so the JSON has to carry them at full precision.
    Problem problem = Problem::fromFile(clay);
    for (int set : {1, 2}) {
        problem.methodSet = set;
        const AnalysisResult r = analyse(problem);
        ASSERT_EQ(r.code, 0);
        ASSERT_EQ(json["diameters"].array().size(), r.diameters.size());
        for (std::size_t i = 0; i < r.diameters.size(); ++i)
            EXPECT_DOUBLE_EQ(json["diameters"][i][set == 1 ? "set1_design_length_ft"
                                                           : "set2_design_length_ft"]
                                 .number(),
                             r.diameters[i].design()->length)
                << set << " " << i;
    }
    // The two sets must differ at the first diameter, otherwise the loop above could pass with one
    // set's lengths written in both columns.
    EXPECT_NE(json["diameters"][0]["set1_design_length_ft"].number(),
              json["diameters"][0]["set2_design_length_ft"].number());
    EXPECT_TRUE(fs::exists(csvFolder / "clay-method-comparison.csv"));
}

TEST(RunnerCompareMethods, RefusalsOfTheCommandLineAndTheDocument) {
    Scratch scratch;
    const std::string pier = scratch.copy(VORLAN_EXAMPLES "/pier4.vrd", "pier4.vrd");
    // Command-line refusals end with status 64: --compare-methods with --vary is one case, and two
    // documents are another.
    const auto both = runRunner(scratch, {"--compare-methods", "--vary", "wtd=20%", pier});
    EXPECT_EQ(both.status, 64);
    EXPECT_NE(both.out.find("separate studies"), std::string::npos) << both.out;
    const auto two = runRunner(scratch, {"--compare-methods", pier, pier});
    EXPECT_EQ(two.status, 64);

    std::string text = fileText(pier);
    text.replace(text.find("2 1 1 1 1 2\r\n"), 11, "2 1 1 1 1 2 3");
    const std::string bad = scratch.write("bad.vrd", text);
    const auto refused = runRunner(scratch, {"--compare-methods", bad});
    // A refused document gives status 5, apart from the 64 of the command line, and no comparison
    // file is written for it.
    EXPECT_EQ(refused.status, 5);
    EXPECT_NE(refused.out.find("line 3, item \"method set"), std::string::npos) << refused.out;
    EXPECT_FALSE(fs::exists(scratch.path() / "bad-method-comparison.csv"));
}

} // namespace
} // namespace vorlan

namespace vorlan {
namespace {

TEST(RunnerStudiesOfMethodSets, StudiesAnalyseUnderTheDocumentsSetAndSaySo) {
    Scratch scratch;
    const std::string pier = scratch.copy(VORLAN_EXAMPLES "/gec10_pier2.vrd", "pier2.vrd");
    // The status is not asserted here, since the charts may be missing from the build; only the
    // JSON and the printed set are checked.
    const auto outcome = runRunner(scratch, {"--vary", "wtd=0:5", "--json", "-", pier});
    const std::size_t jsonStart = outcome.out.find("{\"document\"");
    ASSERT_NE(jsonStart, std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("Method set 2: FHWA GEC 10 (2018)"), std::string::npos);
    const Json json = JsonReader::parse(
        outcome.out.substr(jsonStart, outcome.out.find('\n', jsonStart) - jsonStart));
    // The JSON records the set taken from the document, 2, matching the line printed before it.
    EXPECT_DOUBLE_EQ(json["method_set"].number(), 2);
    // the base analysis is the document's own, under set 2: QU 5,191.32 tons at 201 ft
    EXPECT_NEAR(json["base"][0].number(), 5191.32, 0.0101);
}

} // namespace
} // namespace vorlan
