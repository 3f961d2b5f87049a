#include "AnalysisRun.h"

#include "BusyIndicator.h"
#include "DecimalSeparator.h"
#include "DocumentCommands.h"
#include "DynamicLibrary.h"
#include "InstalledFiles.h"
#include "MessageService.h"
#include "NumericLocale.h"
#include "ResultGraphs.h"
#include "RunFiles.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace vorlan::app {

namespace fs = std::filesystem;

std::string CompletionMessage(int engineResult) {
    if (engineResult == 0) return kRunCompletedMessage;
    std::string message = kRunMayHaveErrorsMessage;
    switch (engineResult) {
    case 3:
        message += "\rNo shaft length within the soil profile carries the design load: another "
                   "soil layer is needed.";
        break;
    case 5:
        message += "\rThe input data file could not be read; see the run notes.";
        break;
    case 6:
    case 7:
        message += "\rThe files of the run could not be written.";
        break;
    case 8:
        message += "\rThe analysis engine failed.";
        break;
    default:
        break;
    }
    return message;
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

    bool Write(const std::string& text) {
        std::ofstream file(path_, std::ios::binary | std::ios::trunc);
        written_ = static_cast<bool>(file);
        file << text;
        file.close();
        return written_ && !file.fail();
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
    bool written_ = false;
};

std::optional<fs::file_time_type> modificationTime(const fs::path& file) {
    std::error_code error;
    const auto time = fs::last_write_time(file, error);
    if (error) return std::nullopt;
    return time;
}

} // namespace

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

RunResult AnalysisRun::runSaved(const std::string& document) {
    const platform::ScopedDecimalSeparator pointSeparator('.');
    const platform::ScopedCNumericLocale pointNumbers;

    // The engine reads names.dat from the working folder and writes beside the document.
    const std::string folder = FolderOf(document);
    if ((!programFolder.empty() && chdir(programFolder.c_str()) != 0) ||
        (!folder.empty() && chdir(folder.c_str()) != 0)) {
        messages_.ShowInformation("The folder " + folder + " cannot be used for the run.");
        return {RunOutcome::Refused};
    }
    RunControlFile names(fs::path(folder) / kRunControlFileName);
    if (!names.Write(RunControlText(document))) {
        messages_.ShowInformation("The run-control file " + names.Path().string() +
                                  " could not be written.");
        return {RunOutcome::Refused};
    }

    platform::TDynamicLibrary library;
    using Entry = std::int32_t (*)(std::int32_t);
    Entry entry = nullptr;
    try {
        library.SetFileName(libraryPath.empty() ? EngineLibraryPath(programFolder) : libraryPath);
        library.Open();
        entry = reinterpret_cast<Entry>(library.ProcAddress(kEngineEntryName));
    } catch (const platform::EDLLError&) {
        entry = nullptr;
    }
    // A library without the entry is never called.
    if (entry == nullptr) {
        messages_.ShowInformation(kInitializeFailedMessage);
        return {RunOutcome::LibraryFailed};
    }

    const fs::path plotFile = PlotFileName(document);
    const auto plotTimeBefore = modificationTime(plotFile);
    RunResult result{RunOutcome::Completed};
    {
        const platform::ScopedBusy hourglass(busy);
        result.engineResult = entry(kEngineArgument);
    }
    library.Close();
    messages_.ShowInformation(CompletionMessage(result.engineResult));

    // Only plot data this run wrote is read: an older file would show the previous run's
    // graphs as this one's.
    if (beforeGraphsReplaced) beforeGraphsReplaced();
    const auto plotTimeAfter = modificationTime(plotFile);
    if (plotTimeAfter && plotTimeAfter != plotTimeBefore)
        result.plotDataLoaded = graphs_.LoadPlotFile(plotFile.string(), true);
    return result;
}

} // namespace vorlan::app
