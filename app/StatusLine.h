#pragma once
// What the main window's status bar says, without a window: the hint of the menu item or
// tool button under the pointer, the pointer readout of the graph window under it, and how
// the last run went. The status bar shows the sections in order, each in its own place; a
// section with nothing to say is empty.
#include "RunMessages.h"

#include <array>
#include <optional>
#include <string>

namespace vorlan::app {

struct RunResult;

// The sections of the status bar, left to right. The hint takes the room that is left.
enum class StatusSection { Hint, Readout, LastRun };
inline constexpr int kStatusSectionCount = 3;

// How a run ended, as the status bar tells it.
enum class RunVerdict {
    None,         // no run yet with this document (or the last was cancelled before it began)
    Clean,        // the engine completed without a message in the run notes
    WithMessages, // completed; the run notes hold errors or warnings (counted)
    MayHaveErrors,// completed with a result that warns, the run notes without a message
    Failed,       // the engine could not run, or stopped before the results were whole
};

struct RunSummary {
    RunVerdict verdict = RunVerdict::None;
    RunNoteCounts counts = {}; // WithMessages only
    friend bool operator==(const RunSummary&, const RunSummary&) = default;
};

// The summary of a run's result; nothing for a run that never began (Save As cancelled), so
// the status bar keeps telling the run before it.
std::optional<RunSummary> SummariseRun(const RunResult& result);

// "Last run: clean", "Last run: 2 errors and 1 warning in the run notes",
// "Last run: completed, but there may be errors", "Last run: failed"; empty for None.
std::string LastRunText(const RunSummary& summary);

class StatusLine {
public:
    // The hint of the item under the pointer; empty when the pointer left it.
    void SetHint(const std::string& hint) { set(StatusSection::Hint, hint); }
    // The readout of a graph window ("X: 138.95 Y: 0.81857"); empty when the pointer left.
    void SetReadout(const std::string& readout) { set(StatusSection::Readout, readout); }
    void SetLastRun(const RunSummary& summary) {
        lastRun_ = summary;
        set(StatusSection::LastRun, LastRunText(summary));
    }
    // A new document has had no run.
    void ForgetLastRun() { SetLastRun({}); }

    const std::string& Text(StatusSection section) const {
        return texts_[static_cast<std::size_t>(section)];
    }
    const RunSummary& LastRun() const { return lastRun_; }

private:
    void set(StatusSection section, const std::string& text) {
        texts_[static_cast<std::size_t>(section)] = text;
    }
    std::array<std::string, kStatusSectionCount> texts_;
    RunSummary lastRun_;
};

} // namespace vorlan::app
