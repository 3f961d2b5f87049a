#pragma once
// A whole file as bytes (line ends kept), and the file written from bytes.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vorlan::test_support {

// The file's text; empty when it cannot be read.
inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace vorlan::test_support
