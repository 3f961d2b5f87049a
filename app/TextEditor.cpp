#include "TextEditor.h"

#include "DesktopService.h"
#include "MessageService.h"

namespace vorlan::app {

bool OpenInTextEditor(const std::string& editorPath, const std::string& file,
                      platform::DesktopService& desktop, platform::MessageService& messages) {
    const bool started =
        editorPath.empty() ? desktop.OpenFile(file) : desktop.StartProgram(editorPath, {file});
    if (!started) messages.ShowInformation(kEditorErrorMessage);
    return started;
}

} // namespace vorlan::app
