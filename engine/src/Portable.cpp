#include "Portable.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace vorlan::portable {

std::string errorText(int error) {
    char buffer[256] = {};
#ifdef _WIN32
    if (error == 0 || strerror_s(buffer, sizeof buffer, error) != 0) return "unknown reason";
    return buffer;
#elif defined(__GLIBC__) && defined(_GNU_SOURCE)
    // the GNU strerror_r returns its text, which need not be in the buffer
    const char* text = strerror_r(error, buffer, sizeof buffer);
    return error != 0 && text != nullptr ? text : "unknown reason";
#else
    if (error == 0 || strerror_r(error, buffer, sizeof buffer) != 0) return "unknown reason";
    return buffer;
#endif
}

bool localTime(std::time_t moment, std::tm& parts) {
#ifdef _WIN32
    return localtime_s(&parts, &moment) == 0;
#else
    return localtime_r(&moment, &parts) != nullptr;
#endif
}

std::filesystem::path programFile() {
#ifdef _WIN32
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return {};
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(name.size() * 2);
    }
#else
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self;
#endif
}

void setEnvironment(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value);
#else
    setenv(name, value, 1);
#endif
}

bool standardErrorIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) == 1;
#endif
}

bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second) {
    std::error_code firstError, secondError;
    const std::uintmax_t firstSize = std::filesystem::file_size(first, firstError);
    const std::uintmax_t secondSize = std::filesystem::file_size(second, secondError);
    if (!firstError && !secondError && firstSize != secondSize) return false;
    std::error_code error;
    return std::filesystem::equivalent(first, second, error) && !error;
}

void binaryStandardStreams() {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

unsigned long processId() {
#ifdef _WIN32
    return static_cast<unsigned long>(GetCurrentProcessId());
#else
    return static_cast<unsigned long>(getpid());
#endif
}

bool folderIsWritable(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return false;
#ifdef _WIN32
    // Windows keeps no write bit on folders: the answer is whether a file can be made there.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path probe =
            folder / ("vorlan-probe-" + std::to_string(GetCurrentProcessId()) + "-" +
                      std::to_string(attempt) + ".tmp");
        const HANDLE file =
            CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                        FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    return false;
#else
    return access(folder.c_str(), W_OK | X_OK) == 0;
#endif
}

namespace {

#ifdef _WIN32
std::string lastErrorText() {
    const DWORD code = GetLastError();
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string words = length > 0 && text != nullptr ? std::string(text, length) : std::string();
    if (text != nullptr) LocalFree(text);
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == ' '))
        words.pop_back();
    return "error " + std::to_string(code) + (words.empty() ? "" : " (" + words + ")");
}
#endif

} // namespace

Library::Library(const std::filesystem::path& path) {
#ifdef _WIN32
    // No "cannot find library" dialog box for the user: a failure is told in words.
    const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    handle_ = LoadLibraryW(path.c_str());
    if (handle_ == nullptr) error_ = lastErrorText();
    SetErrorMode(previous);
#else
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* text = dlerror();
        error_ = text != nullptr ? text : "unknown reason";
    }
#endif
}

Library::~Library() {
    if (handle_ == nullptr) return;
#ifdef _WIN32
    FreeLibrary(static_cast<HMODULE>(handle_));
#else
    dlclose(handle_);
#endif
}

void* Library::entry(const char* name) const {
    if (handle_ == nullptr) return nullptr;
#ifdef _WIN32
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
#else
    return dlsym(handle_, name);
#endif
}

} // namespace vorlan::portable
