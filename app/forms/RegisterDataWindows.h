#pragma once
// Joins the data-entry windows and the elevation view to the main window: each Data and
// Computation menu item and tool button of these windows opens its window, and the elevation
// view is made once the program has started.
namespace vorlan::app {

class TMainForm;

void RegisterDataWindows(TMainForm& mainForm);

} // namespace vorlan::app
