// The pictures of a run: the runner hands the document and its plot data to vorlan-plots
// (a Qt program beside it; the engine side stays free of Qt) and lists what it drew.
#pragma once

#include <filesystem>
#include <ostream>

namespace vorlan::runner {

// Starts <programFolder>/vorlan-plots DOCUMENT PLOTFILE FOLDER, waits for it and writes
// "Graph:          <path>" to `out` for every picture it reports. Its complaints go to
// standard error as they come. True when it drew every picture.
bool drawRunPictures(const std::filesystem::path& programFolder,
                     const std::filesystem::path& document, const std::filesystem::path& plotFile,
                     const std::filesystem::path& folder, std::ostream& out, std::ostream& err);

} // namespace vorlan::runner
