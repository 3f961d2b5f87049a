#pragma once
// The main window's caption: the program's name and the document's short display name.
#include "VorlanVersion.h"

#include <string>

namespace vorlan::app {

inline constexpr const char* kCaptionPrefix = "Vorlan " VORLAN_VERSION " - ";
inline constexpr const char* kDocumentExtension = "vrd";

// The name a document is shown by: its file-name part (after the last "\", "/" or ":"),
// without everything from its first "." when its extension is ".vrd" in any case, and with
// its first character in upper case when the file-name part is longer than one character. So
// "c:\jobs\pier 4.vrd" is "Pier 4", "a.b.vrd" is "A" and "x" stays "x".
std::string DocumentDisplayName(const std::string& fileName,
                                const std::string& defaultExtension = kDocumentExtension);

// "Vorlan 2012.7.7 - " and the display name.
std::string MainWindowCaption(const std::string& fileName);

} // namespace vorlan::app
