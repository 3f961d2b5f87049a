// Runs of the engine as the main window starts them, through the real library on the example
// document and through stand-ins: a missing library, one without the entry, and a fake engine
// that writes nothing.
#include "AnalysisRun.h"
#include "BusyIndicator.h"
#include "DecimalSeparator.h"
#include "LockFile.h"
#include "RunMessages.h"
#include "SoilTables.h"
#include "app/RunFiles.h"
#include "app_test_support.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

namespace vorlan::app {
namespace {

namespace fs = std::filesystem;
using platform::ShownMessage;

class AnalysisRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousFolder_ = fs::current_path();
        folder_ = scratch_.path();
        fs::copy_file(fs::path(VORLAN_EXAMPLES) / "pier4.vrd", document());
        ASSERT_TRUE(
            graphs.commands.OpenDocument(document().string(), model::DocumentLayout::Current));
        run.saveDocument = [this] { return graphs.commands.SaveDocument(); };
        run.beforeGraphsReplaced = [this] { ++graphsReplaced; };
        run.busy = &cursor;
        run.programFolder = VORLAN_BIN_DIR;
        unsetenv("VORLAN_FAKE_RESULT");
    }
    void TearDown() override {
        fs::current_path(previousFolder_);
        unsetenv("VORLAN_FAKE_RESULT");
    }
    fs::path document() const { return folder_ / "pier4.vrd"; }
    fs::path beside(const char* extension) const {
        return fs::path(document()).replace_extension(extension);
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        for (const ShownMessage& m : graphs.messages.Shown())
            texts.push_back(m.message);
        return texts;
    }

    testing::GraphsOverDocument graphs;
    AnalysisRun run{graphs.commands, graphs.graphs, graphs.messages};
    platform::CountingBusyIndicator cursor;
    int graphsReplaced = 0;
    testing::TemporaryFolder scratch_{"vorlan-run-test-"};
    fs::path folder_;
    fs::path previousFolder_;
};

TEST_F(AnalysisRunTest, TheRealEngineRunsTheExampleAndItsGraphsAreRead) {
    const platform::ScopedDecimalSeparator user(','); // a user who writes 2,5
    const RunResult result = run.Run();
    EXPECT_EQ(result.outcome, RunOutcome::Completed);
    EXPECT_EQ(result.engineResult, 0);
    EXPECT_TRUE(result.plotDataLoaded);
    EXPECT_EQ(shown(), std::vector<std::string>{kRunCompletedMessage});
    // the report, plot data and run notes beside the document; names.dat removed
    EXPECT_TRUE(fs::exists(beside(".vro")));
    EXPECT_TRUE(fs::exists(beside(".vrp")));
    EXPECT_TRUE(fs::exists(beside(".vrr")));
    EXPECT_FALSE(fs::exists(folder_ / kRunControlFileName));
    EXPECT_EQ(platform::DecimalSeparator(), ',');
    EXPECT_EQ(cursor.Begun(), 1);
    EXPECT_EQ(cursor.Depth(), 0);
    EXPECT_EQ(graphsReplaced, 1);
    // pier4 analyses 3 diameters; the combined graph holds skin, tip and total
    EXPECT_EQ(graphs.graphs.pltSkin.CurveCount(), 3);
    EXPECT_EQ(graphs.graphs.pltCombine.CurveCount(), 3);
    EXPECT_GT(graphs.graphs.pltSkin.Curves[0].Points.size(), 10u);
    // the report's numbers carry a point whatever the user's separator
    std::ifstream report(beside(".vro"));
    const std::string text((std::istreambuf_iterator<char>(report)), {});
    EXPECT_NE(text.find("2012.7.7"), std::string::npos);
}

TEST_F(AnalysisRunTest, AMissingLibraryIsReportedAndTheNextRunIsNotRefused) {
    const platform::ScopedDecimalSeparator user(',');
    run.libraryPath = (folder_ / "no-such-engine.so").string();
    RunResult result = run.Run();
    EXPECT_EQ(result.outcome, RunOutcome::LibraryFailed);
    // the path tried and the loader's reason on a second line
    EXPECT_EQ(shown(), std::vector<std::string>{std::string(kInitializeFailedMessage) + "\r" +
                                                run.libraryPath +
                                                ": cannot open shared object file: No such "
                                                "file or directory"});
    EXPECT_FALSE(fs::exists(folder_ / kRunControlFileName));
    EXPECT_FALSE(fs::exists(beside(".vro")));
    EXPECT_EQ(platform::DecimalSeparator(), ',');
    EXPECT_EQ(cursor.Begun(), 0);
    EXPECT_EQ(graphsReplaced, 0);

    graphs.messages.Clear();
    run.libraryPath.clear(); // the real engine beside the "program"
    result = run.Run();
    EXPECT_EQ(result.outcome, RunOutcome::Completed);
    EXPECT_EQ(shown(), std::vector<std::string>{kRunCompletedMessage});
    EXPECT_FALSE(run.Running());
}

// An empty file and a text file in the library's place: the loader's words, with the path.
TEST_F(AnalysisRunTest, ALibraryOfTheWrongKindIsNamedWithTheLoadersReason) {
    const struct {
        const char* name;
        std::string content;
        const char* reason;
    } cases[] = {
        {"empty.so", "", "file too short"},
        {"text.so", std::string(200, 'x'), "invalid ELF header"},
    };
    for (const auto& c : cases) {
        graphs.messages.Clear();
        run.libraryPath = (folder_ / c.name).string();
        std::ofstream(run.libraryPath, std::ios::binary) << c.content;
        EXPECT_EQ(run.Run().outcome, RunOutcome::LibraryFailed);
        EXPECT_EQ(shown(), std::vector<std::string>{std::string(kInitializeFailedMessage) + "\r" +
                                                    run.libraryPath + ": " + c.reason})
            << c.name;
    }
    EXPECT_EQ(cursor.Begun(), 0);
}

TEST_F(AnalysisRunTest, ALibraryWithoutTheEntryIsNeverCalled) {
    run.libraryPath = VORLAN_PROBE_LIBRARY;
    const RunResult result = run.Run();
    EXPECT_EQ(result.outcome, RunOutcome::LibraryFailed);
    EXPECT_EQ(shown(), std::vector<std::string>{std::string(kInitializeFailedMessage) + "\r" +
                                                VORLAN_PROBE_LIBRARY + ": " + kEntryMissingReason});
    EXPECT_EQ(cursor.Begun(), 0);
    EXPECT_FALSE(fs::exists(folder_ / kRunControlFileName));
}

TEST_F(AnalysisRunTest, PlotDataTheRunDidNotWriteIsNotShownAsItsGraphs) {
    // a plot data file of an earlier run; the fake engine writes nothing
    std::ofstream(beside(".vrp")) << " 1\r\n";
    fs::last_write_time(beside(".vrp"), fs::file_time_type::clock::now() - std::chrono::hours(1));
    run.libraryPath = VORLAN_FAKE_ENGINE;
    const RunResult result = run.Run();
    EXPECT_EQ(result.outcome, RunOutcome::Completed);
    EXPECT_EQ(result.engineResult, 0);
    EXPECT_FALSE(result.plotDataLoaded);
    // no "An error occurred ..." about the old file: it was not read at all
    EXPECT_EQ(shown(), std::vector<std::string>{kRunCompletedMessage});
    EXPECT_EQ(graphsReplaced, 1);
}

TEST_F(AnalysisRunTest, EngineResultsOtherThanZeroNameTheirCause) {
    const struct {
        int result;
        const char* thirdLine; // nullptr: the two lines only
    } cases[] = {
        {0, nullptr},
        {1, nullptr},
        {2, nullptr},
        {3, "No shaft length within the soil profile carries the design load: another soil "
            "layer is needed."},
        {5, "The input data file could not be read; see the run notes."},
        {6, "The files of the run could not be written."},
        {8, "The analysis engine failed."},
    };
    for (const auto& c : cases) {
        std::string expected = c.result == 0 ? kRunCompletedMessage : kRunMayHaveErrorsMessage;
        if (c.thirdLine != nullptr) expected += std::string("\r") + c.thirdLine;
        EXPECT_EQ(CompletionMessage(c.result), expected) << c.result;
    }
    // and through a run: the fake engine answers 5
    setenv("VORLAN_FAKE_RESULT", "5", 1);
    run.libraryPath = VORLAN_FAKE_ENGINE;
    const RunResult result = run.Run();
    EXPECT_EQ(result.engineResult, 5);
    EXPECT_EQ(shown(), std::vector<std::string>{CompletionMessage(5)});
}

// A run whose input the engine cannot use says how many errors and warnings the run notes
// hold and offers to show them, instead of "Computations are completed."
TEST_F(AnalysisRunTest, TheCompletionMessageCountsTheRunNotesOfThisRun) {
    // a unit weight of -5 in the first layer, as an older document might hold it
    auto& layer =
        *graphs.commands.Tables().D().Cells(toolkit::SoilTables::kLayerDataColumn, 0).AsTable();
    layer.Cells(0, 0).SetAsFloat(-5.0);
    layer.Cells(0, 1).SetAsFloat(-5.0);
    int notesShown = 0;
    run.showRunNotes = [&] { ++notesShown; };
    graphs.messages.QueueChoice(0); // "Show Run Notes"
    const RunResult result = run.Run();
    ASSERT_EQ(result.outcome, RunOutcome::Completed);
    std::ifstream notes(beside(".vrr"), std::ios::binary);
    const RunNoteCounts counts = CountRunNotes({std::istreambuf_iterator<char>(notes), {}});
    EXPECT_GT(counts.errors + counts.warnings, 0);
    ASSERT_EQ(graphs.messages.Shown().size(), 1u);
    EXPECT_EQ(graphs.messages.Shown()[0].kind, ShownMessage::Kind::Choice);
    EXPECT_EQ(shown()[0], CompletionMessage(result.engineResult, counts));
    EXPECT_NE(shown()[0], kRunCompletedMessage);
    EXPECT_EQ(notesShown, 1);
}

// Results 3 and 5 stop the engine with plot data cut short: one box, the right one, and no
// "An error occurred in running the main program." after it.
TEST_F(AnalysisRunTest, ARunThatStoppedShowsOneMessageOnly) {
    for (const char* name : {"driver_clay_needs_layer.vrd", "doc_english_all_types.vrd"}) {
        graphs.messages.Clear();
        const fs::path copy = folder_ / name;
        fs::copy_file(fs::path(VORLAN_FIXTURES) / name, copy);
        ASSERT_TRUE(graphs.commands.OpenDocument(copy.string(), model::DocumentLayout::Current));
        if (std::string(name) == "doc_english_all_types.vrd")
            graphs.document().ShaftModulus = 0; // refused by the engine: result 5
        const RunResult result = run.Run();
        ASSERT_EQ(result.outcome, RunOutcome::Completed) << name;
        EXPECT_TRUE(result.engineResult == 3 || result.engineResult == 5) << name;
        ASSERT_EQ(graphs.messages.Shown().size(), 1u) << name << ": " << shown().back();
        EXPECT_EQ(shown()[0].rfind(kRunMayHaveErrorsMessage, 0), 0u) << shown()[0];
    }
}

// The run-control file and the load-transfer file belong to the folder: a second run in it,
// for this document or another, is refused while the first one works.
TEST_F(AnalysisRunTest, ASecondRunInTheFolderIsRefusedAndAStaleLockTakenOver) {
    run.libraryPath = VORLAN_FAKE_ENGINE;
    const std::string lock = RunLockPath(folder_.string());
    const auto writeLock = [&](long pid) {
        std::ofstream(lock) << pid << "\n"
                            << platform::LockFile::HostName() << "\n"
                            << (folder_ / "pier5.vrd").string() << "\ntoken\n";
    };
    writeLock(getppid()); // a process that runs: another copy of the program
    RunResult result = run.Run();
    EXPECT_EQ(result.outcome, RunOutcome::FolderBusy);
    EXPECT_EQ(shown(), std::vector<std::string>{
                           FolderBusyMessage(folder_.string(), (folder_ / "pier5.vrd").string(),
                                             getppid(), platform::LockFile::HostName())});
    EXPECT_FALSE(fs::exists(folder_ / kRunControlFileName));
    EXPECT_EQ(cursor.Begun(), 0);
    EXPECT_TRUE(fs::exists(lock)); // the other run's

    // the other program was killed: its lock is taken over, and removed after the run
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    writeLock(ended);
    graphs.messages.Clear();
    result = run.Run();
    EXPECT_EQ(result.outcome, RunOutcome::Completed);
    EXPECT_FALSE(fs::exists(lock));
}

TEST_F(AnalysisRunTest, AFailedSaveStopsTheRunWithTheSavesOwnMessage) {
    // the document's name is a folder: the file cannot be written
    const fs::path blocked = folder_ / "blocked.vrd";
    fs::create_directories(blocked);
    graphs.document().FileName = blocked.string();
    const RunResult result = run.Run();
    EXPECT_EQ(result.outcome, RunOutcome::SaveFailed);
    ASSERT_EQ(graphs.messages.Shown().size(), 1u);
    EXPECT_EQ(graphs.messages.Shown()[0].caption, blocked.string()); // the save's message
    EXPECT_FALSE(fs::exists(folder_ / kRunControlFileName));
    EXPECT_FALSE(fs::exists(folder_ / "blocked.vro"));
}

TEST_F(AnalysisRunTest, ACancelledSaveAsEndsTheRunSilently) {
    graphs.commands.NewDocument();
    run.saveDocument = [] { return false; }; // the user cancelled Save As
    EXPECT_EQ(run.Run().outcome, RunOutcome::NotSaved);
    EXPECT_TRUE(graphs.messages.Shown().empty());
    EXPECT_EQ(cursor.Begun(), 0);
}

TEST_F(AnalysisRunTest, ANameWithALineBreakIsRefusedBeforeNamesDatIsWritten) {
    graphs.document().FileName = (folder_ / "two\nlines.vrd").string();
    EXPECT_EQ(run.Run().outcome, RunOutcome::Refused);
    ASSERT_EQ(graphs.messages.Shown().size(), 1u);
    EXPECT_NE(graphs.messages.Shown()[0].message.find("line break"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder_ / kRunControlFileName));
}

TEST_F(AnalysisRunTest, NamesDatThatCannotBeWrittenStopsTheRun) {
    fs::create_directories(folder_ / kRunControlFileName); // a folder in its place
    run.libraryPath = VORLAN_FAKE_ENGINE;
    EXPECT_EQ(run.Run().outcome, RunOutcome::Refused);
    ASSERT_EQ(graphs.messages.Shown().size(), 1u);
    EXPECT_NE(graphs.messages.Shown()[0].message.find("names.dat could not be written"),
              std::string::npos);
    EXPECT_TRUE(fs::is_directory(folder_ / kRunControlFileName)); // not removed as ours
    EXPECT_EQ(cursor.Begun(), 0);
}

TEST_F(AnalysisRunTest, AGermanNumericLocaleDoesNotReachTheEnginesFiles) {
    // A desktop program takes the user's locale at start; the engine formats with the C
    // library inside the same process. A German numeric locale is made for the test.
    const fs::path locales = folder_ / "locales";
    fs::create_directories(locales);
    const std::string make =
        "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' > /dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "localedef cannot make de_DE.UTF-8 here";
    setenv("LOCPATH", locales.c_str(), 1);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        unsetenv("LOCPATH");
        GTEST_SKIP() << "the de_DE.UTF-8 locale cannot be set";
    }
    char sample[16];
    std::snprintf(sample, sizeof sample, "%.2f", 2.5);
    EXPECT_STREQ(sample, "2,50"); // what the engine would write without the run's care

    // every soil type in SI units: its report has values the engine writes through the C
    // library, which came out as "1,5" before the run set the numeric locale
    const fs::path document = folder_ / "all_types.vrd";
    fs::copy_file(fs::path(VORLAN_FIXTURES) / "doc_si_all_types.vrd", document);
    ASSERT_TRUE(graphs.commands.OpenDocument(document.string(), model::DocumentLayout::Current));
    const RunResult result = run.Run();
    EXPECT_EQ(result.outcome, RunOutcome::Completed);
    EXPECT_TRUE(result.plotDataLoaded);
    std::ifstream report(folder_ / "all_types.vro");
    const std::string text((std::istreambuf_iterator<char>(report)), {});
    EXPECT_FALSE(std::regex_search(text, std::regex("[0-9],[0-9]")));
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "de_DE.UTF-8"); // the user's, back
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
}

} // namespace
} // namespace vorlan::app
