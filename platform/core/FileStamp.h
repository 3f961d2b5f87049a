#pragma once
// What a program remembers of a file it read or wrote, to tell later whether another
// program changed it since: its size, modification time and a checksum of its bytes (a
// change within the file system's time resolution that keeps the size is still seen).
#include <cstdint>
#include <string>

namespace vorlan::platform {

struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::uint64_t checksum = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file as it is now (`exists` false when it cannot be read).
FileStamp StampOfFile(const std::string& path);

} // namespace vorlan::platform
