#pragma once
// The data-entry windows of the main window's area (Title, Drilled-Shaft Properties, Control
// Options, Design Load, Shaft Length, Water Table, Factor of Safety, Elevation View): at most
// one of each kind, made on first use by the factory registered for its kind, freed when
// closed. The main window owns the one registry; app/forms/RegisterDataWindows fills it.
//
// How a data-entry window joins:
//   registry.Register(DataWindowKind::Title, [&] { return new TitleWindow(...); });
// The menu items and tool buttons given with AddAction for that kind are shown once a factory
// is set. A window that inherits DataChildWindow is asked to commit before any command that
// reads the document (Save, Run, New, Open, a menu opening) and to reload after a unit switch.
#include <QPointer>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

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

class DataWindowRegistry {
public:
    using Factory = std::function<QWidget*()>;

    explicit DataWindowRegistry(QMdiArea& area) : area_(area) {}

    // Places a window made by Open when it is first shown (the main window puts it where it
    // covers the fewest others); none: where the work area puts it.
    std::function<void(QMdiSubWindow*)> placeNewWindow;

    void Register(DataWindowKind kind, Factory factory);
    // A menu item or tool button that opens the window of `kind`: shown once it is registered.
    void AddAction(DataWindowKind kind, QAction* action);

    // Makes the window of `kind` on first use, shows it and brings it to the front; the
    // window's widget, or nullptr for a kind nobody registered.
    QWidget* Open(DataWindowKind kind);
    // The open window's widget, or nullptr.
    QWidget* Window(DataWindowKind kind) const;
    // Closes the open window of `kind` (its close checks run).
    void Close(DataWindowKind kind);
    // After a change of the unit system: the open windows of values that have units (shaft
    // properties, factors of safety, shaft length, design load, water table) show the
    // document's values again.
    void ReloadUnitValues();

private:
    struct Slot {
        Factory factory;
        QPointer<QMdiSubWindow> window;
        std::vector<QAction*> actions;
    };
    Slot& slot(DataWindowKind kind) { return slots_[static_cast<std::size_t>(kind)]; }
    const Slot& slot(DataWindowKind kind) const { return slots_[static_cast<std::size_t>(kind)]; }

    QMdiArea& area_;
    std::array<Slot, kDataWindowKindCount> slots_;
};

} // namespace vorlan::app
