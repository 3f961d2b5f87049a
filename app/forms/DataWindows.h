#pragma once
// Opening the data-entry windows from the main window's menus and tool bar, at most one of
// each kind, and the main window's operations on them.
#include "DataWindowContext.h"

#include <functional>

class QWidget;

namespace vorlan::app {

class TDataForm;

// A new data-entry form of a kind other than the elevation view (null for that one).
TDataForm* makeDataForm(DataWindowContext& context, DataFormKind kind);

void openProjectTitleWindow(DataWindowContext& context);
void openShaftPropertiesWindow(DataWindowContext& context);
void openControlOptionsWindow(DataWindowContext& context);
void openDesignLoadWindow(DataWindowContext& context);
void openShaftLengthWindow(DataWindowContext& context);
void openWaterTableWindow(DataWindowContext& context);
void openSafetyFactorWindow(DataWindowContext& context);
// Opens the window of a kind other than the elevation view (which lives in app/elevation).
void openDataWindow(DataWindowContext& context, DataFormKind kind);

// Shows the window of `kind` when it is open (brought to the front, activated); otherwise
// makes it with `make`, puts it into the area and shows it. The window is freed when closed.
// Returns the window's sub-window.
// A data-entry window has a fixed size; the elevation view is `resizable`.
QMdiSubWindow* showChildWindow(DataWindowContext& context, DataFormKind kind,
                               const std::function<QWidget*()>& make, bool resizable = false);

// The open data-entry form of a kind, or null.
TDataForm* openDataForm(const DataWindowContext& context, DataFormKind kind);

// After a change of the unit system: the open windows of scalar values (shaft properties,
// factors of safety, shaft length, design load, water table) reload from the document.
void reloadDataWindows(DataWindowContext& context);

// The main window's CommitActiveChild for these windows: when the active child is a
// data-entry window, its deactivation runs (check, commit). False when its entry was refused;
// the window then stays in front and the document keeps its values.
bool commitActiveDataWindow(DataWindowContext& context);

// Closes the window of a kind when it is open (its close checks run); the computation-mode
// menu closes the other mode's window this way.
void closeDataWindow(DataWindowContext& context, DataFormKind kind);

// A new or opened document replaces the one the windows showed: every data-entry window is
// closed without writing its values into the new document.
void discardDataWindows(DataWindowContext& context);

} // namespace vorlan::app
