/*
 * Derives the names of a run's files from the document's name by swapping the extension of its
 * last path component, and builds the run-control text from those names. Only '/' counts as a path
 * separator.
 */
#include "app/RunFiles.h"

namespace vorlan::app {

std::string ReplaceExtension(const std::string& fileName, const std::string& extension) {
    const auto slash = fileName.find_last_of('/');
    const auto nameStart = slash == std::string::npos ? 0 : slash + 1;
    const auto dot = fileName.rfind('.');
    // A dot inside a folder name, as in "/a.b/pier", lies before nameStart and is no extension, so
    // the extension is appended instead.
    if (dot == std::string::npos || dot < nameStart) return fileName + extension;
    return fileName.substr(0, dot) + extension;
}

std::string RunControlText(const std::string& document) {
    return runControlText(kProgramVersion, document, ReportFileName(document),
                          PlotFileName(document), RunNotesFileName(document));
}

std::string FolderOf(const std::string& fileName) {
    const auto slash = fileName.find_last_of('/');
    if (slash == std::string::npos) return {};
    // A name in the root folder, such as "/pier.dat", gives "/" rather than an empty folder.
    return slash == 0 ? std::string("/") : fileName.substr(0, slash);
}

} // namespace vorlan::app
