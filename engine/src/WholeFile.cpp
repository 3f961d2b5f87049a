#include "WholeFile.h"

#include "Portable.h"

#include <atomic>
#include <cerrno>

namespace vorlan::engine {

namespace fs = std::filesystem;

namespace {

// Temporary names differ between processes (the process number) and between the threads
// of one process that write files of the same name at once (the counter).
fs::path temporaryBeside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    fs::path name = target;
    name += "." + std::to_string(portable::processId()) + "-" + std::to_string(++counter) + ".tmp";
    return name;
}

// Whether an existing file may be written, without changing it. A file without any write
// permission (on Windows: read-only) is kept as it is, even for a user who could write it
// anyway: it was made read-only to protect it.
bool existingFileIsWritable(const fs::path& path, const fs::file_status& status,
                            std::string& reason) {
    constexpr fs::perms kWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & kWrite) == fs::perms::none) {
        reason = portable::errorText(EACCES);
        return false;
    }
    errno = 0;
    std::fstream probe(path, std::ios::binary | std::ios::in | std::ios::out);
    if (probe.is_open()) return true;
    reason = portable::errorText(errno != 0 ? errno : EACCES);
    return false;
}

} // namespace

WholeFile::~WholeFile() {
    if (file_.is_open()) file_.close();
    if (!temporary_.empty()) {
        std::error_code ignored;
        fs::remove(temporary_, ignored);
    }
}

bool WholeFile::open(const fs::path& path, std::string& reason) {
    if (path.empty()) {
        reason = "no file name was given";
        return false;
    }
    std::error_code error;
    target_ = path;
    // A link is followed, so that the file it names is replaced and the link stays.
    if (fs::is_symlink(path, error)) {
        const fs::path linked = fs::weakly_canonical(path, error);
        if (!error) target_ = linked;
    }
    const fs::file_status status = fs::status(target_, error);
    const bool exists = fs::exists(status);
    if (fs::is_directory(status)) {
        reason = portable::errorText(EISDIR);
        return false;
    }
    if (exists && !existingFileIsWritable(target_, status, reason)) return false;
    if (exists && !fs::is_regular_file(status)) {
        // a device or a pipe (/dev/null, a FIFO a program reads) is written, never replaced
        const int openError = openInPlace();
        if (openError == 0) return true;
        reason = portable::errorText(openError);
        return false;
    }

    temporary_ = temporaryBeside(target_);
    errno = 0;
    file_.open(temporary_, std::ios::binary | std::ios::trunc);
    if (file_.is_open()) {
        // the new file keeps the permissions of the one it replaces
        if (exists) fs::permissions(temporary_, status.permissions(), error);
        return true;
    }
    int openError = errno;
    temporary_.clear();
    if (exists || openError == ENAMETOOLONG) {
        // no new file can be made in the folder (or the temporary name is one too long for
        // the file system), but the file itself may be written
        const int inPlaceError = openInPlace();
        if (inPlaceError == 0) return true;
        if (!exists) openError = inPlaceError;
    }
    reason = portable::errorText(openError != 0 ? openError : EACCES);
    return false;
}

int WholeFile::openInPlace() {
    errno = 0;
    file_.open(target_, std::ios::binary | std::ios::trunc);
    if (file_.is_open()) return 0;
    return errno != 0 ? errno : EACCES;
}

void WholeFile::write(const std::string& text) {
    errno = 0;
    file_.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file_ && writeError_ == 0) writeError_ = errno;
}

bool WholeFile::commit(std::string& reason) {
    if (!file_.is_open()) {
        reason = "the file was not opened";
        return false;
    }
    errno = 0;
    file_.flush();
    file_.close();
    if (file_.fail()) {
        // the system's words when it gave them ("No space left on device")
        const int error = writeError_ != 0 ? writeError_ : errno;
        reason = error != 0 ? portable::errorText(error) : "writing failed";
        if (!temporary_.empty()) {
            std::error_code ignored;
            fs::remove(temporary_, ignored);
            temporary_.clear();
        }
        return false;
    }
    if (temporary_.empty()) return true;
    std::error_code error;
    fs::rename(temporary_, target_, error);
    if (error) {
        reason = error.message();
        fs::remove(temporary_, error);
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    return true;
}

} // namespace vorlan::engine
