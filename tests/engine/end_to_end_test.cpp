// Whole runs through the real library: the shared object loaded by path, names.dat in a
// scratch folder, the entry called as the front-end calls it.
#include "ReturnCodes.h"
#include "scratch_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vorlan::engine {
namespace {

namespace fs = std::filesystem;
using testing::ScratchRun;
using testing::tokens;

TEST(EndToEnd, ExampleRunsCompletelyWithoutNonNumbers) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_EXAMPLES "/pier4.vrd"), kClean);
    const std::string report = scratch.file("job.vro");
    for (const char* block : {"SOIL INFORMATION", "DRILLED SHAFT INFORMATION", "PREDICTED RESULTS",
                              "RESULT FROM LOWER-BOUND LINE", "THE MOST EFFICIENT SHAFT"}) {
        EXPECT_NE(report.find(block), std::string::npos) << block;
    }
    EXPECT_EQ(report.find("nan"), std::string::npos);
    EXPECT_EQ(report.find("*********  "), std::string::npos);
    // pier4: 3 to 4 ft by 0.5 ft, three blocks of 25 rows (6 .. 30 ft) and 3 x 15 points.
    const std::vector<double> plot = tokens(scratch.file("job.vrp"));
    ASSERT_GE(plot.size(), 3u);
    EXPECT_EQ(plot[0], 3);
    EXPECT_EQ(plot[1], 27);
    EXPECT_EQ(plot[2], 3);
    const std::size_t block = 3 + 7 + 7 + 25 * 7 + 3 * 15 * 4;
    EXPECT_EQ(plot.size(), 3 * block);
    for (double value : plot) {
        EXPECT_TRUE(std::isfinite(value));
    }
    EXPECT_FALSE(scratch.file("TZDATA.DAT").empty());
}

TEST(EndToEnd, NeedAnotherSoilLayerReturnsThreeAndTheHostGoesOn) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/driver_clay_needs_layer.vrd"), kNeedAnotherSoilLayer);
    const std::string message = "\r\n   *********** NEED ANOTHER SOIL LAYER ************\r\n";
    EXPECT_NE(scratch.file("job.vro").find(message), std::string::npos);
    EXPECT_NE(scratch.file("job.vrr").find(message), std::string::npos);
    // The rows written before the stop stay in the report.
    EXPECT_NE(scratch.file("job.vro").find("     33.0"), std::string::npos);
}

TEST(EndToEnd, RockSocketTipPrintsItsPointsInTheReport) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/driver_rock_socket.vrd"), kClean);
    const std::string report = scratch.file("job.vro");
    EXPECT_NE(report.find("LAYER NO  2----STRONG ROCK"), std::string::npos);
    const auto heading = report.find("                      TOP  LOAD     TOP MOVEMENT     \r\n");
    ASSERT_NE(heading, std::string::npos);
    // The plot block of a run without a soil tip carries one curve: S = 0 in its header.
    const std::vector<double> plot = tokens(scratch.file("job.vrp"));
    ASSERT_GE(plot.size(), 3u);
    EXPECT_EQ(plot[0], 1);
    EXPECT_EQ(plot[2], 0);
    for (double value : plot) {
        EXPECT_TRUE(std::isfinite(value));
    }
}

} // namespace
} // namespace vorlan::engine
