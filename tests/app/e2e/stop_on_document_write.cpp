// Loaded into the desktop program by the end-to-end test (LD_PRELOAD): the first write into
// a document file (a name holding ".vrd") in the folder named by VORLAN_STOP_IN stops the
// process before the bytes go out, so the test can kill it in the middle of a save. Whatever
// the save did before that moment (truncating the document, or making a file of its own)
// is what a killed program leaves behind.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

bool intoDocument(int descriptor) {
    const char* folder = std::getenv("VORLAN_STOP_IN");
    if (folder == nullptr || *folder == '\0') return false;
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(link.c_str(), path, sizeof path - 1);
    if (length <= 0) return false;
    path[length] = '\0';
    const std::string name(path);
    const std::string prefix = std::string(folder) + "/";
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string base = name.substr(prefix.size());
    return base.find(".vrd") != std::string::npos && base.find(".lock") == std::string::npos;
}

void stopHere() {
    raise(SIGSTOP);
}

} // namespace

extern "C" ssize_t write(int descriptor, const void* data, size_t size) {
    using Write = ssize_t (*)(int, const void*, size_t);
    static const auto next = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    if (intoDocument(descriptor)) stopHere();
    return next(descriptor, data, size);
}

extern "C" size_t fwrite(const void* data, size_t size, size_t count, FILE* stream) {
    using Fwrite = size_t (*)(const void*, size_t, size_t, FILE*);
    static const auto next = reinterpret_cast<Fwrite>(dlsym(RTLD_NEXT, "fwrite"));
    if (intoDocument(fileno(stream))) stopHere();
    return next(data, size, count, stream);
}
