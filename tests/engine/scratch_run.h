// Whole runs through the real library for tests: a scratch folder that is the working
// directory while the run lasts, names.dat written as the front-end writes it.
#pragma once

#include "engine_test_support.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vorlan::engine::testing {

namespace fs = std::filesystem;

// A scratch folder that is the working directory while the run lasts.
class ScratchRun {
public:
    ScratchRun() : previous_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "vorlan-e2e-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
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
        void* library = dlopen(VORLAN_BIN_DIR "/Vorlan2012_DLL.so", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return -1;
        }
        using Entry = int32_t (*)(int32_t);
        auto entry = reinterpret_cast<Entry>(dlsym(library, "_IVORLAN"));
        const int result = entry != nullptr ? entry(13) : -1;
        dlclose(library);
        return result;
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
