/*
 * Derives installed file paths from the program folder through ../lib and ../share, normalised so
 * ".." parts are resolved.
 */
#include "InstalledFiles.h"

#include <filesystem>

namespace vorlan::app {

namespace fs = std::filesystem;

std::string EngineLibraryPath(const std::string& programFolder) {
    const fs::path beside = fs::path(programFolder) / kEngineLibraryName;
    const fs::path installed =
        fs::path(programFolder) / ".." / "lib" / "vorlan" / kEngineLibraryName;
    std::error_code error;
    // The library beside the program wins whenever it exists. An fs::exists that fails reports
    // false, so an unreadable location counts as absent.
    if (!fs::exists(beside, error) && fs::exists(installed, error))
        return installed.lexically_normal().string();
    return beside.string();
}

std::string ManualFile(const std::string& programFolder, Manual manual) {
    // For the program folder "/usr/bin" the user manual is
    // "/usr/share/doc/vorlan/user-manual/index.html" once normalised.
    const fs::path docs = fs::path(programFolder) / ".." / "share" / "doc" / "vorlan";
    const fs::path file = manual == Manual::User ? docs / "user-manual" / "index.html"
                                                 : docs / "technical-manual.html";
    return file.lexically_normal().string();
}

std::string MissingManualMessage(Manual manual, const std::string& path) {
    return std::string(manual == Manual::User ? "The User's Manual" : "The Technical Manual") +
           " was not found.\rIt is expected in " + path + ".";
}

} // namespace vorlan::app
