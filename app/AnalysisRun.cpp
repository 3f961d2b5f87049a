#include "AnalysisRun.h"

#include "BusyIndicator.h"
#include "DecimalSeparator.h"
#include "DocumentCommands.h"
#include "DynamicLibrary.h"
#include "FileStamp.h"
#include "InstalledFiles.h"
#include "LockFile.h"
#include "MessageService.h"
#include "NumericLocale.h"
#include "ResultGraphs.h"
#include "RunMessages.h"
#include "SafeFile.h"
#include "app/RunFiles.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace vorlan::app {

namespace fs = std::filesystem;

std::string LibraryFailedMessage(const std::string& path, const std::string& reason) {
    const bool namesTheFile = reason.compare(0, path.size(), path) == 0;
    return std::string(kInitializeFailedMessage) + "\r" +
           (namesTheFile ? reason : path + ": " + reason);
}

namespace {

// Clears a flag on every way out.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
};

// names.dat, removed again on every way out once written.
class RunControlFile {
public:
    explicit RunControlFile(fs::path path) : path_(std::move(path)) {}
    ~RunControlFile() {
        std::error_code ignored;
        if (written_) fs::remove(path_, ignored);
    }
    RunControlFile(const RunControlFile&) = delete;
    RunControlFile& operator=(const RunControlFile&) = delete;

    bool Write(const std::string& text, std::string& reason) {
        written_ = platform::WriteFileWhole(path_.string(), text, reason);
        return written_;
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
    bool written_ = false;
};

std::string fileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A run's output file as it was before the engine was called: one that is the same
// afterwards (size, time and bytes) was not written by this run.
class OutputFile {
public:
    explicit OutputFile(const std::string& file)
        : file_(file), before_(platform::StampOfFile(file)) {}
    bool WrittenSince() const {
        const platform::FileStamp after = platform::StampOfFile(file_);
        return after.exists && after != before_;
    }
    bool Exists() const {
        std::error_code error;
        return fs::exists(file_, error);
    }
    const std::string& File() const { return file_; }

private:
    std::string file_;
    platform::FileStamp before_;
};

} // namespace

std::string RunLockPath(const std::string& folder) {
    return (fs::path(folder.empty() ? "." : folder) / kRunLockName).string();
}

std::string FolderBusyMessage(const std::string& folder, const std::string& otherDocument,
                              long processId, const std::string& host) {
    return "Another analysis is running in the folder " + folder + ": " +
           (otherDocument.empty() ? std::string("a document") : otherDocument) + " (process " +
           std::to_string(processId) + " on " + host +
           ").\rThe run-control file and the load-transfer file of a folder serve one run at "
           "a time. Run again when it has finished.";
}

AnalysisRun::AnalysisRun(model::DocumentCommands& commands, ResultGraphs& graphs,
                         platform::MessageService& messages)
    : commands_(commands), graphs_(graphs), messages_(messages) {}

RunResult AnalysisRun::Run() {
    if (running_) {
        messages_.ShowInformation(kReinitializeMessage);
        return {RunOutcome::AlreadyRunning};
    }
    ScopedFlag running(running_);
    const bool saved = saveDocument && saveDocument();
    if (commands_.IsUntitled()) return {RunOutcome::NotSaved};
    // A document that was not written must not be run: the engine would analyse the file
    // as it was on disk and the run be reported as completed.
    if (!saved) return {RunOutcome::SaveFailed};
    const std::string& name = commands_.Document().FileName;
    if (name.find_first_of("\r\n") != std::string::npos) {
        messages_.ShowInformation("The document's name holds a line break and cannot be given "
                                  "to the analysis:\r" +
                                  name);
        return {RunOutcome::Refused};
    }
    std::error_code error;
    const fs::path document = fs::absolute(name, error);
    if (error) {
        messages_.ShowInformation("The folder of " + name + " cannot be found.");
        return {RunOutcome::Refused};
    }
    return runSaved(document.string());
}

namespace {

// The working folder changed for the length of a run and put back on every way out.
class ScopedWorkingFolder {
public:
    explicit ScopedWorkingFolder(const std::string& folder) {
        std::error_code error;
        previous_ = fs::current_path(error);
        if (error) previous_.clear();
        entered_ = folder.empty() || chdir(folder.c_str()) == 0;
    }
    ~ScopedWorkingFolder() {
        if (!previous_.empty() && chdir(previous_.c_str()) != 0) {
            // the previous folder is gone: the program goes on where the run left it
        }
    }
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;
    bool Entered() const { return entered_; }

private:
    fs::path previous_;
    bool entered_ = false;
};

} // namespace

RunResult AnalysisRun::runSaved(const std::string& document) {
    const platform::ScopedDecimalSeparator pointSeparator('.');
    const platform::ScopedCNumericLocale pointNumbers;

    // The engine reads names.dat from the working folder and writes beside the document: the
    // run works in the document's folder and gives the program its own working folder back.
    const std::string folder = FolderOf(document);
    const ScopedWorkingFolder inFolder(folder.empty() ? programFolder : folder);
    if (!inFolder.Entered()) {
        messages_.ShowInformation("The folder " + folder + " cannot be used for the run.");
        return {RunOutcome::Refused};
    }
    // Held until names.dat is removed again (it is made after the lock, so it goes first).
    platform::LockFile folderLock(RunLockPath(folder));
    platform::LockOwner other;
    if (folderLock.Acquire(document, &other) == platform::LockFile::Outcome::HeldByOther) {
        messages_.ShowInformation(
            FolderBusyMessage(folder, other.purpose, other.processId, other.host));
        return {RunOutcome::FolderBusy};
    }
    RunControlFile names(fs::path(folder) / kRunControlFileName);
    if (std::string reason; !names.Write(RunControlText(document), reason)) {
        messages_.ShowInformation("The run-control file " + names.Path().string() +
                                  " could not be written: " + reason + ".");
        return {RunOutcome::Refused};
    }

    platform::TDynamicLibrary library;
    using Entry = std::int32_t (*)(std::int32_t);
    Entry entry = nullptr;
    const std::string libraryFile =
        libraryPath.empty() ? EngineLibraryPath(programFolder) : libraryPath;
    std::string failure;
    try {
        library.SetFileName(libraryFile);
        library.Open();
        entry = reinterpret_cast<Entry>(library.ProcAddress(kEngineEntryName));
        if (entry == nullptr) failure = kEntryMissingReason;
    } catch (const platform::EDLLError& error) {
        entry = nullptr;
        failure = library.LastError().empty() ? error.what() : library.LastError();
    }
    // A library without the entry is never called.
    if (entry == nullptr) {
        messages_.ShowInformation(LibraryFailedMessage(libraryFile, failure));
        return {RunOutcome::LibraryFailed};
    }

    const OutputFile report(ReportFileName(document));
    const OutputFile plot(PlotFileName(document));
    const OutputFile notes(RunNotesFileName(document));
    RunResult result{RunOutcome::Completed};
    {
        const platform::ScopedBusy hourglass(busy);
        result.engineResult = entry(kEngineArgument);
    }
    library.Close();

    // Only what this run wrote is counted and shown: older files beside the document are
    // an earlier run's.
    std::optional<RunNoteCounts> counts;
    if (notes.WrittenSince()) counts = CountRunNotes(fileText(notes.File()));
    result.notes = counts;
    result.earlierResults = report.Exists() && !report.WrittenSince();
    const std::string message = CompletionMessage(result.engineResult, counts);
    if (counts && counts->Any() && showRunNotes) {
        if (messages_.AskChoice(message, {kShowRunNotesChoice, kOkChoice}) == 0) showRunNotes();
    } else {
        messages_.ShowInformation(message);
    }

    if (beforeGraphsReplaced) beforeGraphsReplaced();
    // The plot data of a run that stopped (no shaft length carries the load, the input
    // could not be read, the results could not be written) is incomplete: it is read
    // without a second message after the completion message.
    const int r = result.engineResult;
    const bool whole = r == 0 || r == 2 || r == 4;
    if (plot.WrittenSince()) result.plotDataLoaded = graphs_.LoadPlotFile(plot.File(), whole);
    return result;
}

} // namespace vorlan::app
