#include "DynamicLibrary.h"

#include <dlfcn.h>

namespace vorlan::platform {

TDynamicLibrary::~TDynamicLibrary() {
    Close();
}

void TDynamicLibrary::SetFileName(const std::string& fileName) {
    Close();
    fileName_ = fileName;
}

void TDynamicLibrary::Open() {
    if (IsOpen()) return;
    lastError_.clear();
    if (fileName_.empty()) { // dlopen would hand back the program itself
        lastError_ = "no library file name";
        return;
    }
    // The engine keeps its state in static storage; binding every symbol now and keeping
    // them local means a second library of the same names cannot interfere.
    handle_ = dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* reason = dlerror();
        lastError_ = reason != nullptr ? reason : "the library could not be loaded";
    }
}

void* TDynamicLibrary::ProcAddress(const std::string& name) const {
    if (!IsOpen()) throw EDLLNotOpenError();
    dlerror();
    return dlsym(handle_, name.c_str());
}

void TDynamicLibrary::Close() {
    if (handle_ == nullptr) return;
    dlclose(handle_);
    handle_ = nullptr;
}

} // namespace vorlan::platform
