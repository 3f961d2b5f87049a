#pragma once
// Running an analysis: the document is saved, names.dat names the run's files in the
// document's folder, the engine library is loaded afresh, its entry _IVORLAN is called with
// 13, the user is told how it went, and the plot data the run wrote is read into the result
// graphs. No widgets here: the main window gives the save command, the busy cursor and what
// to do before the graphs are refilled.
#include <functional>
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

// The completion message of an engine result: the two lines of a clean run for 0; the "there
// may be errors" lines otherwise, with a third line naming the cause for the results the
// engine documents (3, 5, 6, 7 and 8).
std::string CompletionMessage(int engineResult);

enum class RunOutcome {
    NotSaved,       // Save As was cancelled: nothing happened, nothing shown
    SaveFailed,     // the document could not be written (the save said why)
    Refused,        // the run could not be prepared (a message said why)
    AlreadyRunning, // "Attempt to reinitialize DLL"
    LibraryFailed,  // "Attempt to initialize DLL failed"; the engine was not called
    Completed,      // the engine ran; EngineResult and PlotDataLoaded tell the rest
};

struct RunResult {
    RunOutcome outcome = RunOutcome::NotSaved;
    int engineResult = -1;
    bool plotDataLoaded = false; // this run's plot data file was read into the graphs
};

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
