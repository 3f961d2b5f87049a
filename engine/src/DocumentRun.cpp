#include "DocumentRun.h"

#include "EngineApi.h"
#include "NullStream.h"
#include "Portable.h"
#include "ReturnCodes.h"
#include "WholeFile.h"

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

void writeWhole(WholeFile& file, const std::string& text) {
    if (file.isOpen()) file.write(text);
}

// Documents of one folder analysed at the same time share its TZDATA.DAT: it is replaced
// whole, so it always holds one whole pass, and by one thread at a time, since Windows
// refuses to rename over a file that another rename is replacing at that moment.
std::mutex loadTransferWriting;

void writeLoadTransfer(const fs::path& path, const std::string& text) {
    const std::lock_guard<std::mutex> lock(loadTransferWriting);
    WholeFile file;
    std::string ignored;
    if (!file.open(path, ignored)) return;
    writeWhole(file, text);
    file.commit(ignored);
}

// A console that goes nowhere is not written at all.
std::ostream* liveConsole(std::ostream& console) {
    return dynamic_cast<NullBuffer*>(console.rdbuf()) != nullptr ? nullptr : &console;
}

} // namespace

namespace {

// An output that names the input data file would destroy the problem before it is read.
bool outputNamesTheInput(const RunFileNames& names, const EntryEnvironment& env,
                         const fs::path& inputPath) {
    for (const std::string* output : {&names.report, &names.plot, &names.notes}) {
        if (!output->empty() && !names.input.empty() &&
            portable::sameFile(inputPath, resolved(env.workingDirectory, *output))) {
            env.errors << "Vorlan engine: the output file " << *output
                       << " is the input data file; nothing was written\n";
            return true;
        }
    }
    return false;
}

// The outputs of a run, each replaced whole when the run is over.
struct OutputFiles {
    WholeFile notes, report, plot;
};

// The run notes open first, so that a report or plot file that cannot be written is still
// explained there. False, with the reason told, when one cannot be opened.
bool openOutputs(const RunFileNames& names, const EntryEnvironment& env, OutputFiles& files) {
    std::string reason;
    if (!names.notes.empty() &&
        !files.notes.open(resolved(env.workingDirectory, names.notes), reason)) {
        env.errors << "Vorlan engine: the run notes file " << names.notes << " cannot be written ("
                   << reason << ")\n";
        return false;
    }
    for (auto [file, name, what] : {std::tuple{&files.report, &names.report, "output report"},
                                    std::tuple{&files.plot, &names.plot, "plot data file"}}) {
        if (!file->open(resolved(env.workingDirectory, *name), reason)) {
            const std::string message = std::string("Vorlan engine: the ") + what + " " + *name +
                                        " cannot be written (" + reason + ")";
            env.errors << message << "\n";
            if (files.notes.isOpen()) {
                files.notes.stream() << message << "\r\n";
                files.notes.commit(reason);
            }
            return false;
        }
    }
    return true;
}

// Every text, under the names of the run and at the moment of the entry's clock.
AnalysisOptions optionsFor(const RunFileNames& names, const EntryEnvironment& env, bool details) {
    AnalysisOptions options;
    options.report = options.plotData = options.runNotes = options.loadTransfer = true;
    options.details = details;
    options.inputName = names.input;
    options.reportName = names.report;
    options.plotName = names.plot;
    options.notesName = names.notes;
    options.version = names.version;
    options.clock = env.clock; // empty: the machine's local time
    return options;
}

// Writes the texts and puts the files in place; a write that failed turns a clean result
// into an output file error and leaves the previous file of that name as it was.
int32_t writeOutputs(const RunFileNames& names, const EntryEnvironment& env,
                     const AnalysisResult& analysis, OutputFiles& files) {
    int32_t result = analysis.code;
    writeWhole(files.report, analysis.report);
    writeWhole(files.plot, analysis.plotData);
    writeWhole(files.notes, analysis.runNotes);
    if (analysis.loadTransferWritten)
        writeLoadTransfer(env.workingDirectory / "TZDATA.DAT", analysis.loadTransfer);
    for (auto [file, name] :
         {std::pair{&files.report, &names.report}, std::pair{&files.plot, &names.plot},
          std::pair{&files.notes, &names.notes}}) {
        if (!file->isOpen()) continue;
        std::string reason;
        if (!file->commit(reason) && result == kClean) {
            env.errors << "Vorlan engine: writing " << *name << " failed (" << reason << ")\n";
            result = kOutputFileError;
        }
    }
    return result;
}

} // namespace

int32_t runNamedFiles(const RunFileNames& names, const EntryEnvironment& env,
                      AnalysisResult* results, bool details) {
    const fs::path inputPath = resolved(env.workingDirectory, names.input);
    if (outputNamesTheInput(names, env, inputPath)) return kOutputFileError;
    OutputFiles files;
    if (!openOutputs(names, env, files)) return kOutputFileError;

    std::ifstream inputFile;
    std::string inputError;
    if (names.input.empty())
        inputError = "no file name was given";
    else
        openInputFile(inputPath, inputFile, inputError);
    AnalysisResult analysis =
        analyseStream(inputFile.is_open() ? &inputFile : nullptr, inputError,
                      optionsFor(names, env, details), liveConsole(env.console));
    inputFile.close();
    if (analysis.code == kInternalError)
        for (const Message& message : analysis.messages)
            if (message.kind == MessageKind::Error)
                env.errors << "Vorlan engine: " << message.text << "\n";

    const int32_t result = writeOutputs(names, env, analysis, files);
    env.console.flush();
    if (results != nullptr) *results = std::move(analysis);
    return result;
}

} // namespace vorlan::engine
