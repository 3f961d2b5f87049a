// What the status bar says about the last run, and its sections kept apart.
#include "AnalysisRun.h"
#include "StatusLine.h"

#include <gtest/gtest.h>

namespace vorlan::app {
namespace {

RunResult completed(int engineResult, std::optional<RunNoteCounts> notes) {
    RunResult result{RunOutcome::Completed, engineResult};
    result.notes = notes;
    return result;
}

TEST(StatusLine, TheLastRunIsCleanWithMessagesOrFailed) {
    const struct {
        RunResult result;
        const char* text;
    } cases[] = {
        // engine result 0, run notes written but empty of messages
        {completed(0, RunNoteCounts{}), "Last run: clean"},
        {completed(0, std::nullopt), "Last run: clean"},
        {completed(0, RunNoteCounts{2, 1}), "Last run: 2 errors and 1 warning in the run notes"},
        {completed(2, RunNoteCounts{0, 3}), "Last run: 0 errors and 3 warnings in the run notes"},
        // the load-settlement stage warned without a note
        {completed(4, RunNoteCounts{}), "Last run: completed, but there may be errors"},
        // stopped early: no shaft length carries the load, input unreadable, files not written
        {completed(3, RunNoteCounts{0, 1}), "Last run: failed"},
        {completed(5, RunNoteCounts{4, 0}), "Last run: failed"},
        {completed(7, std::nullopt), "Last run: failed"},
        {RunResult{RunOutcome::LibraryFailed}, "Last run: failed"},
        {RunResult{RunOutcome::SaveFailed}, "Last run: failed"},
        {RunResult{RunOutcome::FolderBusy}, "Last run: failed"},
    };
    for (const auto& c : cases) {
        const auto summary = SummariseRun(c.result);
        ASSERT_TRUE(summary.has_value()) << c.text;
        EXPECT_EQ(LastRunText(*summary), c.text);
    }
}

TEST(StatusLine, ARunThatNeverBeganKeepsTheRunBeforeIt) {
    StatusLine line;
    EXPECT_EQ(line.Text(StatusSection::LastRun), "");
    line.SetLastRun(*SummariseRun(completed(0, RunNoteCounts{})));
    // Save As cancelled: nothing to summarise, the status bar still tells the clean run
    EXPECT_FALSE(SummariseRun(RunResult{RunOutcome::NotSaved}).has_value());
    EXPECT_EQ(line.Text(StatusSection::LastRun), "Last run: clean");
    EXPECT_EQ(line.LastRun().verdict, RunVerdict::Clean);
    line.ForgetLastRun(); // a new document
    EXPECT_EQ(line.Text(StatusSection::LastRun), "");
}

TEST(StatusLine, HintReadoutAndRunAreSeparateSections) {
    StatusLine line;
    line.SetHint("Run Data File");
    line.SetReadout("X: 138.95 Y: 0.81857");
    line.SetLastRun(*SummariseRun(RunResult{RunOutcome::LibraryFailed}));
    EXPECT_EQ(line.Text(StatusSection::Hint), "Run Data File");
    EXPECT_EQ(line.Text(StatusSection::Readout), "X: 138.95 Y: 0.81857");
    line.SetHint("");
    line.SetReadout("");
    EXPECT_EQ(line.Text(StatusSection::Hint), "");
    EXPECT_EQ(line.Text(StatusSection::Readout), "");
    EXPECT_EQ(line.Text(StatusSection::LastRun), "Last run: failed");
}

} // namespace
} // namespace vorlan::app
