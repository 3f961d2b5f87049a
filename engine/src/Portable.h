// The few things the engine, its runner and its tests need from the operating system, with
// a Windows branch beside the POSIX one: the words of a C library error, the local time,
// the running program's own file and process number, an environment setting, whether
// standard error is a terminal, a lock held by a file, and a library loaded by path with an
// entry looked up by name.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>

// The engine's entry has the standard Windows calling convention (the callee removes its
// argument); x86-64 and other systems have one convention only.
#if defined(_WIN32) && !defined(_WIN64)
#define VORLAN_STDCALL __stdcall
#else
#define VORLAN_STDCALL
#endif

namespace vorlan::portable {

// The engine's entry, IVORLAN or _IVORLAN, as a host calls it.
using EngineEntry = std::int32_t(VORLAN_STDCALL*)(std::int32_t);

// The C library's words for an errno value ("No such file or directory").
std::string errorText(int error);

// The broken-down local time of `moment`; false when the system cannot give it.
bool localTime(std::time_t moment, std::tm& parts);

// The file of the running program; empty when the system does not say.
std::filesystem::path programFile();

// Sets an environment variable of this process (seen by libraries it loads).
void setEnvironment(const char* name, const char* value);

bool standardErrorIsTerminal();

// Standard output and error written byte for byte (Windows would turn every line end into
// CR LF); nothing to do elsewhere.
void binaryStandardStreams();

// Whether two names denote one existing file. Files of different sizes are told apart
// without opening them: on Windows the full comparison opens both and asks for their volume,
// which under Wine is a round trip to another process, several per run.
bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second);

// This process's number, to tell its temporary files from another copy's.
unsigned long processId();

// A folder in which this process may create files.
bool folderIsWritable(const std::filesystem::path& folder);

// A lock held by a file, as the desktop program takes the run lock of a folder: made whole
// in one step (another process finds it complete or not at all), holding the process
// number, the computer, what it is held for and a token, one a line, and removed when
// released. A lock whose process no longer runs on this computer is stale and taken over
// (a program that was killed leaves its lock behind).
class FileLock {
public:
    explicit FileLock(std::filesystem::path path) : path_(std::move(path)) {}
    ~FileLock() { release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    enum class Outcome {
        Taken,       // held by this object now
        HeldByOther, // `holder` says by whom: "pier5.vrd (process 4711 on host)"
        NotPossible, // the folder takes no file; `holder` says why
    };
    Outcome acquire(const std::string& purpose, std::string& holder);
    // Removes the lock file when this object holds it and it is still this one's.
    void release();

private:
    std::filesystem::path path_;
    std::string token_;
    bool held_ = false;
};

// A shared library (a .so, or a Windows DLL) loaded by path and unloaded by the destructor.
class Library {
public:
    explicit Library(const std::filesystem::path& path);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    // The system's words for a load that failed.
    const std::string& error() const { return error_; }
    // The address of an exported entry, or null.
    void* entry(const char* name) const;

private:
    void* handle_ = nullptr;
    std::string error_;
};

// The file name of the engine library on this system.
inline constexpr const char* kEngineLibraryName =
#ifdef _WIN32
    "Vorlan2012_DLL.dll";
#else
    "Vorlan2012_DLL.so";
#endif

} // namespace vorlan::portable
