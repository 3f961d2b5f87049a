// vorlan-run --vary and --monte-carlo: the real program on scratch copies of the fixtures,
// its refusals before any analysis, its files and its charts.
#include "engine_test_support.h"
#include "json_reader.h"
#include "runner_process.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vorlan {
namespace {

namespace fs = std::filesystem;
using engine::testing::fileText;
using engine::testing::runRunner;
using Scratch = engine::testing::TemporaryFolder;
using testing::Json;
using testing::JsonReader;

// The charts are drawn by vorlan-plots, a Qt program that a build without the Qt parts
// lacks: the study then ends with status 70 after its table, CSV and JSON.
bool chartsDrawn() {
    // Charts can be drawn only when the vorlan-plots program sits in the build folder.
    return fs::exists(VORLAN_BIN_DIR "/vorlan-plots");
}
int studyStatus() {
    // The status every study test expects: 0 with charts, 70 when the plots program is absent.
    return chartsDrawn() ? 0 : 70;
}

TEST(RunnerStudies, WrongStudiesAreRefusedBeforeAnyAnalysisWithStatus64) {
    Scratch scratch;
    const std::string pier = scratch.copy(VORLAN_EXAMPLES "/pier4.vrd", "pier4.vrd");
    // Each case pairs the arguments with a fragment that the refusal message must contain.
    const struct {
        std::vector<std::string> arguments;
        std::string said;
    } cases[] = {
        {{"--vary", "layer1.depth=20%", pier}, "unknown value \"layer1.depth\""},
        {{"--vary", "layer1.cu=20%", pier}, "layer 1 (sand) has no value cu"},
        {{"--vary", "layer2.phi=20%", pier}, "the problem has layers 1 to 1"},
        {{"--vary", "dstart=2:150", pier}, "DSTART (first stem diameter)"},
        {{"--vary", "layer1.phi=60%", pier}, "The friction angle must be from 0 to 50 degrees."},
        {{"--monte-carlo", "0", "--cov", "layer1.phi=0.1", pier}, "--monte-carlo needs"},
        {{"--monte-carlo", "10", "--cov", "layer1.phi=-0.1", pier}, "cannot be below 0"},
        {{"--monte-carlo", "10", pier}, "--monte-carlo needs --cov"},
        {{"--cov", "layer1.phi=0.1", pier}, "--cov and --seed belong to --monte-carlo"},
        {{"--monte-carlo", "10", "--cov", "layer1.phi=0.1", "--seed", "x", pier}, "--seed"},
        {{"--vary", "wtd=20%", pier, pier}, "a study is made of one document"},
    };
    // All cases share one scratch folder, so a file left by an earlier case would also fail the
    // checks of every later one.
    for (const auto& c : cases) {
        const auto outcome = runRunner(scratch, c.arguments);
        EXPECT_EQ(outcome.status, 64) << c.said << "\n" << outcome.out;
        EXPECT_NE(outcome.out.find(c.said), std::string::npos) << outcome.out;
        EXPECT_FALSE(fs::exists(scratch.path() / "pier4-sensitivity.csv"));
        // No .vro and no sensitivity CSV show the refusal came before any analysis.
        EXPECT_FALSE(fs::exists(scratch.path() / "pier4.vro")); // nothing was analysed
    }
}

TEST(RunnerStudies, SensitivityWritesItsTableCsvJsonAndATornadoChart) {
    Scratch scratch;
    const std::string pier = scratch.copy(VORLAN_EXAMPLES "/pier4.vrd", "pier4.vrd");
    // Three values are varied, two by percent and one over a range, with the charts sent to a
    // "charts" folder inside the scratch folder.
    const auto outcome = runRunner(
        scratch, {"--vary", "layer1.phi=10%,wtd=5:20,layer1.gamma=5%", "--plots", "charts", pier});
    ASSERT_EQ(outcome.status, studyStatus()) << outcome.out;
    EXPECT_NE(outcome.out.find("Sensitivity of the QU (tons) of pier4.vrd"), std::string::npos);
    // the friction angle moves QU most, so it heads every diameter's table
    const std::size_t table = outcome.out.find("D 3 ft:");
    ASSERT_NE(table, std::string::npos) << outcome.out;
    // Inside the 3 ft table, layer1.phi must appear before wtd, since the rows are ordered by how
    // much they move QU.
    EXPECT_LT(outcome.out.find("layer1.phi", table), outcome.out.find("wtd", table));

    const std::string csv = fileText((scratch.path() / "pier4-sensitivity.csv").string());
    EXPECT_EQ(csv.rfind("value,diameter_ft,base_value,low_value,high_value,base_qu_tons,", 0), 0u);
    // The base friction angle of 33 lowered by 10 % gives the low value 29.7 (33 x 0.9).
    EXPECT_NE(csv.find("\r\nlayer1.phi,3,33,29.7"), std::string::npos) << csv;
    const Json json =
        JsonReader::parse(fileText((scratch.path() / "pier4-sensitivity.json").string()));
    EXPECT_EQ(json["measure"].text(), "qu_tons");
    EXPECT_EQ(json["values"].array().size(), 3u);
    EXPECT_EQ(json["diameters_ft"].array().size(), 3u);
    EXPECT_DOUBLE_EQ(json["values"][0]["low_value"].number(), 29.7);
    // Without the plots program the table, CSV and JSON are all there is to check.
    if (!chartsDrawn()) return;
    for (const char* diameter : {"D3ft", "D3.5ft", "D4ft"}) {
        const fs::path chart =
            scratch.path() / "charts" / ("pier4-tornado-" + std::string(diameter) + ".png");
        // A tornado chart is written for each diameter, named with the diameter such as "D3.5ft";
        // more than 1000 bytes shows an image was drawn.
        EXPECT_GT(fs::file_size(chart), 1000u) << chart;
    }
}

TEST(RunnerStudies, MonteCarloGivesTheSameNumbersOnOneThreadAsOnTwo) {
    Scratch scratch;
    const std::string pier = scratch.copy(VORLAN_EXAMPLES "/pier4.vrd", "pier4.vrd");
    std::string csvs[2];
    for (int threads : {1, 2}) {
        // Both runs use the same 50 samples and seed 9 and write to the same out folder, so the
        // second run overwrites the first run's files.
        const auto outcome = runRunner(scratch, {"--monte-carlo", "50", "--cov", "layer1.phi=0.1",
                                                 "--seed", "9", "-j", std::to_string(threads),
                                                 "--csv", "out", "--json", "out/mc.json", pier});
        ASSERT_EQ(outcome.status, studyStatus()) << outcome.out;
        EXPECT_NE(outcome.out.find("Monte Carlo of pier4.vrd: 50 samples, seed 9"),
                  std::string::npos);
        csvs[threads - 1] = fileText((scratch.path() / "out" / "pier4-monte-carlo.csv").string());
    }
    // Identical CSV text on one thread and on two shows the sampling does not depend on the number
    // of threads.
    EXPECT_EQ(csvs[0], csvs[1]);
    // The columns are the sample number, the varied value, the code and then the QU at each
    // diameter.
    EXPECT_EQ(csvs[0].rfind("sample,layer1.phi,code,qu_tons_at_3_ft,qu_tons_at_3.5_ft,", 0), 0u);
    const Json json = JsonReader::parse(fileText((scratch.path() / "out" / "mc.json").string()));
    EXPECT_EQ(json["statistics"].array().size(), 3u);
    // One statistics entry per diameter, each counting all 50 samples.
    EXPECT_EQ(json["statistics"][0]["count"].number(), 50);
    if (chartsDrawn()) {
        // With no --plots folder given, the histogram is expected in the scratch folder itself.
        EXPECT_GT(fs::file_size(scratch.path() / "pier4-histogram-D3ft.png"), 1000u);
    }
}

} // namespace
} // namespace vorlan
