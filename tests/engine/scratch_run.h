// Whole runs through the real library for tests: a scratch folder that is the working
// directory while the run lasts, names.dat written as the front-end writes it.
#pragma once

#include "Portable.h"
#include "engine_test_support.h"
#include "temporary_folder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vorlan::engine::testing {

namespace fs = std::filesystem;

// The engine library of the build folder.
inline fs::path engineLibrary() {
    return fs::path(VORLAN_BIN_DIR) / portable::kEngineLibraryName;
}

// A scratch folder that is the working directory while the run lasts.
class ScratchRun {
public:
    ScratchRun()
        : previous_(fs::current_path()), folder_(TemporaryFolder::makeFolder("vorlan-e2e-")) {
        fs::current_path(folder_);
    }
    ~ScratchRun() {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // Runs the document through _IVORLAN(13) and returns the entry's result.
    int run(const fs::path& document) {
        fs::copy_file(document, folder_ / "job.vrd");
        std::ofstream(folder_ / "names.dat", std::ios::binary)
            << "2012.7.7\n"
            << (folder_ / "job.vrd").string() << '\n'
            << (folder_ / "job.vro").string() << '\n'
            << (folder_ / "job.vrp").string() << '\n'
            << (folder_ / "job.vrr").string() << '\n';
        const portable::Library library(engineLibrary());
        const auto entry = reinterpret_cast<portable::EngineEntry>(library.entry("_IVORLAN"));
        return entry != nullptr ? entry(13) : -1;
    }
    std::string file(const std::string& name) const { return fileText((folder_ / name).string()); }

private:
    fs::path previous_;
    fs::path folder_;
};

// The plot data file read back as blank-separated tokens.
inline std::vector<double> tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<double> values;
    for (std::string word; in >> word;) {
        values.push_back(std::stod(word));
    }
    return values;
}

} // namespace vorlan::engine::testing
