#pragma once
// Joins the data-entry windows and the elevation view to the main window's registry: each
// Data and Computation menu item and tool button of these windows opens its window, and the
// elevation view is made once the program has started.
namespace vorlan::app {

class DataWindowRegistry;
class ElevationPrinter;
class TMainForm;
struct DataWindowContext;

// Registers a factory for every kind of data window; the windows use `context` and the
// elevation view prints on `printer`, both kept as long as the registry.
void RegisterDataWindows(DataWindowRegistry& windows, DataWindowContext& context,
                         ElevationPrinter& printer);

// The program's registration: the context and printer kept by the main window, the elevation
// view opened once the main window is up.
void RegisterDataWindows(TMainForm& mainForm);

} // namespace vorlan::app
