/*
 * Starts the user's editor on a run file, or the desktop's own program when no editor is set. A
 * failure is explained in a message that can offer to show the file inside the program instead.
 */
#include "TextEditor.h"

#include "DesktopService.h"
#include "MessageService.h"
#include "ProgramSettings.h"

namespace vorlan::app {

std::string EditorFailedMessage(const std::string& editorPath, const std::string& file) {
    // The message's parts are separated by "\r". The second part says whether no editor was set or
    // whether the named editor could not be started.
    std::string message = std::string(kEditorErrorMessage) + " for " + file + ".\r";
    if (editorPath.empty())
        message += std::string("No editor is set in the \"") + kEditorSetting +
                   "\" setting (Data > Control Options > Text Editor), and the desktop has "
                   "no program that opens the file.";
    else
        message += std::string("The \"") + kEditorSetting + "\" setting (Data > Control "
                   "Options > Text Editor) names " + editorPath + ", which could not be started.";
    return message;
}

bool OpenInTextEditor(const std::string& editorPath, const std::string& file,
                      platform::DesktopService& desktop, platform::MessageService& messages,
                      const ShowInside& inside) {
    const bool started =
        editorPath.empty() ? desktop.OpenFile(file) : desktop.StartProgram(editorPath, {file});
    if (started) return true;
    const std::string message = EditorFailedMessage(editorPath, file);
    if (inside.show) {
        // The inside choice is listed first, so a result of 0 means the user picked it rather than
        // OK.
        if (messages.AskChoice(message, {inside.choice, "OK"}) == 0) inside.show();
    } else {
        messages.ShowInformation(message);
    }
    return false;
}

} // namespace vorlan::app
