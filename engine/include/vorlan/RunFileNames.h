// The names of an analysis's files, the same for the desktop program and the runner: beside
// the input data file (the document), under its name with the extension replaced, the report,
// the plot data and the run notes; and the run-control file, in the working folder, that
// names all four for the engine library. Header only.
#pragma once

#include <string>
#include <string_view>

namespace vorlan {

inline constexpr const char* kReportExtension = ".vro";
inline constexpr const char* kPlotExtension = ".vrp";
inline constexpr const char* kRunNotesExtension = ".vrr";
inline constexpr const char* kRunControlFileName = "names.dat";

// The text of the run-control file: five lines, each ended by CR LF: the version, the
// document, the report, the plot data and the run notes.
inline std::string runControlText(std::string_view version, std::string_view document,
                                  std::string_view report, std::string_view plot,
                                  std::string_view notes) {
    std::string text;
    for (const std::string_view line : {version, document, report, plot, notes}) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace vorlan
