/*
 * Builds a FileStamp from stat data and a hash of every byte of the file. A path that is missing,
 * is not a regular file, or cannot be opened returns the default stamp, with exists false.
 */
#include "FileStamp.h"

#include <fstream>
#include <sys/stat.h>

namespace vorlan::platform {

FileStamp StampOfFile(const std::string& path) {
    FileStamp stamp;
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return stamp;
    std::ifstream file(path, std::ios::binary);
    if (!file) return stamp;
    stamp.exists = true;
    stamp.size = static_cast<std::uintmax_t>(status.st_size);
    stamp.modifiedNanoseconds =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    // FNV-1a over the bytes: documents are small, and any edit changes it.
    std::uint64_t hash = 14695981039346656037ULL;
    char buffer[8192];
    // Also covers the last short read: read reports failure but gcount still holds the tail bytes,
    // which are hashed before the break.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        for (std::streamsize i = 0; i < file.gcount(); ++i) {
            hash ^= static_cast<unsigned char>(buffer[i]);
            hash *= 1099511628211ULL;
        }
        if (!file) break;
    }
    stamp.checksum = hash;
    return stamp;
}

} // namespace vorlan::platform
