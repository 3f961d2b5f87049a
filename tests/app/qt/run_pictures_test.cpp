// The pictures of a run from the command line: vorlan-plots over documents and plot data files
// of real runs, and the runner's --plots, run as the programs they are.
#include "TemporaryFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every command below is built from these two compile definitions: the folder holding the built
// programs and the folder holding the fixture documents and plot data files.
const std::string kBin = VORLAN_BIN_DIR;
const std::string kFixtures = VORLAN_FIXTURES;

// A status of -1 means the pipe could not be opened or the program did not exit normally. The
// lines hold only standard output, because the commands send standard error elsewhere.
struct ProgramResult {
    int status = -1;
    std::vector<std::string> lines; // standard output
};

// Runs the command through the shell with popen and reads standard output to the end before pclose
// waits for the program. A program killed by a signal has no exit code and reports -1. The text is
// split on '\n', and a last line without a newline is still kept.
ProgramResult runProgram(const std::string& command) {
    ProgramResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::string text;
    char buffer[4096];
    std::size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        text.append(buffer, count);
    // pclose returns a wait status, not an exit code, so it is decoded with WIFEXITED and
    // WEXITSTATUS.
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        result.lines.push_back(line);
    return result;
}

// Single quotes let the shell pass a path that holds spaces as one argument.
std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

using ScratchFolder = vorlan::test_support::TemporaryFolder;

// With the error_code form, a folder that does not exist gives an empty list instead of throwing.
// Only file names are collected, not full paths, and only those ending in .png.
std::vector<std::string> pngFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
    return names;
}

// Builds "vorlan-plots [options] document plotfile folder" with both files taken from the fixtures
// folder and standard error discarded. An empty `options` only leaves an extra space, which the
// shell ignores.
std::string plots(const std::string& document, const std::string& plotFile, const fs::path& folder,
                  const std::string& options = "") {
    return quoted(kBin + "/vorlan-plots") + " " + options + " " +
           quoted(kFixtures + "/" + document) + " " + quoted(kFixtures + "/" + plotFile) + " " +
           quoted(folder.string()) + " 2> /dev/null";
}

TEST(VorlanPlots, TwelvePicturesNamedForWhatTheyShow) {
    ScratchFolder scratch;
    // The folder does not exist before the run, so the test also shows that vorlan-plots creates
    // it.
    const fs::path out = scratch.path() / "pictures"; // made by the program
    const auto result =
        runProgram(plots("plot_three_diameters_si.vrd", "plot_three_diameters_si.vrp", out));
    ASSERT_EQ(result.status, 0);
    const char* stems[] = {"skin-friction-ultimate",      "tip-resistance-ultimate",
                           "total-capacity-ultimate",     "skin-friction-lrfd",
                           "tip-resistance-lrfd",         "total-capacity-lrfd",
                           "combined-ultimate",           "combined-lrfd",
                           "load-settlement-averaged",    "load-settlement-upper-bound",
                           "load-settlement-lower-bound", "load-settlement-combined"};
    // Each picture gives exactly one line of standard output, its full path, in the order of
    // `stems`.
    ASSERT_EQ(result.lines.size(), std::size(stems));
    for (std::size_t i = 0; i < std::size(stems); ++i) {
        const fs::path expected =
            out / ("plot_three_diameters_si-" + std::string(stems[i]) + ".png");
        EXPECT_EQ(result.lines[i], expected.string());
        const QImage picture(QString::fromStdString(expected.string()), "PNG");
        ASSERT_FALSE(picture.isNull()) << expected;
        // 8 x 6 in at 100 pixels per inch
        EXPECT_EQ(picture.width(), 800);
        EXPECT_EQ(picture.height(), 600);
    }
}

TEST(VorlanPlots, RockTippedRunHasNoBoundCurvePicturesAndSizeFollowsTheOptions) {
    ScratchFolder scratch;
    const auto result = runProgram(plots("plot_rock_tip.vrd", "plot_rock_tip.vrp", scratch.path(),
                                         "--width 6 --height 4 --ppi 72"));
    ASSERT_EQ(result.status, 0);
    // S = 0: the Graphics menu would offer neither bound nor combined settlement graphs
    EXPECT_EQ(result.lines.size(), 9u);
    for (const std::string& name : pngFiles(scratch.path()))
        EXPECT_EQ(name.find("bound"), std::string::npos) << name;
    const QImage picture(
        QString::fromStdString((scratch.path() / "plot_rock_tip-total-capacity-asd.png").string()));
    // The options give 6 in x 72 = 432 pixels wide and 4 in x 72 = 288 pixels high.
    EXPECT_EQ(picture.width(), 432);
    EXPECT_EQ(picture.height(), 288);
}

TEST(VorlanPlots, UnreadableInputGivesAStatusAndNoPictures) {
    ScratchFolder scratch;
    // Unreadable input, whether a truncated plot data file or an absent document, gives 65. A bad
    // command line, such as a single argument or --ppi 0, gives 64. These are the values
    // sysexits.h calls EX_DATAERR and EX_USAGE.
    EXPECT_EQ(runProgram(plots("plot_three_diameters_si.vrd", "plot_truncated.vrp", scratch.path()))
                  .status,
              65);
    EXPECT_EQ(runProgram(plots("plot_absent.vrd", "plot_one_diameter.vrp", scratch.path())).status,
              65);
    // This is checked after both unreadable runs, so neither of them left a picture in the folder.
    EXPECT_TRUE(pngFiles(scratch.path()).empty());
    EXPECT_EQ(runProgram(quoted(kBin + "/vorlan-plots") + " only-one.vrd 2> /dev/null").status, 64);
    EXPECT_EQ(runProgram(plots("plot_rock_tip.vrd", "plot_rock_tip.vrp", scratch.path(), "--ppi 0"))
                  .status,
              64);

    // the message of a run whose plot data cannot be read reaches standard error
    const fs::path errors = scratch.path() / "errors.txt";
    // Standard error goes to a file here instead of /dev/null so that the message can be read
    // back. The status has already been checked above.
    runProgram(quoted(kBin + "/vorlan-plots") + " " +
               quoted(kFixtures + "/plot_three_diameters_si.vrd") + " " +
               quoted(kFixtures + "/plot_truncated.vrp") + " " + quoted(scratch.path().string()) +
               " 2> " + quoted(errors.string()));
    std::ifstream in(errors);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("An error occurred in running the main program."), std::string::npos)
        << text;
}

TEST(RunnerPlots, ExampleRunListsItsPictures) {
    ScratchFolder scratch;
    // The example is copied so that the run works inside the scratch folder and the relative
    // "pics" resolves there.
    fs::copy_file(std::string(VORLAN_EXAMPLES) + "/pier4.vrd", scratch.path() / "pier4.vrd");
    // a relative folder is taken from where the runner was started
    const auto result = runProgram("cd " + quoted(scratch.path().string()) + " && " +
                                   quoted(kBin + "/vorlan-run") + " --plots pics pier4.vrd");
    ASSERT_EQ(result.status, 0);
    std::vector<std::string> graphs;
    for (const std::string& line : result.lines)
        if (line.rfind("Graph:", 0) == 0) graphs.push_back(line.substr(line.find('/')));
    ASSERT_EQ(graphs.size(), 12u);
    // The third entry is total-capacity-ultimate, the same place it holds in the vorlan-plots
    // stems.
    EXPECT_EQ(graphs[2], (scratch.path() / "pics" / "pier4-total-capacity-ultimate.png").string());
    for (const std::string& path : graphs)
        EXPECT_TRUE(fs::is_regular_file(path)) << path;
    // --plots with no folder and no document is a usage error.
    EXPECT_EQ(runProgram(quoted(kBin + "/vorlan-run") + " --plots 2> /dev/null").status, 64);
}

TEST(RunnerPlots, UpliftRunShowsTheSelfWeightOnceAndNoTipResistance) {
    ScratchFolder scratch;
    fs::copy_file(kFixtures + "/accept_uplift_sand_beta.vrd",
                  scratch.path() / "accept_uplift_sand_beta.vrd");
    const auto result =
        runProgram("cd " + quoted(scratch.path().string()) + " && " + quoted(kBin + "/vorlan-run") +
                   " --plots pics accept_uplift_sand_beta.vrd");
    ASSERT_EQ(result.status, 0);
    // The tip column of an uplift run is the shaft's self-weight: it is drawn once, under that
    // name, and no picture calls it a tip resistance.
    const std::vector<std::string> names = pngFiles(scratch.path() / "pics");
    // The count is taken from the folder itself, so a picture written twice under one name would
    // still count once. The next line checks the self-weight name on its own.
    EXPECT_EQ(names.size(), 11u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "accept_uplift_sand_beta-self-weight.png"), 1);
    for (const std::string& name : names)
        EXPECT_EQ(name.find("tip-resistance"), std::string::npos) << name;
}

} // namespace
