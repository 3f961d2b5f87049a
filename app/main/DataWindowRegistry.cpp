/*
 * Keeps one slot per window kind, holding the factory, the open sub-window and the actions that
 * open it. Register and AddAction keep each action visible exactly while its kind has a factory.
 * Open makes the sub-window through the factory when the slot's pointer is empty; Window, Close
 * and ReloadUnitValues act only on a window still open.
 */
#include "DataWindowRegistry.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace vorlan::app {

void DataWindowRegistry::Register(DataWindowKind kind, Factory factory) {
    Slot& entry = slot(kind);
    entry.factory = std::move(factory);
    // An empty factory hides the kind's actions again.
    for (QAction* action : entry.actions)
        action->setVisible(static_cast<bool>(entry.factory));
}

void DataWindowRegistry::AddAction(DataWindowKind kind, QAction* action) {
    Slot& entry = slot(kind);
    entry.actions.push_back(action);
    action->setVisible(static_cast<bool>(entry.factory));
}

QWidget* DataWindowRegistry::Open(DataWindowKind kind) {
    Slot& entry = slot(kind);
    bool made = false;
    // The QPointer turns null once the closed sub-window is deleted, so the next Open makes a
    // fresh window.
    if (entry.window.isNull()) {
        if (!entry.factory) return nullptr;
        QWidget* widget = entry.factory();
        // A factory that returns nullptr adds nothing, and the slot stays empty.
        if (widget == nullptr) return nullptr;
        entry.window = area_.addSubWindow(widget);
        entry.window->setAttribute(Qt::WA_DeleteOnClose);
        widget->setAttribute(Qt::WA_DeleteOnClose);
        made = true;
    }
    entry.window->show();
    // Placement comes after show and applies only to a window just made; a reopened one keeps its
    // position.
    if (made && placeNewWindow) placeNewWindow(entry.window);
    if (entry.window->isMinimized()) entry.window->showNormal();
    area_.setActiveSubWindow(entry.window);
    return entry.window->widget();
}

QWidget* DataWindowRegistry::Window(DataWindowKind kind) const {
    const Slot& entry = slot(kind);
    return entry.window.isNull() ? nullptr : entry.window->widget();
}

void DataWindowRegistry::Close(DataWindowKind kind) {
    Slot& entry = slot(kind);
    // Hidden windows are left alone.
    if (!entry.window.isNull() && entry.window->isVisible()) entry.window->close();
}

void DataWindowRegistry::ReloadUnitValues() {
    // Title, Control Options and the elevation view are skipped, as is any widget that is not a
    // DataChildWindow.
    for (DataWindowKind kind :
         {DataWindowKind::ShaftProperties, DataWindowKind::FactorOfSafety,
          DataWindowKind::ShaftLength, DataWindowKind::DesignLoad, DataWindowKind::WaterTable})
        if (auto* window = dynamic_cast<DataChildWindow*>(Window(kind))) window->ReloadValues();
}

} // namespace vorlan::app
