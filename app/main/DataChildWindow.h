#pragma once
// What the main window asks of a data-entry child window (Title, Drilled-Shaft Properties,
// Control Options, Design Load, Shaft Length, Water Table, Factor of Safety, Elevation View).
//
// How a data-entry window joins the main window (TMainForm):
//   mainForm.SetDataWindowFactory(DataWindowKind::Title,
//       [](TMainForm& main) -> QWidget* { return new TfrmTitle(main); });
// The Data or Computation menu item and the tool button of that kind are shown once a
// factory is set. The main window creates the window on first use as a child of its MDI
// area (one per kind; freed when closed), shows it and brings it to the front. Through the
// TMainForm reference a window reaches what it needs: Commands() (the document and the soil
// tables), Messages(), MdiArea(), SetModified(true) on every change of a value,
// AddUnitSystemListener (or ReloadValues below) and EditorPath()/SetEditorPath().
//
// A window that inherits DataChildWindow is asked to commit before any command that reads
// the document (Save, Run, New, Open, a menu opening) and to reload after a unit switch.
// Windows of another family (a form with its own deactivate and activate handlers) are
// reached through TMainForm::SetChildWindowHooks instead, e.g.
//   mainForm.SetChildWindowHooks(
//       [](QWidget* w) -> std::optional<bool> {
//           if (auto* form = dynamic_cast<TDataForm*>(w)) return form->FormDeactivate();
//           return std::nullopt;
//       },
//       [](QWidget* w) { if (auto* form = dynamic_cast<TDataForm*>(w)) form->FormActivate(); });
#include <functional>

namespace vorlan::app {

enum class DataWindowKind {
    Title,
    ShaftProperties,
    ControlOptions,
    DesignLoad,
    ShaftLength,
    WaterTable,
    FactorOfSafety,
    ElevationView,
};
inline constexpr int kDataWindowKindCount = 8;

class DataChildWindow {
public:
    virtual ~DataChildWindow() = default;
    // Writes the shown values into the document. False when a value is refused: the window
    // has said why and stays active, and the command that asked does not go on.
    virtual bool CommitValues() = 0;
    // Shows the document's values again (the unit system changed).
    virtual void ReloadValues() {}
};

} // namespace vorlan::app
