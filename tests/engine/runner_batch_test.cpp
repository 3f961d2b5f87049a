// vorlan-run with several documents, a folder, -j, --csv, --json and --details: the real
// program run on scratch copies of the fixtures.
#include "engine_test_support.h"
#include "json_reader.h"
#include "runner_process.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace vorlan {
namespace {

namespace fs = std::filesystem;
using engine::testing::fileText;
using Scratch = engine::testing::TemporaryFolder;
using testing::Json;
using testing::JsonReader;

using Outcome = engine::testing::RunnerOutcome;

// Runs the vorlan-run program in the scratch folder and returns its exit status and its captured
// output.
Outcome run(const Scratch& scratch, const std::vector<std::string>& arguments) {
    return engine::testing::runRunner(scratch, arguments);
}

TEST(RunnerBatch, SummaryShowsSiLengthsToTheMillimetre) {
    // SI diameters step by 0.5 ft (0.1524 m) and lengths are whole feet (0.3048 m): in metres
    // they carry long fractions, which the summary rounds to three decimals without trailing
    // zeros ("D 0.9 m", "D 1.052 m", "L 5.486 m").
    Scratch scratch;
    const std::string si = scratch.copy(VORLAN_FIXTURES "/input_si_all_types.vrd", "si.vrd");
    const std::string good = scratch.copy(VORLAN_EXAMPLES "/pier4.vrd", "good.vrd");
    // Two documents run with -j 2; status 0 means every document completed.
    const Outcome outcome = run(scratch, {"-j", "2", si, good});
    ASSERT_EQ(outcome.status, 0) << outcome.out;
    // A document's summary line starts with its path, a colon and its status, then the status text
    // in parentheses.
    const std::size_t line = outcome.out.find(si + ": 0 (");
    ASSERT_NE(line, std::string::npos) << outcome.out;
    const std::string text = outcome.out.substr(line, outcome.out.find('\n', line) - line);
    EXPECT_NE(text.find("; D 0.9 m: L "), std::string::npos) << text;
    EXPECT_NE(text.find("; D 1.052 m: L "), std::string::npos) << text;
    // The pattern takes D or L, a blank, a whole number or one with one to three decimals, then "
    // m"; group 2 is the number.
    const std::regex number(R"((D|L) (\d+(\.\d{1,3})?) m)");
    int matches = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it) {
        const std::string digits = (*it)[2];
        if (digits.find('.') != std::string::npos) {
            // A trailing zero such as "5.480" would mean the value was rounded but not trimmed.
            EXPECT_NE(digits.back(), '0') << digits; // no trailing zero after a point
        }
        ++matches;
    }
    // every D and every L of the line is such a number
    std::size_t units = 0;
    // Every " m" on the line counts as one unit. A length with four decimals such as "5.4864 m"
    // fails the pattern but is still counted, so the two counts differ.
    for (std::size_t at = 0; (at = text.find(" m", at)) != std::string::npos; ++at)
        ++units;
    EXPECT_GT(matches, 0);
    EXPECT_EQ(static_cast<std::size_t>(matches), units) << text;
}

TEST(RunnerBatch, ADamagedDocumentGetsFiveWhileTheOthersRun) {
    Scratch scratch;
    const std::string good = scratch.copy(VORLAN_EXAMPLES "/pier4.vrd", "good.vrd");
    const std::string damaged = scratch.write("damaged.vrd", "Title\r\n1\r\n2 1 x 1 1 2\r\n");
    const std::string needs = scratch.copy(VORLAN_FIXTURES "/driver_clay_needs_layer.vrd", "n.vrd");
    const Outcome outcome = run(scratch, {"-j", "2", damaged, good, needs});
    // The run's status is the worst of the documents' statuses, here the 5 of the damaged
    // document.
    EXPECT_EQ(outcome.status, 5) << outcome.out; // the worst of 5, 0 and 3
    // one line per document, in the order given
    const std::size_t first = outcome.out.find(damaged + ": 5 (");
    const std::size_t second =
        outcome.out.find(good + ": 0 (the analysis completed); D 3 ft: L 30 ft QU ");
    const std::size_t third = outcome.out.find(needs + ": 3 (");
    ASSERT_NE(first, std::string::npos) << outcome.out;
    ASSERT_NE(second, std::string::npos) << outcome.out;
    ASSERT_NE(third, std::string::npos) << outcome.out;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    // the damaged document's message names its line and item
    EXPECT_NE(outcome.out.find("line 3", first), std::string::npos);
    EXPECT_LT(outcome.out.find("line 3", first), second);
    // Output files are written beside each document even when its analysis fails, and names.dat is
    // not left in the folder.
    for (const char* name : {"good.vro", "good.vrp", "good.vrr", "damaged.vrr", "n.vro"})
        EXPECT_TRUE(fs::exists(scratch.path() / name)) << name;
    EXPECT_FALSE(fs::exists(scratch.path() / "names.dat"));
}

TEST(RunnerBatch, AFolderRunsEveryDocumentInItAsASingleRunWould) {
    Scratch scratch;
    fs::create_directory(scratch.path() / "jobs");
    for (const char* name : {"accept_clay.vrd", "accept_si_clay_sand.vrd", "plot_rock_tip.vrd"})
        fs::copy_file(std::string(VORLAN_FIXTURES "/") + name, scratch.path() / "jobs" / name);
    // Naming the folder "jobs" runs the three fixtures copied into it.
    const Outcome outcome = run(scratch, {"jobs"});
    EXPECT_EQ(outcome.status, 0) << outcome.out;
    // the same report as the library writes for the document alone, but for the date
    const fs::path alone = scratch.path() / "alone";
    fs::create_directory(alone);
    fs::copy_file(scratch.path() / "jobs" / "plot_rock_tip.vrd", alone / "plot_rock_tip.vrd");
    ASSERT_EQ(run(scratch, {(alone / "plot_rock_tip.vrd").string()}).status, 0);
    // Removes the date line and the "Path to file locations" line, up to their newline, because
    // these differ between the two folders; the rest must match byte for byte.
    const auto withoutDate = [](std::string text) {
        const std::size_t date = text.find("Date:  ");
        const std::size_t folder = text.find("Path to file locations");
        if (date != std::string::npos) text.erase(date, text.find('\n', date) - date);
        if (folder != std::string::npos) text.erase(folder, text.find('\n', folder) - folder);
        return text;
    };
    for (const char* extension : {".vro", ".vrp", ".vrr"})
        EXPECT_EQ(
            withoutDate(fileText((scratch.path() / "jobs" / "plot_rock_tip").string() + extension)),
            withoutDate(fileText((alone / "plot_rock_tip").string() + extension)))
            << extension;
    EXPECT_TRUE(fs::exists(scratch.path() / "jobs" / "accept_si_clay_sand.vro"));
}

TEST(RunnerBatch, CsvAndJsonOfAProblem) {
    Scratch scratch;
    const std::string document = scratch.copy(VORLAN_EXAMPLES "/pier4.vrd", "pier4.vrd");
    // The test makes neither "out" nor "calc", yet expects files in both, so the runner creates
    // the export folders itself.
    const Outcome outcome =
        run(scratch, {"--csv", "out", "--json", "out/all.json", "--details", "calc", document});
    ASSERT_EQ(outcome.status, 0) << outcome.out;
    EXPECT_NE(outcome.out.find("returned 0: the analysis completed."), std::string::npos);
    const std::string capacity = fileText((scratch.path() / "out" / "capacity.csv").string());
    EXPECT_EQ(
        capacity.rfind("document,diameter_ft,base_diameter_ft,length_ft,volume_cy,qs_tons,", 0),
        0u);
    // pier4: three diameters of 25 rows, three curves of 15 points each, and the headers
    const auto records = [](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2)
            ++n;
        return n;
    };
    // One header and 25 rows for each of three diameters: 76.
    EXPECT_EQ(records(capacity), 1u + 3 * 25);
    // One header and 15 points for each of three curves of three diameters: 136.
    EXPECT_EQ(records(fileText((scratch.path() / "out" / "settlement.csv").string())),
              1u + 3 * 3 * 15);
    const Json json = JsonReader::parse(fileText((scratch.path() / "out" / "all.json").string()));
    EXPECT_EQ(json["title"].text(), "Pier 4 north");
    EXPECT_EQ(json["diameters"].array().size(), 3u);
    EXPECT_EQ(json["diameters"][2]["proposed_length_ft"].number(), 30.0);
    // the calculation of each diameter: its steps and the zone behind every QB
    for (const char* diameter : {"3", "3.5", "4"}) {
        // Detail files are named from the document stem, "-D", the diameter in feet and "ft", for
        // example calc/pier4-D3.5ft-steps.csv.
        const std::string stem = (scratch.path() / "calc" / "pier4-D").string() + diameter + "ft";
        EXPECT_EQ(fileText(stem + "-steps.csv").rfind("depth_ft,layer,soil_type,method,", 0), 0u);
        EXPECT_EQ(fileText(stem + "-base.csv").rfind("length_ft,tip_index_ft,qb_tons,rule,", 0),
                  0u);
    }

    // the JSON on standard output holds nothing else
    const Outcome toOutput = run(scratch, {"--json", "-", document, "-j1"});
    ASSERT_EQ(toOutput.status, 0);
    const std::size_t start = toOutput.out.find('{');
    const std::size_t end = toOutput.out.rfind('}');
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(JsonReader::parse(toOutput.out.substr(start, end - start + 1))["document"].text(),
              "pier4.vrd");
}

TEST(RunnerBatch, CommandLineAndExportFolderErrorsComeBeforeAnyAnalysis) {
    Scratch scratch;
    const std::string document = scratch.copy(VORLAN_EXAMPLES "/pier4.vrd", "pier4.vrd");
    scratch.write("plain-file", "not a folder");
    // Bad command lines give 64, including a job count of zero, a job count that is not a number,
    // "-j3x" and a missing document. Export targets placed under the plain file "plain-file" give
    // 73.
    const struct {
        std::vector<std::string> arguments;
        int status;
    } cases[] = {
        {{"-j", "0", document}, 64},
        {{"-j", "two", document}, 64},
        {{"-j3x", document}, 64},
        {{"--csv", document}, 64}, // the document is taken as the folder: no document left
        {{"--csv"}, 64},
        {{"--plots", "p", document, document}, 64},
        {{"--frobnicate", document}, 64},
        {{"--csv", "plain-file/out", document}, 73},
        {{"--details", "plain-file", document}, 73},
        {{"--json", "plain-file/all.json", document}, 73},
    };
    for (const auto& c : cases) {
        const Outcome outcome = run(scratch, c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments.front() << ": " << outcome.out;
        // No case leaves pier4.vro behind, so each error is found before the analysis writes its
        // report.
        EXPECT_FALSE(fs::exists(scratch.path() / "pier4.vro")) << c.arguments.front();
    }
}

} // namespace
} // namespace vorlan
