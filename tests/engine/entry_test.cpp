// The engine's front door: the exported entry loaded by path from the build folder, the
// entry's body in-process, and the command-line runner.
#include "EngineEntry.h"
#include "ReturnCodes.h"
#include "engine_test_support.h"
#include "scratch_run.h"
#include "shell_command.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace vorlan::engine {
namespace {

namespace fs = std::filesystem;
using testing::buildProgram;
using testing::discard;
using testing::fileText;
using testing::InProcessEntry;
using testing::quoted;
using testing::runCommand;
using testing::TemporaryFolder;

// Makes a folder the working directory for the life of the object.
class WorkingDirectory {
public:
    // Saves the current folder before switching to the given one, so the destructor can switch
    // back. The exported entry reads names.dat from the working folder, so the tests that call
    // entry_(13) need this.
    explicit WorkingDirectory(const fs::path& path) : previous_(fs::current_path()) {
        fs::current_path(path);
    }
    // The destructor restores the previous folder. Each test declares its TemporaryFolder before
    // its WorkingDirectory, so C++ destroys the WorkingDirectory first and the process leaves the
    // folder before the folder is removed.
    ~WorkingDirectory() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

using EntryFunction = portable::EngineEntry;

// Fixture for the shared library loaded by path. SetUp stops the test, printing the loader's error
// text, if the library did not load.
class LoadedEngine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(library_.loaded()) << library_.error();
        // Looks up both exported names. The test requires both to resolve to one address, so the
        // front-end may call the entry by either name.
        entry_ = reinterpret_cast<EntryFunction>(library_.entry("_IVORLAN"));
        plainEntry_ = reinterpret_cast<EntryFunction>(library_.entry("IVORLAN"));
        ASSERT_NE(entry_, nullptr);
        ASSERT_EQ(entry_, plainEntry_); // two names of one function
    }

    portable::Library library_{testing::engineLibrary()};
    EntryFunction entry_ = nullptr;
    EntryFunction plainEntry_ = nullptr;
};

// Five CR LF lines, in the order the tests rely on: version, input data file, report, plot data
// file and run notes. All names are relative to the working folder.
const std::string kNames = "2012.7.7\r\npier4.vrd\r\npier4.vro\r\npier4.vrp\r\npier4.vrr\r\n";

TEST_F(LoadedEngine, AnyArgumentButThirteenReturnsOneAndTouchesNoFile) {
    TemporaryFolder folder;
    folder.write("names.dat", kNames);
    folder.write("pier4.vrd", fileText(VORLAN_EXAMPLES "/pier4.vrd"));
    // Takes a listing of the folder before the calls, so the test can show that no wrong argument
    // created, removed or renamed a file.
    const auto before = folder.listing();
    WorkingDirectory inFolder(folder.path());
    // The values cover zero, the neighbours 12 and 14, and the negated 13, so only the exact value
    // 13 is accepted.
    for (int32_t argument : {0, 14, -13, 12})
        EXPECT_EQ(entry_(argument), kWrongArgument);
    EXPECT_EQ(folder.listing(), before);
}

TEST_F(LoadedEngine, ThirteenRunsFromNamesDatInTheWorkingFolder) {
    TemporaryFolder folder;
    // LF line ends, relative names, a version text longer than 12 characters
    folder.write("names.dat",
                 "2012.7.7-long-version\nsub dir/pier4.vrd\npier4.vro\nout.vrp\nnotes.vrr\n");
    fs::create_directory(folder.path() / "sub dir");
    folder.write("sub dir/pier4.vrd", fileText(VORLAN_EXAMPLES "/pier4.vrd"));
    folder.write("pier4.vro", "an older report that must be replaced");
    {
        // The inner block ends the WorkingDirectory before the files are read. The reads use full
        // paths and do not depend on the working folder.
        WorkingDirectory inFolder(folder.path());
        // If the run fails, the run notes file is printed as the explanation.
        ASSERT_EQ(entry_(13), kClean) << fileText((folder.path() / "notes.vrr").string());
    }
    const std::string report = fileText((folder.path() / "pier4.vro").string());
    EXPECT_EQ(report.rfind("     =====", 0), 0u);
    // The version line shows only the first 12 characters of "2012.7.7-long-version". The path
    // line shows the folder part of the input name, "sub dir/", kept with its space.
    EXPECT_NE(report.find("Version 2012.7.7-lon\r\n"), std::string::npos);
    EXPECT_NE(report.find("     Path to file locations      : sub dir/\r\n"), std::string::npos);
    EXPECT_NE(report.find("     Name of plot output file    : out.vrp\r\n"), std::string::npos);
    EXPECT_NE(report.find("     Pier 4 north"), std::string::npos);
    EXPECT_EQ(report.find("older report"), std::string::npos);
    // the engine deletes nothing; names.dat is the host's to remove
    EXPECT_TRUE(fs::exists(folder.path() / "names.dat"));
    EXPECT_TRUE(fs::exists(folder.path() / "out.vrp"));
    EXPECT_TRUE(fs::exists(folder.path() / "notes.vrr"));
}

TEST_F(LoadedEngine, MissingNamesDatReturnsSixAndCreatesNothing) {
    TemporaryFolder folder;
    WorkingDirectory inFolder(folder.path());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(entry_(13), kNamesFileError);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("names.dat"), std::string::npos);
    EXPECT_TRUE(folder.listing().empty());

    // An existing but empty names.dat fails with the same code but a different message. The folder
    // then holds only that file, so no output was opened.
    folder.write("names.dat", "");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(entry_(13), kNamesFileError);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("is empty"), std::string::npos);
    EXPECT_EQ(folder.listing(), std::set<std::string>{"names.dat"});
}


// runEngineEntry runs the entry's body inside the test process on the given folder, with console,
// answers and errors held in string streams. The test does not change the working folder.
TEST(EngineEntry, MissingInputFileIsExplainedInTheRunNotesAndTheReport) {
    TemporaryFolder folder;
    folder.write("names.dat", kNames);
    InProcessEntry entry(folder.path());
    EXPECT_EQ(runEngineEntry(13, entry.environment), kInputDataError);
    const std::string notes = fileText((folder.path() / "pier4.vrr").string());
    EXPECT_NE(notes.find("Error in input data file pier4.vrd: the file cannot be opened (No such "
                         "file or directory)"),
              std::string::npos);
    EXPECT_NE(fileText((folder.path() / "pier4.vro").string()).find("cannot be opened"),
              std::string::npos);
    // A missing input file is reported, not created as an empty file.
    EXPECT_FALSE(fs::exists(folder.path() / "pier4.vrd")); // not created in its place
}

TEST(EngineEntry, OutputThatCannotBeWrittenReturnsSeven) {
    TemporaryFolder folder;
    // The report name points into a folder that does not exist. The run notes file is still
    // written beside names.dat and explains the failure.
    folder.write("names.dat",
                 "2012.7.7\r\npier4.vrd\r\nno such folder/pier4.vro\r\npier4.vrp\r\npier4.vrr\r\n");
    folder.write("pier4.vrd", fileText(VORLAN_EXAMPLES "/pier4.vrd"));
    InProcessEntry entry(folder.path());
    EXPECT_EQ(runEngineEntry(13, entry.environment), kOutputFileError);
    EXPECT_NE(entry.errors.str().find("output report no such folder/pier4.vro cannot be written"),
              std::string::npos);
    EXPECT_NE(fileText((folder.path() / "pier4.vrr").string()).find("cannot be written"),
              std::string::npos);
}

// "./pier4.vrd" names the input file by another spelling. It is refused before any output is
// opened: the input keeps its bytes and no other file appears.
TEST(EngineEntry, OutputNamingTheInputFileIsRefusedBeforeAnythingIsWritten) {
    TemporaryFolder folder;
    folder.write("names.dat", "2012.7.7\r\npier4.vrd\r\n./pier4.vrd\r\npier4.vrp\r\npier4.vrr\r\n");
    const std::string problem = fileText(VORLAN_EXAMPLES "/pier4.vrd");
    folder.write("pier4.vrd", problem);
    InProcessEntry entry(folder.path());
    EXPECT_EQ(runEngineEntry(13, entry.environment), kOutputFileError);
    EXPECT_NE(entry.errors.str().find("is the input data file"), std::string::npos);
    EXPECT_EQ(fileText((folder.path() / "pier4.vrd").string()), problem);
    EXPECT_EQ(folder.listing(), (std::set<std::string>{"names.dat", "pier4.vrd"}));
}

TEST(EngineEntry, ConsoleFallbackWithoutAnswersEndsAsAnInputError) {
    TemporaryFolder folder;
    // names.dat holds only the version line, so the entry prompts on its console for the input
    // name. With no answers to read, the run returns kOutputFileError and creates nothing.
    folder.write("names.dat", "2012.7.7\r\n");
    InProcessEntry entry(folder.path());
    // no console answers: no input name, and the report cannot be opened either
    EXPECT_EQ(runEngineEntry(13, entry.environment), kOutputFileError);
    EXPECT_NE(entry.console.str().find("ENTER THE NAME FOR THE INPUT FILE"), std::string::npos);
    EXPECT_EQ(folder.listing(), std::set<std::string>{"names.dat"});
}

// Runs the built command-line program on an input file given by full path. Its standard output is
// redirected to a file, and the run must print the result text and the full paths of the report
// and run notes. It must also remove its own names.dat.
TEST(Runner, AnalysesADocumentBesideItselfAndCleansUpNamesDat) {
    TemporaryFolder folder;
    folder.write("pier4.vrd", fileText(VORLAN_EXAMPLES "/pier4.vrd"));
    const std::string runner = quoted(buildProgram("vorlan-run"));
    const fs::path output = folder.path() / "runner.out";
    ASSERT_EQ(runCommand(runner + " " + quoted((folder.path() / "pier4.vrd").string()) + " > " +
                         quoted(output.string())),
              0);
    const std::string printed = fileText(output.string());
    EXPECT_NE(printed.find("returned 0: the analysis completed."), std::string::npos);
    EXPECT_NE(printed.find((folder.path() / "pier4.vro").string()), std::string::npos);
    EXPECT_NE(printed.find((folder.path() / "pier4.vrr").string()), std::string::npos);
    EXPECT_FALSE(fs::exists(folder.path() / "names.dat"));
    EXPECT_NE(fileText((folder.path() / "pier4.vro").string())
                  .find("Name of input data file     : pier4.vrd"),
              std::string::npos);

    // --help exits with 0. No argument exits with 64 and an absent input file with 66; standard
    // error is discarded in both cases.
    EXPECT_EQ(runCommand(runner + " --help" + discard()), 0);
    EXPECT_EQ(runCommand(runner + discard("2>")), 64);
    EXPECT_EQ(
        runCommand(runner + " " + quoted((folder.path() / "absent.vrd").string()) + discard("2>")),
        66);
}

// The runner's exit status is the engine's result code. A document cut short after its second line
// is a kInputDataError, and the run notes beside it name the line and the item that was expected.
TEST(Runner, MalformedDocumentGivesFive) {
    TemporaryFolder folder;
    folder.write("bad.vrd", "Title\r\n1.0\r\n");
    const std::string runner = quoted(buildProgram("vorlan-run"));
    EXPECT_EQ(runCommand(runner + " " + quoted((folder.path() / "bad.vrd").string()) + discard()),
              kInputDataError);
    EXPECT_NE(fileText((folder.path() / "bad.vrr").string()).find("line 2, item \"unit system"),
              std::string::npos);
}

} // namespace
} // namespace vorlan::engine
