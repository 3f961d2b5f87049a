#include "SafeFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vorlan::platform {
namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

// The file a name stands for: the target of a symbolic link (a link to a missing file
// names that file), else the name itself.
std::string fileToReplace(const std::string& path) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    if (char* resolved = realpath(path.c_str(), nullptr)) {
        std::string target(resolved);
        std::free(resolved);
        return target;
    }
    std::vector<char> target(PATH_MAX + 1, '\0');
    const ssize_t length = readlink(path.c_str(), target.data(), PATH_MAX);
    if (length <= 0) return path;
    std::string name(target.data(), static_cast<std::size_t>(length));
    if (name.front() == '/') return name;
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool writeAll(int descriptor, std::string_view bytes, int& error) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        if (written == 0) {
            error = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The permissions a new file gets: read and write for all, less the user's mask.
mode_t newFileMode() {
    const mode_t mask = umask(022);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

} // namespace

bool WriteFileWhole(const std::string& path, std::string_view bytes, std::string& reason) {
    reason.clear();
    if (path.empty()) {
        reason = systemReason(ENOENT);
        return false;
    }
    const std::string target = fileToReplace(path);
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        reason = systemReason(EISDIR);
        return false;
    }
    // A file the user may not write stays as it is, although its folder would allow a rename.
    if (exists && access(target.c_str(), W_OK) != 0) {
        reason = systemReason(errno);
        return false;
    }

    std::string temporary = folderOf(target) + "/." + baseOf(target) + ".XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        reason = systemReason(errno);
        return false;
    }
    int error = 0;
    bool ok = writeAll(descriptor, bytes, error);
    if (ok) {
        if (fchmod(descriptor, exists ? (old.st_mode & 07777) : newFileMode()) != 0) {
            // a folder that refuses permissions (a foreign file system) keeps its own
        }
        if (exists && (old.st_uid != geteuid() || old.st_gid != getegid()) &&
            fchown(descriptor, old.st_uid, old.st_gid) != 0) {
            // only the owner's group can be kept for an ordinary user; the content matters
        }
    }
    if (ok && fsync(descriptor) != 0) {
        error = errno;
        ok = false;
    }
    if (close(descriptor) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (ok && rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        unlink(temporary.c_str());
        reason = systemReason(error);
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int folder = open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

std::string FileWriteMessage(const std::string& path, const std::string& reason) {
    return "Cannot write file \"" + path + "\". " + reason;
}

} // namespace vorlan::platform
