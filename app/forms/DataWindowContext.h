#pragma once
// What the data-entry windows and the elevation view need from the main window: the document
// commands, the message boxes and the text editor setting. Which windows are open is the main
// window's DataWindowRegistry's business.
#include "DataWindowRegistry.h"

#include <functional>
#include <optional>
#include <string>

namespace vorlan::model {
class DocumentCommands;
}
namespace vorlan::platform {
class MessageService;
}

namespace vorlan::app {

// The program chosen with "&Browse..." in Control Options; nothing when the user cancels.
class ProgramChooser {
public:
    virtual ~ProgramChooser() = default;
    virtual std::optional<std::string> ChooseProgram(const std::string& startPath) = 0;
};

struct DataWindowContext {
    DataWindowContext(model::DocumentCommands& documentCommands,
                      platform::MessageService& messageService)
        : commands(documentCommands), messages(messageService) {}

    model::DocumentCommands& commands;
    platform::MessageService& messages;
    // Called after a window marked the document modified (the main window's caption, say).
    std::function<void()> onModified;
    // The main window's text editor path, edited in Control Options.
    std::function<std::string()> editorPath;
    std::function<void(const std::string&)> setEditorPath;
    // "&Browse..." in Control Options; a file dialog when none is given.
    ProgramChooser* programChooser = nullptr;
};

} // namespace vorlan::app
