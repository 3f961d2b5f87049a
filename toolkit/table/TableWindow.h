#pragma once

#include <functional>
#include <string>

namespace vorlan::toolkit {

class TGridTable;

// What a grid table needs from its editing window. The Qt window implements it; the
// window frees itself when closed and then calls TGridTable::WindowClosed.
class TableWindow {
public:
    virtual ~TableWindow() = default;
    // Shows the window (again); modal for a table opened from a modal window.
    virtual void Show(bool modal) = 0;
    virtual bool IsModal() const = 0;
    // The platform's close request, which runs the window's close checks.
    virtual void RequestClose() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // The table is being destroyed: the window must close without touching it again.
    virtual void TableDestroyed() = 0;
    // The help picture changed while the window is open.
    virtual void HelpPictureChanged() {}
};

// Creates the editing window of a table; installed once by the front-end.
using TableWindowFactory = std::function<TableWindow*(TGridTable& table)>;

// Identity of the window area on which in-cell controls are placed.
using ControlParent = const void*;

} // namespace vorlan::toolkit
