// vorlan-run: analyses input data files the way the desktop program does.
//
// One document alone (without exports) is run exactly as the desktop program runs it: the
// runner writes names.dat in the document's folder, makes that folder the working
// directory, loads the engine library (Vorlan2012_DLL.so; Vorlan2012_DLL.dll on Windows)
// from its own folder (or ../lib/vorlan beside it), calls _IVORLAN(13), unloads it, removes
// names.dat again and tells what the run returned and where its files went. With --plots
// it also has the result graphs drawn as pictures.
//
// Several documents, a folder of them, or a run with --csv, --json or --details are
// analysed in this process through the engine's interface, on -j threads; every document
// still gets its report, plot data and run notes beside itself.
#include "Batch.h"
#include "Portable.h"
#include "ReturnCodes.h"
#include "RunPictures.h"
#include "RunnerOptions.h"
#include "StudyRun.h"
#include "VorlanVersion.h"
#include "WholeFile.h"
#include "vorlan/Exports.h"
#include "vorlan/RunFileNames.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using vorlan::runner::kRunnerUsage;
using vorlan::runner::parseRunnerOptions;
using vorlan::runner::RunnerOptions;

namespace {

constexpr int kExitUsage = 64;
constexpr int kExitNoDocument = 66;
constexpr int kExitNoEngine = 69;
constexpr int kExitNoPictures = 70;
constexpr int kExitCannotWrite = 73;
constexpr int kExitFolderBusy = 75; // another run works in the document's folder: try again
constexpr const char* kVersionText = VORLAN_VERSION;

struct RunFiles {
    fs::path input, report, plot, notes;
};

RunFiles filesBeside(const fs::path& document) {
    const auto beside = [&](const char* extension) {
        return fs::path(document).replace_extension(extension);
    };
    return {document, beside(vorlan::kReportExtension), beside(vorlan::kPlotExtension),
            beside(vorlan::kRunNotesExtension)};
}

fs::path ownFolder() {
    const fs::path self = vorlan::portable::programFile();
    std::error_code error;
    return self.empty() ? fs::current_path(error) : self.parent_path();
}

// The engine library: beside the runner (a build), else in ../lib/vorlan (an installation).
fs::path enginePath() {
    using vorlan::portable::kEngineLibraryName;
    const fs::path beside = ownFolder() / kEngineLibraryName;
    std::error_code error;
    if (fs::exists(beside, error)) return beside;
    const fs::path installed = ownFolder().parent_path() / "lib" / "vorlan" / kEngineLibraryName;
    return fs::exists(installed, error) ? installed : beside;
}

bool writeNamesFile(const fs::path& path, const RunFiles& files) {
    vorlan::engine::WholeFile out;
    std::string reason;
    if (!out.open(path, reason)) return false;
    out.stream() << vorlan::runControlText(kVersionText, files.input.string(),
                                           files.report.string(), files.plot.string(),
                                           files.notes.string());
    return out.commit(reason);
}

// The run the desktop program makes, through the engine library.
int runThroughLibrary(const fs::path& document, const RunnerOptions& options,
                      const fs::path& plotsFolder, const auto& afterRun) {
    // names.dat holds one name per line; a line end inside a name would redirect the run
    if (document.string().find_first_of("\r\n") != std::string::npos) {
        std::cerr << "vorlan-run: a document whose path holds a line end cannot be analysed\n";
        return kExitNoDocument;
    }
    const fs::path folder = document.parent_path();
    const RunFiles files = filesBeside(document);
    const fs::path libraryPath = enginePath();
    // unloaded when the run is over, before anything else is done
    auto library = std::make_unique<vorlan::portable::Library>(libraryPath);
    if (!library->loaded()) {
        std::cerr << "vorlan-run: cannot load the engine " << libraryPath.string() << ": "
                  << library->error() << "\n";
        return kExitNoEngine;
    }
    const auto entry = reinterpret_cast<vorlan::portable::EngineEntry>(library->entry("_IVORLAN"));
    if (entry == nullptr) {
        std::cerr << "vorlan-run: the engine " << libraryPath.string()
                  << " has no entry _IVORLAN\n";
        return kExitNoEngine;
    }

    // names.dat and TZDATA.DAT belong to the folder: one run at a time works in it, this
    // runner's or the desktop program's (held until names.dat is removed again)
    vorlan::portable::FileLock folderLock(folder / vorlan::kRunLockName);
    std::string holder;
    if (folderLock.acquire(document.string(), holder) ==
        vorlan::portable::FileLock::Outcome::HeldByOther) {
        std::cerr << "vorlan-run: another analysis is running in the folder "
                  << (folder.empty() ? fs::path(".") : folder).string() << ": " << holder
                  << "; run again when it has finished\n";
        return kExitFolderBusy;
    }
    std::error_code fsError;
    const fs::path namesPath = folder / vorlan::kRunControlFileName;
    if (!writeNamesFile(namesPath, files)) {
        std::cerr << "vorlan-run: cannot write " << namesPath.string() << "\n";
        return kExitNoDocument;
    }
    fs::current_path(folder, fsError);
    if (fsError) {
        std::cerr << "vorlan-run: cannot work in the folder " << folder.string() << "\n";
        fs::remove(namesPath, fsError);
        return kExitNoDocument;
    }
    vorlan::portable::setEnvironment("VORLAN_CONSOLE", options.verbose ? "1" : "0");

    const auto runStarted = fs::file_time_type::clock::now();
    const int32_t result = entry(vorlan::engine::kRunArgument);
    std::cout.flush();
    fs::remove(namesPath, fsError);
    library.reset();
    return afterRun(document, result, runStarted, plotsFolder);
}

// What a single run returned, the files it wrote and, with --plots, its pictures.
int reportSingleRun(const fs::path& document, int32_t result, fs::file_time_type runStarted,
                    const fs::path& plotsFolder) {
    const RunFiles files = filesBeside(document);
    std::cout << "Run of " << document.string() << " returned " << result << ": "
              << vorlan::engine::describeReturnCode(result) << ".\n";
    const fs::path loadTransfer = document.parent_path() / "TZDATA.DAT";
    const std::pair<const char*, fs::path> written[] = {{"Report:         ", files.report},
                                                        {"Plot data:      ", files.plot},
                                                        {"Run notes:      ", files.notes},
                                                        {"Load transfer:  ", loadTransfer}};
    const auto writtenByThisRun = [&](const fs::path& path) {
        std::error_code statError;
        const auto changed = fs::last_write_time(path, statError);
        // a file left from an earlier run is not this run's
        return !statError && changed >= runStarted - std::chrono::seconds(2);
    };
    for (const auto& [label, path] : written)
        if (writtenByThisRun(path)) std::cout << label << path.string() << "\n";
    if (plotsFolder.empty()) return result;

    std::cout.flush();
    bool drawn = false;
    if (!writtenByThisRun(files.plot))
        std::cerr << "vorlan-run: this run wrote no plot data; no pictures\n";
    else
        drawn = vorlan::runner::drawRunPictures(ownFolder(), document, files.plot, plotsFolder,
                                                std::cout, std::cerr);
    return !drawn && result == 0 ? kExitNoPictures : result;
}

// A folder the exports go into, made when missing; false when nothing can be written there.
bool writableFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return vorlan::portable::folderIsWritable(folder);
}

bool writeFile(const fs::path& path, const auto& write) {
    vorlan::engine::WholeFile out;
    std::string reason;
    if (out.open(path, reason)) {
        write(out.stream());
        if (out.commit(reason)) return true;
    }
    std::cerr << "vorlan-run: cannot write " << path.string() << " (" << reason << ")\n";
    return false;
}

std::string fileSafe(std::string text) {
    for (char& c : text)
        if (c == '/' || c == ' ') c = '_';
    return text;
}

// capacity.csv and settlement.csv; a batch that mixes unit systems puts the documents of
// the other system into capacity-si.csv / capacity-english.csv and the like.
bool writeCsvExports(const fs::path& folder, const std::vector<vorlan::NamedResult>& named) {
    bool ok = true;
    const bool firstSi = !named.empty() && named.front().result->si;
    for (const bool si : {firstSi, !firstSi}) {
        const bool any = std::any_of(named.begin(), named.end(),
                                     [si](const auto& n) { return n.result->si == si; });
        if (!any && si != firstSi) continue;
        const std::string suffix = si == firstSi ? "" : (si ? "-si" : "-english");
        ok &= writeFile(folder / ("capacity" + suffix + ".csv"),
                        [&](std::ostream& out) { vorlan::writeCapacityCsv(out, named, si); });
        ok &= writeFile(folder / ("settlement" + suffix + ".csv"),
                        [&](std::ostream& out) { vorlan::writeSettlementCsv(out, named, si); });
    }
    return ok;
}

bool writeDetails(const fs::path& folder, const std::vector<vorlan::runner::DocumentOutcome>& all) {
    bool ok = true;
    for (const auto& outcome : all) {
        const std::string stem = outcome.document.stem().string();
        const auto& r = outcome.results;
        for (const vorlan::DiameterResult& d : r.diameters) {
            char diameter[64];
            std::snprintf(diameter, sizeof diameter, "%g%s", d.stemDiameter, r.lengthUnit());
            const std::string base = fileSafe(stem + "-D" + diameter);
            ok &= writeFile(folder / (base + "-steps.csv"),
                            [&](std::ostream& out) { vorlan::writeStepDetailsCsv(out, d); });
            ok &= writeFile(folder / (base + "-base.csv"),
                            [&](std::ostream& out) { vorlan::writeBaseDetailsCsv(out, d); });
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    vorlan::portable::binaryStandardStreams();
    std::string error;
    const auto options = parseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "vorlan-run: " << error << "\n" << kRunnerUsage;
        return kExitUsage;
    }
    if (options->help) {
        std::cout << kRunnerUsage;
        return 0;
    }
    if (options->study.any())
        return vorlan::runner::runStudy(*options, ownFolder(), std::cout, std::cerr,
                                        vorlan::portable::standardErrorIsTerminal() ? &std::cerr
                                                                                    : nullptr);

    std::vector<fs::path> documents;
    for (const std::string& argument : options->documents) {
        if (!vorlan::runner::collectDocuments(argument, documents)) {
            std::cerr << "vorlan-run: no such document: " << argument << "\n";
            return kExitNoDocument;
        }
    }
    std::error_code fsError;
    // the pictures' folder is named from where the runner was started, before a run moves
    // into the document's folder
    const fs::path plotsFolder =
        options->plotsFolder.empty() ? fs::path() : fs::absolute(options->plotsFolder, fsError);
    if (fsError) {
        std::cerr << "vorlan-run: no such folder for the pictures: " << options->plotsFolder
                  << "\n";
        return kExitUsage;
    }
    const bool singleDocument = options->documents.size() == 1 && documents.size() == 1 &&
                                !fs::is_directory(options->documents.front(), fsError);
    if (options->plainRun() && singleDocument)
        return runThroughLibrary(documents.front(), *options, plotsFolder, reportSingleRun);

    // Every export is checked before anything is analysed.
    const fs::path csvFolder = options->csvFolder;
    const fs::path detailsFolder = options->detailsFolder;
    for (const fs::path& folder : {csvFolder, detailsFolder}) {
        if (!folder.empty() && !writableFolder(folder)) {
            std::cerr << "vorlan-run: the export folder " << folder.string()
                      << " cannot be written\n";
            return kExitCannotWrite;
        }
    }
    vorlan::engine::WholeFile jsonFile;
    if (!options->jsonFile.empty() && options->jsonFile != "-") {
        std::string reason;
        if (!jsonFile.open(options->jsonFile, reason)) {
            std::cerr << "vorlan-run: the JSON file " << options->jsonFile << " cannot be written ("
                      << reason << ")\n";
            return kExitCannotWrite;
        }
    }

    const int jobs = options->jobs > 0
                         ? options->jobs
                         : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const auto runStarted = fs::file_time_type::clock::now();
    const bool terminal = vorlan::portable::standardErrorIsTerminal() && !singleDocument;
    const auto outcomes = vorlan::runner::analyseDocuments(
        documents, jobs, !detailsFolder.empty(), terminal ? &std::cerr : nullptr,
        singleDocument && options->verbose ? &std::cout : nullptr);
    // with the JSON on standard output, what the runs say goes to standard error
    std::ostream& said = options->jsonFile == "-" ? std::cerr : std::cout;
    int32_t result = vorlan::runner::worstResult(outcomes);
    if (singleDocument) {
        std::cerr << outcomes.front().errors;
        std::streambuf* saved = std::cout.rdbuf(said.rdbuf());
        result = reportSingleRun(documents.front(), result, runStarted, plotsFolder);
        std::cout.rdbuf(saved);
    } else {
        for (const auto& outcome : outcomes)
            said << vorlan::runner::summaryLine(outcome) << "\n";
    }

    std::vector<vorlan::NamedResult> named;
    for (const auto& outcome : outcomes)
        named.push_back({outcome.document.filename().string(), &outcome.results});
    bool exported = true;
    if (!csvFolder.empty()) exported &= writeCsvExports(csvFolder, named);
    if (!detailsFolder.empty()) exported &= writeDetails(detailsFolder, outcomes);
    if (!options->jsonFile.empty()) {
        std::ostream& out = jsonFile.isOpen() ? jsonFile.stream() : std::cout;
        if (named.size() == 1) {
            vorlan::writeJson(out, named.front());
            out << "\n";
        } else {
            vorlan::writeJson(out, named);
        }
        out.flush();
        std::string reason;
        if (jsonFile.isOpen() && !jsonFile.commit(reason)) {
            std::cerr << "vorlan-run: cannot write " << options->jsonFile << " (" << reason
                      << ")\n";
            exported = false;
        }
    }
    if (!exported && result == 0) return kExitCannotWrite;
    return result;
}
