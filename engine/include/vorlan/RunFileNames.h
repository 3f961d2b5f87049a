// The names of an analysis's files, the same for the desktop program and the runner: beside
// the input data file (the document), under its name with the extension replaced, the report,
// the plot data and the run notes; and the run-control file, in the working folder, that
// names all four for the engine library, with the lock of a folder's run. Header only.
#pragma once

#include <string>
#include <string_view>

namespace vorlan {

inline constexpr const char* kReportExtension = ".vro";
inline constexpr const char* kPlotExtension = ".vrp";
inline constexpr const char* kRunNotesExtension = ".vrr";
inline constexpr const char* kRunControlFileName = "names.dat";
// The run lock of a folder: names.dat and TZDATA.DAT belong to the folder, so one run at a
// time works in it, whichever program makes it and whichever document it is for. The file
// holds the holder's process number, its computer, the document and a token, one a line.
inline constexpr const char* kRunLockName = ".vorlan-run.lock";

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
