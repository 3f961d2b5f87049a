#pragma once
// The files of a run opened in the user's text editor.
#include <string>

namespace vorlan::platform {
class DesktopService;
class MessageService;
} // namespace vorlan::platform

namespace vorlan::app {

inline constexpr const char* kEditorErrorMessage =
    "An error occurred in running the Word Processor";

// Starts the editor with the file as its one argument, without waiting for it; an empty
// editor path opens the file with the desktop's program for it. When nothing could be
// started "An error occurred in running the Word Processor" is shown. Returns whether
// something was started.
bool OpenInTextEditor(const std::string& editorPath, const std::string& file,
                      platform::DesktopService& desktop, platform::MessageService& messages);

} // namespace vorlan::app
