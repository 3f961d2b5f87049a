#pragma once
// Where the program finds what is installed with it. Programs live in <prefix>/bin, the
// engine library in the program's own folder or in <prefix>/lib/vorlan, the manuals in
// <prefix>/share/doc/vorlan; the build tree has the same layout.
#include <optional>
#include <string>

namespace vorlan::app {

inline constexpr const char* kEngineLibraryName = "Vorlan2012_DLL.so";

// The engine library beside the program, else in ../lib/vorlan; when neither exists, the one
// beside the program (whose loading then fails and is reported).
std::string EngineLibraryPath(const std::string& programFolder);

enum class Manual { User, Technical };

// The manual's file name below <program folder>/../share/doc/vorlan.
std::string ManualFile(const std::string& programFolder, Manual manual);

// "The user's manual ... was not found." and the like.
std::string MissingManualMessage(Manual manual, const std::string& path);

} // namespace vorlan::app
