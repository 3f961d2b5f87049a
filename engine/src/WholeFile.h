// An output file written whole or not at all: the text goes to a temporary file beside the
// named one, which replaces it only when every byte was written and flushed. A run that is
// killed, or a disk that fills, leaves the previous file as it was (and at worst a
// temporary "<name>.<process>-<n>.tmp" beside it), never one cut in the middle.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace vorlan::engine {

class WholeFile {
public:
    WholeFile() = default;
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;
    // Removes a temporary that was never committed.
    ~WholeFile();

    // Makes ready to replace `path`: false, with the reason, when the file could not be
    // replaced (an empty name, a folder, a read-only file, a folder that is missing or
    // cannot be written). A writable file in a folder where no new file can be made is
    // written in place, as the only way left.
    bool open(const std::filesystem::path& path, std::string& reason);
    bool isOpen() const { return file_.is_open(); }
    std::ofstream& stream() { return file_; }
    // Writes a text, keeping the system's reason when the write fails.
    void write(const std::string& text);

    // Flushes and closes, then puts the file in place. False, with the reason, when a write
    // failed (the previous file is then untouched and the temporary removed).
    bool commit(std::string& reason);

private:
    // Opens the named file itself, emptied: 0, or the system's error number.
    int openInPlace();

    std::filesystem::path target_;
    std::filesystem::path temporary_; // empty when writing in place
    std::ofstream file_;
    int writeError_ = 0; // the errno of the first write that failed
};

} // namespace vorlan::engine
