#include "EngineEntry.h"

#include "NullStream.h"
#include "ReturnCodes.h"
#include "Run.h"
#include "RunFiles.h"
#include "RunStreams.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>

namespace vorlan::engine {

namespace {

namespace fs = std::filesystem;

fs::path resolved(const fs::path& workingDirectory, const std::string& name) {
    const fs::path path(name);
    return path.is_absolute() ? path : workingDirectory / path;
}

std::string reasonOfLastFailure() {
    return errno != 0 ? std::strerror(errno) : "unknown reason";
}

// Opens an output file from its start, replacing an older one.
bool openOutput(std::ofstream& file, const fs::path& path, std::string& reason) {
    if (path.empty()) {
        reason = "no file name was given";
        return false;
    }
    errno = 0;
    file.open(path, std::ios::binary | std::ios::trunc);
    if (!file) reason = reasonOfLastFailure();
    return static_cast<bool>(file);
}

// The file names of names.dat in the working folder; nothing when it cannot be read (the
// reason goes to env.errors).
std::optional<RunFileNames> readRunControl(const EntryEnvironment& env) {
    const fs::path namesPath = env.workingDirectory / "names.dat";
    errno = 0;
    std::ifstream namesFile(namesPath, std::ios::binary);
    if (!namesFile) {
        env.errors << "Vorlan engine: the run-control file " << namesPath.string()
                   << " cannot be opened (" << reasonOfLastFailure() << ")\n";
        return std::nullopt;
    }
    std::optional<RunFileNames> names = readNamesFile(namesFile, env.console, env.consoleInput);
    if (!names) {
        env.errors << "Vorlan engine: the run-control file " << namesPath.string()
                   << " is empty or unreadable: line 1 (the version text) is missing\n";
    }
    return names;
}

// An output that names the input data file would destroy the problem before it is read.
bool outputNamesTheInput(const EntryEnvironment& env, const RunFileNames& names,
                         const fs::path& inputPath) {
    for (const std::string* output : {&names.report, &names.plot, &names.notes}) {
        std::error_code sameError;
        if (!output->empty() && !names.input.empty() &&
            fs::equivalent(inputPath, resolved(env.workingDirectory, *output), sameError)) {
            env.errors << "Vorlan engine: the output file " << *output
                       << " is the input data file; nothing was written\n";
            return true;
        }
    }
    return false;
}

} // namespace

int32_t runEngineEntry(int32_t argument, const EntryEnvironment& env) {
    if (argument != kRunArgument) return kWrongArgument;

    const std::optional<RunFileNames> names = readRunControl(env);
    if (!names) return kNamesFileError;
    const fs::path inputPath = resolved(env.workingDirectory, names->input);
    if (outputNamesTheInput(env, *names, inputPath)) return kOutputFileError;

    // The run notes open first, so that a report or plot file that cannot be written is
    // still explained there.
    std::ofstream notesFile, reportFile, plotFile;
    NullOutputStream noNotes;
    std::ostream* notes = &noNotes; // no run notes name after a console fallback
    std::string reason;
    if (!names->notes.empty()) {
        if (!openOutput(notesFile, resolved(env.workingDirectory, names->notes), reason)) {
            env.errors << "Vorlan engine: the run notes file " << names->notes
                       << " cannot be written (" << reason << ")\n";
            return kOutputFileError;
        }
        notes = &notesFile;
    }
    for (auto [file, name, what] : {std::tuple{&reportFile, &names->report, "output report"},
                                    std::tuple{&plotFile, &names->plot, "plot data file"}}) {
        if (!openOutput(*file, resolved(env.workingDirectory, *name), reason)) {
            const std::string message = std::string("Vorlan engine: the ") + what + " " + *name +
                                        " cannot be written (" + reason + ")";
            env.errors << message << "\n";
            *notes << message << "\r\n";
            return kOutputFileError;
        }
    }

    std::ifstream inputFile;
    std::string inputError;
    std::error_code ignored;
    if (names->input.empty()) {
        inputError = "no file name was given";
    } else if (fs::is_directory(inputPath, ignored)) {
        inputError = "it is a folder";
    } else {
        errno = 0;
        inputFile.open(inputPath, std::ios::binary);
        if (!inputFile) inputError = reasonOfLastFailure();
    }

    DiskLoadTransferFile loadTransfer(env.workingDirectory / "TZDATA.DAT");
    RunStreams streams{inputFile.is_open() ? &inputFile : nullptr,
                       inputError,
                       reportFile,
                       plotFile,
                       *notes,
                       env.console,
                       loadTransfer};
    Run run(streams, *names, env.clock);
    int32_t result = run.execute();

    inputFile.close();
    for (auto [file, name] :
         {std::pair{&reportFile, &names->report}, std::pair{&plotFile, &names->plot},
          std::pair{&notesFile, &names->notes}}) {
        if (!file->is_open()) continue;
        file->close();
        if (file->fail() && result == kClean) {
            env.errors << "Vorlan engine: writing " << *name << " failed\n";
            result = kOutputFileError;
        }
    }
    env.console.flush();
    return result;
}

} // namespace vorlan::engine
