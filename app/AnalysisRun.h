#pragma once
// Running an analysis: the document is saved, names.dat names the run's files in the
// document's folder, the engine library is loaded afresh, its entry _IVORLAN is called with
// 13, the user is told how it went, and the plot data the run wrote is read into the result
// graphs. No widgets here: the main window gives the save command, the busy cursor and what
// to do before the graphs are refilled.
#include "RunMessages.h"

#include <functional>
#include <optional>
#include <string>

namespace vorlan::platform {
class BusyIndicator;
class MessageService;
} // namespace vorlan::platform
namespace vorlan::model {
class DocumentCommands;
}

namespace vorlan::app {

class ResultGraphs;

inline constexpr const char* kEngineEntryName = "_IVORLAN";
inline constexpr int kEngineArgument = 13;

inline constexpr const char* kRunCompletedMessage =
    "Computations are completed.\rPlease, check output file for results or error messages.";
inline constexpr const char* kRunMayHaveErrorsMessage =
    "Computations are completed, but there may be errors.\rPlease, check output file for "
    "results or error messages.";
inline constexpr const char* kReinitializeMessage = "Attempt to reinitialize DLL";
inline constexpr const char* kInitializeFailedMessage = "Attempt to initialize DLL failed";

// "Attempt to initialize DLL failed" with a second line naming the library tried and the
// loader's reason: "/opt/vorlan/Vorlan2012_DLL.so: file too short" (the loader's own text
// when it names the file already).
std::string LibraryFailedMessage(const std::string& path, const std::string& reason);

// The reason of a library that loaded but lacks the engine's entry.
inline constexpr const char* kEntryMissingReason = "the entry _IVORLAN is not in the library";

enum class RunOutcome {
    NotSaved,       // Save As was cancelled: nothing happened, nothing shown
    SaveFailed,     // the document could not be written (the save said why)
    Refused,        // the run could not be prepared (a message said why)
    FolderBusy,     // another run works in the document's folder (a message named it)
    AlreadyRunning, // "Attempt to reinitialize DLL"
    LibraryFailed,  // "Attempt to initialize DLL failed"; the engine was not called
    Completed,      // the engine ran; EngineResult and PlotDataLoaded tell the rest
};

struct RunResult {
    RunOutcome outcome = RunOutcome::NotSaved;
    int engineResult = -1;
    bool plotDataLoaded = false; // this run's plot data file was read into the graphs
    // The report beside the document is not this run's (the run could not write it): it
    // and any graphs of it belong to an earlier run.
    bool earlierResults = false;
    // The errors and warnings of the run notes this run wrote; nothing when it wrote none.
    std::optional<RunNoteCounts> notes = std::nullopt;
};

// The run lock of a folder (kRunLockName): the run-control file and the load-transfer file
// belong to the folder, so one run at a time works in it, whichever document it is for.
std::string RunLockPath(const std::string& folder);
// "Another analysis is running in /jobs: /jobs/pier5.vrd (process 4711 on host)...."
std::string FolderBusyMessage(const std::string& folder, const std::string& otherDocument,
                              long processId, const std::string& host);

class AnalysisRun {
public:
    AnalysisRun(model::DocumentCommands& commands, ResultGraphs& graphs,
                platform::MessageService& messages);

    // File > Save as the main window does it (Save As for a new document); returns whether
    // the document was written. Must be set before Run.
    std::function<bool()> saveDocument;
    // Runs after the engine returned and before the graphs are refilled (the main window
    // closes its graph windows, which would otherwise show curves that are replaced).
    std::function<void()> beforeGraphsReplaced;
    // Opens the run notes in the text editor when the user asks for them from the
    // completion message; none: the message offers nothing.
    std::function<void()> showRunNotes;
    // The hourglass while the engine works; none in tests that do not look at it.
    platform::BusyIndicator* busy = nullptr;
    // The folder of the program: the working folder before the document's, and where the
    // engine library is looked for.
    std::string programFolder;
    // The engine library; empty: EngineLibraryPath(programFolder).
    std::string libraryPath;

    // Runs the whole sequence. On every way out, errors included, the engine library is
    // released, names.dat removed, the busy cursor taken away and the user's decimal
    // separator and the C library's numeric locale restored.
    RunResult Run();

    bool Running() const { return running_; }

private:
    RunResult runSaved(const std::string& document);
    model::DocumentCommands& commands_;
    ResultGraphs& graphs_;
    platform::MessageService& messages_;
    bool running_ = false;
};

} // namespace vorlan::app
