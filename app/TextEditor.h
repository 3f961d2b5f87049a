#pragma once
// The files of a run opened in the user's text editor.
#include <functional>
#include <string>

namespace vorlan::platform {
class DesktopService;
class MessageService;
} // namespace vorlan::platform

namespace vorlan::app {

inline constexpr const char* kEditorErrorMessage =
    "An error occurred in running the Word Processor";

// The message when the editor could not be started: the file, and the "Word Processor"
// setting that names the editor (or that none is set and the desktop's program failed).
std::string EditorFailedMessage(const std::string& editorPath, const std::string& file);

// What the message offers besides OK: the file shown inside the program.
struct ShowInside {
    std::string choice;          // the button's words: "Show Report Window"
    std::function<void()> show;  // none: the message offers only OK
};

// Starts the editor with the file as its one argument, without waiting for it; an empty
// editor path opens the file with the desktop's program for it. When nothing could be
// started the message of EditorFailedMessage is shown, offering `inside` when it is set.
// Returns whether something was started.
bool OpenInTextEditor(const std::string& editorPath, const std::string& file,
                      platform::DesktopService& desktop, platform::MessageService& messages,
                      const ShowInside& inside = {});

} // namespace vorlan::app
