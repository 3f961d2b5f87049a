// A host of the engine library as a Windows program calls it: the DLL loaded by its path
// (LoadLibrary), the entry looked up by name (GetProcAddress) and called with one 32-bit
// argument in the folder that holds names.dat. Built for Linux too (dlopen, dlsym), so the
// test compares the two libraries' files made the same way.
//
//   windows_host LIBRARY ARGUMENT FOLDER...   in each folder in turn: the library loaded,
//                                             the entry called, the library unloaded, as the
//                                             desktop program runs it; prints one result a
//                                             line. Exit status 0, or 100 + n when the host
//                                             itself failed.
//   windows_host --time N LIBRARY FOLDER      N calls with argument 13 within one load;
//                                             prints the fastest and the median call in ms
#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

#ifdef _WIN32
using Entry = std::int32_t(__stdcall*)(std::int32_t);
#else
using Entry = std::int32_t (*)(std::int32_t);
#endif

constexpr int kCannotLoad = 101;
constexpr int kNoEntry = 102;
constexpr int kNoFolder = 103;
constexpr int kUsage = 104;

// The library loaded by path and its entry looked up, for the life of the object.
class Engine {
public:
    explicit Engine(const std::filesystem::path& path) {
#ifdef _WIN32
        // a missing library is told in words, never in a dialog box
        SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
        module_ = LoadLibraryW(path.c_str());
        if (module_ == nullptr) {
            std::fprintf(stderr, "cannot load %s: error %lu\n", path.string().c_str(),
                         GetLastError());
            return;
        }
        entry_ =
            reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(module_, "_IVORLAN")));
#else
        module_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module_ == nullptr) {
            std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), dlerror());
            return;
        }
        entry_ = reinterpret_cast<Entry>(dlsym(module_, "_IVORLAN"));
#endif
        if (entry_ == nullptr)
            std::fprintf(stderr, "%s has no entry _IVORLAN\n", path.string().c_str());
    }
    ~Engine() {
        if (module_ == nullptr) return;
#ifdef _WIN32
        FreeLibrary(module_);
#else
        dlclose(module_);
#endif
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // 0 when the entry can be called, else the host's failure status.
    int failure() const {
        return module_ == nullptr ? kCannotLoad : entry_ == nullptr ? kNoEntry : 0;
    }
    std::int32_t call(std::int32_t argument) const {
        return entry_(argument);
    }

private:
#ifdef _WIN32
    HMODULE module_ = nullptr;
#else
    void* module_ = nullptr;
#endif
    Entry entry_ = nullptr;
};

bool workIn(const char* folder) {
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error) std::fprintf(stderr, "cannot work in %s\n", folder);
    return !error;
}

int timeCalls(int repetitions, const std::filesystem::path& library, const char* folder) {
    const Engine engine(library);
    if (engine.failure() != 0) return engine.failure();
    if (!workIn(folder)) return kNoFolder;
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine.call(13);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    std::printf("%d calls: fastest %.2f ms, median %.2f ms\n", repetitions, times.front(),
                times[times.size() / 2]);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--time" && std::atoi(argv[2]) > 0)
        return timeCalls(std::atoi(argv[2]), std::filesystem::absolute(argv[3]), argv[4]);
    if (argc < 4) {
        std::fprintf(stderr, "usage: windows_host LIBRARY ARGUMENT FOLDER...\n"
                             "       windows_host --time N LIBRARY FOLDER\n");
        return kUsage;
    }
    const std::filesystem::path library = std::filesystem::absolute(argv[1]);
    const auto argument = static_cast<std::int32_t>(std::atoi(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const Engine engine(library);
        if (engine.failure() != 0) return engine.failure();
        if (!workIn(argv[i])) return kNoFolder;
        std::printf("%d\n", static_cast<int>(engine.call(argument)));
        std::fflush(stdout);
    }
    return 0;
}
