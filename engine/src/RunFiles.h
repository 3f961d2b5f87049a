// The run-control file names.dat and the names of a run's files.
//
// names.dat holds, one per line: the version text (its first 12 characters are used),
// then the input data file, the output report, the plot data file and the run notes.
// File names are taken whole with trailing blanks removed, so blanks inside a path stay.
// When one of lines 2 to 5 is missing, the names of the input, report and plot files are
// asked for on the console instead; the run notes name then stays empty.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace vorlan::engine {

inline constexpr size_t kVersionTextLength = 12;

struct RunFileNames {
    std::string version; // at most 12 characters
    std::string input;
    std::string report;
    std::string plot;
    std::string notes;
};

// Reads names.dat from `in`. Returns nothing when line 1 cannot be read (a missing or empty
// file). `console` and `consoleInput` serve the prompts of the console fallback.
std::optional<RunFileNames> readNamesFile(std::istream& in, std::ostream& console,
                                          std::istream& consoleInput);

// The four parts of a file name as the Windows path splitter gives them: the drive (a letter
// and a colon, "C:", within the splitter's 3 characters), the directory with its leading and
// trailing separator, the base name and the extension with its dot (at most 5 characters: a longer
// one is cut to 5). Nothing else is cut. Both "\" and "/" separate folders; a name in the Windows
// form (with a drive or a backslash) shows every separator of its directory as a backslash, so
// C:/jobs/p4.vrd gives "\jobs\", while a Linux name (/home/e/jobs/pier4.vrd) keeps its slashes.
inline constexpr size_t kExtensionLength = 5;

struct PathParts {
    std::string drive;     // "C:" or empty
    std::string directory; // with its leading and trailing separator, "\jobs\"
    std::string baseName;  // "pier4"
    std::string extension; // with its dot, ".vrd", or empty
};

PathParts splitPath(const std::string& path);

} // namespace vorlan::engine
