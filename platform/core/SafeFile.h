#pragma once
// Files written whole or not at all: the bytes go to a new file in the same folder, are
// flushed to the disk and then take the old file's place by a rename, so a program killed
// in the middle, a full disk or a failing write leaves the old file as it was.
#include <string>
#include <string_view>

namespace vorlan::platform {

// Writes `bytes` as the whole content of `path`. An existing file keeps its permissions
// (and owner, where allowed); a file that may not be written (read-only) is refused as the
// system would refuse it, and a symbolic link keeps pointing at the file it names, which is
// the one replaced. Returns whether it was written; `reason` then holds the system's reason
// ("No space left on device"). Nothing of the new content is left behind on failure.
bool WriteFileWhole(const std::string& path, std::string_view bytes, std::string& reason);

// The message of a failed write: "Cannot write file "<path>". <reason>".
std::string FileWriteMessage(const std::string& path, const std::string& reason);

} // namespace vorlan::platform
