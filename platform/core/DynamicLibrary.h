#pragma once
// A shared library loaded by path at run time (dlopen/dlsym/dlclose). The front-end binds the
// engine through it for each run and releases it afterwards.
#include <stdexcept>
#include <string>

namespace vorlan::platform {

// The failures of a dynamic library, caught as a whole by the run.
class EDLLError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The library was found but its initialisation failed.
class EInitError : public EDLLError {
public:
    EInitError() : EDLLError("Library failed to properly initialize") {}
};
// A library it needs could not be located.
class EFileNotFoundError : public EDLLError {
public:
    EFileNotFoundError() : EDLLError("Library could not be located") {}
};
// A procedure was asked of a library that is not open.
class EDLLNotOpenError : public EDLLError {
public:
    EDLLNotOpenError() : EDLLError("Library is not open") {}
};

class TDynamicLibrary {
public:
    TDynamicLibrary() = default;
    ~TDynamicLibrary();
    TDynamicLibrary(const TDynamicLibrary&) = delete;
    TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

    const std::string& FileName() const { return fileName_; }
    // Closes an open library first, then keeps the new path.
    void SetFileName(const std::string& fileName);

    bool IsOpen() const { return handle_ != nullptr; }
    // Loads the library; nothing when it is open already. Any loading failure (a missing
    // file, a file that is no library, a missing dependency, a failed initialisation)
    // leaves it not open without raising; the reason is kept in LastError().
    void Open();
    // The address of an exported procedure, or null when the library has none of that
    // name. Raises EDLLNotOpenError when the library is not open.
    void* ProcAddress(const std::string& name) const;
    // Unloads the library when it is open.
    void Close();

    // What the loader said about the last failed Open (empty after a successful one).
    const std::string& LastError() const { return lastError_; }

private:
    std::string fileName_;
    std::string lastError_;
    void* handle_ = nullptr;
};

} // namespace vorlan::platform
