// vorlan-run: analyses one input data file the way the desktop program does. It writes
// names.dat in the document's folder, makes that folder the working directory, loads
// Vorlan2012_DLL.so from its own folder, calls _IVORLAN(13), removes names.dat again and
// tells what the run returned and where its files went. With --plots it also has the
// result graphs drawn as pictures.
#include "ReturnCodes.h"
#include "RunPictures.h"
#include "RunnerOptions.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;
using vorlan::runner::kRunnerUsage;
using vorlan::runner::parseRunnerOptions;

namespace {

constexpr int kExitUsage = 64;
constexpr int kExitNoDocument = 66;
constexpr int kExitNoEngine = 69;
constexpr int kExitNoPictures = 70;
constexpr const char* kVersionText = "2012.7.7";

struct RunFiles {
    fs::path input, report, plot, notes;
};

fs::path ownFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : self.parent_path();
}

bool writeNamesFile(const fs::path& path, const RunFiles& files) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line :
         {std::string(kVersionText), files.input.string(), files.report.string(),
          files.plot.string(), files.notes.string()})
        out << line << "\r\n";
    out.close();
    return !out.fail();
}

} // namespace

int main(int argc, char** argv) {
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

    std::error_code fsError;
    const fs::path document = fs::weakly_canonical(fs::absolute(options->document), fsError);
    if (fsError || !fs::is_regular_file(document)) {
        std::cerr << "vorlan-run: no such document: " << options->document << "\n";
        return kExitNoDocument;
    }
    // names.dat holds one name per line; a line end inside a name would redirect the run
    if (document.string().find_first_of("\r\n") != std::string::npos) {
        std::cerr << "vorlan-run: a document whose path holds a line end cannot be analysed\n";
        return kExitNoDocument;
    }
    const fs::path folder = document.parent_path();
    // the pictures' folder is named from where the runner was started, before the run moves
    // into the document's folder
    const fs::path plotsFolder =
        options->plotsFolder.empty() ? fs::path() : fs::absolute(options->plotsFolder, fsError);
    if (fsError) {
        std::cerr << "vorlan-run: no such folder for the pictures: " << options->plotsFolder
                  << "\n";
        return kExitUsage;
    }
    const auto beside = [&](const char* extension) {
        return fs::path(document).replace_extension(extension);
    };
    const RunFiles files{document, beside(".vro"), beside(".vrp"), beside(".vrr")};

    const fs::path libraryPath = ownFolder() / "Vorlan2012_DLL.so";
    void* library = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::cerr << "vorlan-run: cannot load the engine " << libraryPath.string() << ": "
                  << dlerror() << "\n";
        return kExitNoEngine;
    }
    using Entry = int32_t (*)(int32_t);
    const auto entry = reinterpret_cast<Entry>(dlsym(library, "_IVORLAN"));
    if (entry == nullptr) {
        std::cerr << "vorlan-run: the engine " << libraryPath.string()
                  << " has no entry _IVORLAN\n";
        dlclose(library);
        return kExitNoEngine;
    }

    const fs::path namesPath = folder / "names.dat";
    if (!writeNamesFile(namesPath, files)) {
        std::cerr << "vorlan-run: cannot write " << namesPath.string() << "\n";
        dlclose(library);
        return kExitNoDocument;
    }
    if (chdir(folder.c_str()) != 0) {
        std::cerr << "vorlan-run: cannot work in the folder " << folder.string() << "\n";
        fs::remove(namesPath, fsError);
        dlclose(library);
        return kExitNoDocument;
    }
    setenv("VORLAN_CONSOLE", options->verbose ? "1" : "0", 1);

    const auto runStarted = fs::file_time_type::clock::now();
    const int32_t result = entry(vorlan::engine::kRunArgument);
    std::cout.flush();
    fs::remove(namesPath, fsError);
    dlclose(library);

    std::cout << "Run of " << document.string() << " returned " << result << ": "
              << vorlan::engine::describeReturnCode(result) << ".\n";
    const fs::path loadTransfer = folder / "TZDATA.DAT";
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
