#pragma once
// A full disk on demand (Linux): a child process mounts a small tmpfs over a test's scratch
// folder in a mount namespace of its own (with a user namespace for an ordinary user) and
// fills it, so that a test sees what a write that runs out of room leaves behind. Systems
// that allow no such namespace make the child exit with kCannotMount; the test is skipped.
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/types.h>
#include <unistd.h>

namespace vorlan::test_support {

// The exit status of a child that could not mount the file system (the test is skipped).
inline constexpr int kCannotMount = 77;

inline bool writeProcFile(const char* path, const std::string& text) {
    const int file = open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool written = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(file);
    return written;
}

// A mount namespace of this process's own (with a user namespace for an ordinary user) and
// a tmpfs of `size` on `folder`.
inline bool mountSmallFileSystem(const std::string& folder, const char* size) {
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (uid == 0) {
        if (unshare(CLONE_NEWNS) != 0) return false;
    } else {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        writeProcFile("/proc/self/setgroups", "deny");
        if (!writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
}

// Fills the file system until a write fails for want of room.
inline void fillUp(const std::string& path) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string block(512, 'f');
    while (write(file, block.data(), block.size()) > 0) {
    }
    close(file);
}

} // namespace vorlan::test_support
