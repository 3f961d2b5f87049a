#pragma once
// What the data-entry windows and the elevation view need from the main window: the document
// commands, the message boxes, the multiple-document area to live in, and the bookkeeping of
// "at most one window of each kind".
#include <QMdiSubWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>
#include <string>

class QMdiArea;

namespace vorlan::model {
class DocumentCommands;
}
namespace vorlan::platform {
class MessageService;
}

namespace vorlan::app {

enum class DataFormKind {
    ProjectTitle,
    ShaftProperties,
    ControlOptions,
    DesignLoad,
    ShaftLength,
    WaterTable,
    SafetyFactor,
    ElevationView
};

// The program chosen with "&Browse..." in Control Options; nothing when the user cancels.
class ProgramChooser {
public:
    virtual ~ProgramChooser() = default;
    virtual std::optional<std::string> ChooseProgram(const std::string& startPath) = 0;
};

struct DataWindowContext {
    DataWindowContext(model::DocumentCommands& documentCommands,
                      platform::MessageService& messageService, QMdiArea* mdiArea)
        : commands(documentCommands), messages(messageService), area(mdiArea) {}

    model::DocumentCommands& commands;
    platform::MessageService& messages;
    QMdiArea* area;
    // Called after a window marked the document modified (the main window's caption, say).
    std::function<void()> onModified;
    // The main window's text editor path, edited in Control Options.
    std::function<std::string()> editorPath;
    std::function<void(const std::string&)> setEditorPath;
    // "&Browse..." in Control Options; a file dialog when none is given.
    ProgramChooser* programChooser = nullptr;
    // The open window of each kind; a closed window leaves a null pointer behind.
    std::map<DataFormKind, QPointer<QMdiSubWindow>> windows;
};

} // namespace vorlan::app
