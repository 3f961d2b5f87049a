/*
 * Hides the Windows and POSIX differences behind one set of calls: error texts, local time, the
 * program path, environment, terminal and file checks, a cross-process lock file and shared
 * libraries. FileLock writes its process id, host, purpose and a unique token to a temporary file,
 * then puts that file in place under the lock's name only if no lock exists. It clears locks whose
 * process has ended on this host. Library owns a loaded module from construction to destruction.
 */
#include "Portable.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <csignal>
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace vorlan::portable {

std::string errorText(int error) {
    char buffer[256] = {};
#ifdef _WIN32
    // Error 0 is reported as an unknown reason instead of the system's text for success.
    if (error == 0 || strerror_s(buffer, sizeof buffer, error) != 0) return "unknown reason";
    return buffer;
#elif defined(__GLIBC__) && defined(_GNU_SOURCE)
    // the GNU strerror_r returns its text, which need not be in the buffer
    const char* text = strerror_r(error, buffer, sizeof buffer);
    return error != 0 && text != nullptr ? text : "unknown reason";
#else
    // The POSIX strerror_r returns 0 on success and leaves its text in the buffer.
    if (error == 0 || strerror_r(error, buffer, sizeof buffer) != 0) return "unknown reason";
    return buffer;
#endif
}

bool localTime(std::time_t moment, std::tm& parts) {
#ifdef _WIN32
    // localtime_s takes its arguments in the reverse order and returns 0 on success, while
    // localtime_r returns null on failure.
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
        // A result that fills the whole buffer may have been cut off, so the buffer doubles and
        // the call repeats.
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(name.size() * 2);
    }
#else
    std::error_code error;
    // /proc/self/exe links to the running executable; when it cannot be read, the path is empty,
    // as on Windows.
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
    // Two sizes that both read and differ settle the answer; if either size fails to read,
    // equivalent decides.
    if (!firstError && !secondError && firstSize != secondSize) return false;
    std::error_code error;
    return std::filesystem::equivalent(first, second, error) && !error;
}

void binaryStandardStreams() {
#ifdef _WIN32
    // Binary mode stops \n from being written as \r\n on standard output and error.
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
        // CREATE_NEW never opens an existing file, and FILE_FLAG_DELETE_ON_CLOSE removes the probe
        // once its handle closes.
        const HANDLE file =
            CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                        FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return true;
        }
        // A name already in use moves on to the next attempt; any other failure means no file can
        // be made here.
        if (GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    return false;
#else
    // Making entries needs write permission, and reaching them needs search (X) permission.
    return access(folder.c_str(), W_OK | X_OK) == 0;
#endif
}

namespace {

std::string hostName() {
#ifdef _WIN32
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD length = sizeof name;
    if (!GetComputerNameA(name, &length)) return "localhost";
    return std::string(name, length);
#else
    char name[256] = {};
    // One byte is kept back so the name stays terminated even when it is cut short.
    if (gethostname(name, sizeof name - 1) != 0) return "localhost";
    return name;
#endif
}

// A process of this computer that no longer runs.
bool processGone(unsigned long id) {
#ifdef _WIN32
    const HANDLE process =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    // When the process cannot be opened, only an invalid id counts as gone; any other failure,
    // such as access denied, counts as still running.
    if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool ended = GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
    CloseHandle(process);
    return ended;
#else
    // Signal 0 only checks that the process exists; ESRCH means no such process, while EPERM means
    // it runs under another user.
    return kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH;
#endif
}

struct LockContent {
    unsigned long processId = 0;
    std::string host, purpose, token;
};

std::optional<LockContent> readLock(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    LockContent content;
    std::string id;
    // The id and host lines are required; purpose and token may be missing and then stay empty.
    if (!std::getline(file, id) || !std::getline(file, content.host)) return std::nullopt;
    std::getline(file, content.purpose);
    std::getline(file, content.token);
    char* end = nullptr;
    content.processId = std::strtoul(id.c_str(), &end, 10);
    // The id line must be a whole number and nothing else; "12x" makes the lock unreadable, and
    // acquire treats it as stale.
    if (end == id.c_str() || *end != '\0') return std::nullopt;
    return content;
}

// Puts `from` in place as `to` unless `to` exists; false with errno's value otherwise.
bool placeNew(const std::filesystem::path& from, const std::filesystem::path& to, int& error) {
#ifdef _WIN32
    if (MoveFileExW(from.c_str(), to.c_str(), 0)) return true;
    const DWORD code = GetLastError();
    // Windows codes are mapped to errno values so acquire can test for EEXIST on both systems.
    error = code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS ? EEXIST : EACCES;
    return false;
#else
    // link fails with EEXIST when the target exists, whereas rename would replace it.
    if (link(from.c_str(), to.c_str()) == 0) return true;
    error = errno;
    return false;
#endif
}

} // namespace

FileLock::Outcome FileLock::acquire(const std::string& purpose, std::string& holder) {
    // A second call while the lock is held reports success and writes nothing.
    if (held_) return Outcome::Taken;
    static std::atomic<unsigned> counter{0};
    // The process id, clock ticks and a per-process counter make each acquire's token and
    // temporary name distinct, even within one process.
    token_ = std::to_string(processId()) + "-" +
             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + "-" +
             std::to_string(++counter);
    // The content is written under a name of its own first, then put in place under the
    // lock's name, which fails when a lock is there: a lock that exists is always complete.
    std::filesystem::path temporary = path_;
    temporary += "." + token_ + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << processId() << "\n" << hostName() << "\n" << purpose << "\n" << token_ << "\n";
        file.close();
        if (file.fail()) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            holder = "the lock file " + path_.string() + " cannot be written";
            return Outcome::NotPossible;
        }
    }
    Outcome outcome = Outcome::NotPossible;
    // Removing a stale lock earns another try; if another process wins the race meanwhile, its
    // lock is read on the next round.
    for (int attempt = 0; attempt < 3; ++attempt) {
        int error = 0;
        if (placeNew(temporary, path_, error)) {
            held_ = true;
            outcome = Outcome::Taken;
            break;
        }
        if (error != EEXIST) {
            holder = errorText(error);
            break;
        }
        const auto content = readLock(path_);
        // A lock is treated as held by another unless it names this host and a nonzero process id
        // that has ended, so no lock from another host is ever judged stale.
        if (content && !(content->host == hostName() && content->processId > 0 &&
                         processGone(content->processId))) {
            holder = (content->purpose.empty() ? std::string("a document") : content->purpose) +
                     " (process " + std::to_string(content->processId) + " on " +
                     content->host + ")";
            outcome = Outcome::HeldByOther;
            break;
        }
        // stale: its process has ended, or the file is no complete lock
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    std::error_code ignored;
    // Once the lock is linked into place, its name still holds the content, so the temporary name
    // can go in every case.
    std::filesystem::remove(temporary, ignored);
    return outcome;
}

void FileLock::release() {
    if (!held_) return;
    held_ = false;
    // Only a lock that still carries this object's token is deleted; a lock cleared as stale and
    // then taken by another process stays.
    const auto content = readLock(path_);
    std::error_code ignored;
    if (content && content->token == token_) std::filesystem::remove(path_, ignored);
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
    // System message texts end with a line break, which is trimmed before the text is put in
    // parentheses.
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
    // The previous error mode is restored right away, so the change covers only this load.
    SetErrorMode(previous);
#else
    // RTLD_NOW resolves all symbols at load time, so a missing symbol shows up as a failure here;
    // RTLD_LOCAL keeps the symbols out of later lookups.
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
    // A library that failed to load gives null for every entry instead of calling the system with
    // a null handle.
    if (handle_ == nullptr) return nullptr;
#ifdef _WIN32
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
#else
    return dlsym(handle_, name);
#endif
}

} // namespace vorlan::portable
