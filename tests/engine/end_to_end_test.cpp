// Whole runs through the real library: the shared object loaded by path, names.dat in a
// scratch folder, the entry called as the front-end calls it.
#include "ReturnCodes.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vorlan::engine {
namespace {

namespace fs = std::filesystem;
using testing::fileText;

// A scratch folder that is the working directory while the run lasts.
class ScratchRun {
public:
    ScratchRun() : previous_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "vorlan-e2e-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
        fs::current_path(folder_);
    }
    ~ScratchRun() {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // Runs the document through _IVORLAN(13) and returns the entry's result.
    int run(const fs::path& document) {
        fs::copy_file(document, folder_ / "job.vrd");
        std::ofstream(folder_ / "names.dat", std::ios::binary)
            << "2012.7.7\n"
            << (folder_ / "job.vrd").string() << '\n'
            << (folder_ / "job.vro").string() << '\n'
            << (folder_ / "job.vrp").string() << '\n'
            << (folder_ / "job.vrr").string() << '\n';
        void* library = dlopen(VORLAN_BIN_DIR "/Vorlan2012_DLL.so", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return -1;
        }
        using Entry = int32_t (*)(int32_t);
        auto entry = reinterpret_cast<Entry>(dlsym(library, "_IVORLAN"));
        const int result = entry != nullptr ? entry(13) : -1;
        dlclose(library);
        return result;
    }
    std::string file(const std::string& name) const { return fileText((folder_ / name).string()); }

private:
    fs::path previous_;
    fs::path folder_;
};

// The plot data file read back as blank-separated tokens.
std::vector<double> tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<double> values;
    for (std::string word; in >> word;) {
        values.push_back(std::stod(word));
    }
    return values;
}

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
