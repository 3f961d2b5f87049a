#pragma once
// The files of one analysis: the input data file (the document), the report (.vro), the plot
// data (.vrp) and the run notes (.vrr) beside it, and the run-control file names.dat that
// names them for the engine; the names themselves are the engine's (vorlan/RunFileNames.h),
// which the runner uses too.
#include "VorlanVersion.h"
#include "vorlan/RunFileNames.h"

#include <string>

namespace vorlan::app {

inline constexpr const char* kProgramVersion = VORLAN_VERSION;
using vorlan::kRunControlFileName;
using vorlan::kRunLockName;

// The name with the extension of its last path component replaced (or appended when it has
// none): ReplaceExtension("/a.b/pier", ".vro") is "/a.b/pier.vro".
std::string ReplaceExtension(const std::string& fileName, const std::string& extension);

inline std::string ReportFileName(const std::string& document) {
    return ReplaceExtension(document, kReportExtension);
}
inline std::string PlotFileName(const std::string& document) {
    return ReplaceExtension(document, kPlotExtension);
}
inline std::string RunNotesFileName(const std::string& document) {
    return ReplaceExtension(document, kRunNotesExtension);
}

// The five lines of names.dat, each ended by CR LF: the version, the document, the report,
// the plot data and the run notes.
std::string RunControlText(const std::string& document);

// The folder part of a name ("" when it has none).
std::string FolderOf(const std::string& fileName);

} // namespace vorlan::app
