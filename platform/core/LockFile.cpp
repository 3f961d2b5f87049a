/*
 * Acquire writes pid, host, purpose and a fresh token as four lines to a temporary file, then
 * hard-links it to the lock path, removing stale locks and retrying. Release deletes the lock file
 * only while it still carries this object's token. readContent parses that layout for ReadOwner,
 * Acquire and Release.
 */
#include "LockFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace vorlan::platform {
namespace {

struct LockContent {
    LockOwner owner;
    std::string token;
};

std::optional<LockContent> readContent(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    LockContent content;
    std::string pid;
    // The pid and host lines are required. Purpose and token may be missing and then stay empty. A
    // pid that is not a number makes the file unreadable as a lock.
    if (!std::getline(file, pid) || !std::getline(file, content.owner.host)) return std::nullopt;
    std::getline(file, content.owner.purpose);
    std::getline(file, content.token);
    try {
        content.owner.processId = std::stol(pid);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return content;
}

// The holder is known to be gone: a process of this computer that no longer runs.
bool holderGone(const LockOwner& owner) {
    // A lock from another computer, or one without a positive pid, is never judged gone, because
    // its process cannot be probed from here.
    if (owner.host != LockFile::HostName() || owner.processId <= 0) return false;
    // Signal 0 only tests whether the process exists. EPERM means it exists under another user, so
    // only ESRCH counts as gone.
    return kill(static_cast<pid_t>(owner.processId), 0) != 0 && errno == ESRCH;
}

std::string newToken() {
    static std::atomic<unsigned> counter{0};
    std::ostringstream token;
    // Pid, clock ticks and a per-process counter together keep two locks of the same process
    // apart.
    token << getpid() << '-' << std::chrono::steady_clock::now().time_since_epoch().count() << '-'
          << ++counter;
    return token.str();
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

std::string LockFile::HostName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return "localhost";
    return name;
}

std::optional<LockOwner> LockFile::ReadOwner(const std::string& path) {
    const auto content = readContent(path);
    if (!content) return std::nullopt;
    return content->owner;
}

LockFile::Outcome LockFile::Acquire(const std::string& purpose, LockOwner* other,
                                    std::string* reason) {
    if (held_) return Outcome::Taken;
    token_ = newToken();
    const std::string text =
        std::to_string(getpid()) + "\n" + HostName() + "\n" + purpose + "\n" + token_ + "\n";
    // The content is written first under a name of its own, then linked to the lock's name:
    // the link fails when a lock exists, and a lock that exists is always complete.
    std::string temporary = folderOf(path_) + "/.vorlan-lock-XXXXXX";
    // The temporary file is placed in the lock's own folder because a hard link cannot cross file
    // systems.
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        if (reason) *reason = std::strerror(errno);
        return Outcome::NotPossible;
    }
    const bool written =
        write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(descriptor);
    if (!written) {
        unlink(temporary.c_str());
        if (reason) *reason = "the lock file could not be written";
        return Outcome::NotPossible;
    }
    Outcome outcome = Outcome::NotPossible;
    // Three attempts bound the loop when stale locks keep being removed and another process links
    // its own file first.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (link(temporary.c_str(), path_.c_str()) == 0) {
            held_ = true;
            outcome = Outcome::Taken;
            break;
        }
        if (errno != EEXIST) {
            if (reason) *reason = std::strerror(errno);
            break;
        }
        const auto content = readContent(path_);
        if (content && !holderGone(content->owner)) {
            if (other) *other = content->owner;
            outcome = Outcome::HeldByOther;
            break;
        }
        // Stale: its process has ended, or the file is no lock of ours (our locks are
        // always complete).
        unlink(path_.c_str());
    }
    // The temporary name is removed in every outcome; on success the lock path remains as the
    // file's other link.
    unlink(temporary.c_str());
    return outcome;
}

void LockFile::Release() {
    if (!held_) return;
    held_ = false;
    const auto content = readContent(path_);
    // The token check stops this object from deleting a lock that another process took over after
    // ours was judged stale.
    if (content && content->token == token_) unlink(path_.c_str());
}

} // namespace vorlan::platform
