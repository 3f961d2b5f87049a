#include "DocumentRun.h"

#include "EngineApi.h"
#include "NullStream.h"
#include "ReturnCodes.h"

#include <cerrno>
#include <fstream>
#include <mutex>
#include <system_error>

namespace vorlan::engine {

namespace {

namespace fs = std::filesystem;

fs::path resolved(const fs::path& workingDirectory, const std::string& name) {
    const fs::path path(name);
    return path.is_absolute() ? path : workingDirectory / path;
}

// Opens an output file from its start, replacing an older one.
bool openOutput(std::ofstream& file, const fs::path& path, std::string& reason) {
    if (path.empty()) {
        reason = "no file name was given";
        return false;
    }
    errno = 0;
    file.open(path, std::ios::binary | std::ios::trunc);
    if (!file) reason = describeErrno(errno);
    return static_cast<bool>(file);
}

void writeWhole(std::ofstream& file, const std::string& text) {
    if (file.is_open()) file.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Documents of one folder analysed at the same time share its TZDATA.DAT: one writes it
// at a time, so it always holds one whole pass.
std::mutex loadTransferWriting;

void writeLoadTransfer(const fs::path& path, const std::string& text) {
    const std::lock_guard<std::mutex> lock(loadTransferWriting);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A console that goes nowhere is not written at all.
std::ostream* liveConsole(std::ostream& console) {
    return dynamic_cast<NullBuffer*>(console.rdbuf()) != nullptr ? nullptr : &console;
}

} // namespace

int32_t runNamedFiles(const RunFileNames& names, const EntryEnvironment& env,
                      AnalysisResult* results, bool details) {
    // An output that names the input data file would destroy the problem before it is read.
    const fs::path inputPath = resolved(env.workingDirectory, names.input);
    for (const std::string* output : {&names.report, &names.plot, &names.notes}) {
        std::error_code sameError;
        if (!output->empty() && !names.input.empty() &&
            fs::equivalent(inputPath, resolved(env.workingDirectory, *output), sameError)) {
            env.errors << "Vorlan engine: the output file " << *output
                       << " is the input data file; nothing was written\n";
            return kOutputFileError;
        }
    }

    // The run notes open first, so that a report or plot file that cannot be written is
    // still explained there.
    std::ofstream notesFile, reportFile, plotFile;
    std::string reason;
    if (!names.notes.empty() &&
        !openOutput(notesFile, resolved(env.workingDirectory, names.notes), reason)) {
        env.errors << "Vorlan engine: the run notes file " << names.notes << " cannot be written ("
                   << reason << ")\n";
        return kOutputFileError;
    }
    for (auto [file, name, what] : {std::tuple{&reportFile, &names.report, "output report"},
                                    std::tuple{&plotFile, &names.plot, "plot data file"}}) {
        if (!openOutput(*file, resolved(env.workingDirectory, *name), reason)) {
            const std::string message = std::string("Vorlan engine: the ") + what + " " + *name +
                                        " cannot be written (" + reason + ")";
            env.errors << message << "\n";
            if (notesFile.is_open()) notesFile << message << "\r\n";
            return kOutputFileError;
        }
    }

    std::ifstream inputFile;
    std::string inputError;
    if (names.input.empty())
        inputError = "no file name was given";
    else
        openInputFile(inputPath, inputFile, inputError);

    AnalysisOptions options;
    options.report = options.plotData = options.runNotes = options.loadTransfer = true;
    options.details = details;
    options.inputName = names.input;
    options.reportName = names.report;
    options.plotName = names.plot;
    options.notesName = names.notes;
    options.version = names.version;
    const Clock& clock = env.clock;
    if (clock) {
        options.clock = [&clock] {
            const LocalTime t = clock();
            return RunTime{t.year, t.month, t.day, t.hour, t.minute, t.second};
        };
    }
    AnalysisResult analysis = analyseStream(inputFile.is_open() ? &inputFile : nullptr, inputError,
                                            options, liveConsole(env.console));
    int32_t result = analysis.code;
    if (result == kInternalError)
        for (const Message& message : analysis.messages)
            if (message.kind == MessageKind::Error)
                env.errors << "Vorlan engine: " << message.text << "\n";

    writeWhole(reportFile, analysis.report);
    writeWhole(plotFile, analysis.plotData);
    writeWhole(notesFile, analysis.runNotes);
    if (analysis.loadTransferWritten)
        writeLoadTransfer(env.workingDirectory / "TZDATA.DAT", analysis.loadTransfer);

    inputFile.close();
    for (auto [file, name] :
         {std::pair{&reportFile, &names.report}, std::pair{&plotFile, &names.plot},
          std::pair{&notesFile, &names.notes}}) {
        if (!file->is_open()) continue;
        file->close();
        if (file->fail() && result == kClean) {
            env.errors << "Vorlan engine: writing " << *name << " failed\n";
            result = kOutputFileError;
        }
    }
    env.console.flush();
    if (results != nullptr) *results = std::move(analysis);
    return result;
}

} // namespace vorlan::engine
