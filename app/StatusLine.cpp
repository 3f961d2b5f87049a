/*
 * Reduces a run's result to the verdict shown in the status bar and turns a verdict into its text.
 * SummariseRun checks the outcome first, then the engine result, then the run-note counts, in that
 * order.
 */
#include "StatusLine.h"

#include "AnalysisRun.h"

namespace vorlan::app {

namespace {

// Results after which the plot data and the report are whole (the load-settlement stage may
// have warned); the others stopped the run early.
bool wholeResult(int engineResult) {
    return engineResult == 0 || engineResult == 2 || engineResult == 4;
}

} // namespace

std::optional<RunSummary> SummariseRun(const RunResult& result) {
    switch (result.outcome) {
    case RunOutcome::NotSaved:
        return std::nullopt;
    case RunOutcome::SaveFailed:
    case RunOutcome::Refused:
    case RunOutcome::FolderBusy:
    case RunOutcome::AlreadyRunning:
    case RunOutcome::LibraryFailed:
        return RunSummary{RunVerdict::Failed, {}};
    case RunOutcome::Completed:
        break;
    }
    // The result is checked before the counts. For example, result 3 with errors in the notes is
    // still Failed, while result 2 with empty notes falls through to MayHaveErrors.
    if (!wholeResult(result.engineResult)) return RunSummary{RunVerdict::Failed, {}};
    if (result.notes && result.notes->Any()) return RunSummary{RunVerdict::WithMessages, *result.notes};
    if (result.engineResult != 0) return RunSummary{RunVerdict::MayHaveErrors, {}};
    return RunSummary{RunVerdict::Clean, {}};
}

std::string LastRunText(const RunSummary& summary) {
    switch (summary.verdict) {
    case RunVerdict::None:
        return {};
    case RunVerdict::Clean:
        return "Last run: clean";
    case RunVerdict::WithMessages:
        return "Last run: " + CountsText(summary.counts) + " in the run notes";
    case RunVerdict::MayHaveErrors:
        return "Last run: completed, but there may be errors";
    case RunVerdict::Failed:
        return "Last run: failed";
    }
    // Reached only for a verdict value outside the enumerators.
    return {};
}

} // namespace vorlan::app
