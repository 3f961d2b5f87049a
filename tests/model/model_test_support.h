// Small helpers shared by the document tests: a temporary folder and whole-file text
// (tests/support), lines with CR LF.
#pragma once

#include "FileText.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <initializer_list>
#include <string>

namespace vorlan::model::testing {

namespace fs = std::filesystem;

using test_support::fileText;
using test_support::writeText;

// Lines joined with CR LF, each line ended.
inline std::string crlfLines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

using test_support::TemporaryFolder;

} // namespace vorlan::model::testing
