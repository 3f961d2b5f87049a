/*
 * Maps each form kind to its window class and keeps at most one sub-window per kind, found through
 * context.windows. Each entry is a QPointer that becomes null when its delete-on-close sub-window
 * is freed. On top of this sit the main window's operations: reloading forms after a change of
 * units, committing the active form, closing one window through its close checks, and discarding
 * every window without writing its values.
 */
#include "DataWindows.h"

#include "DataForm.h"
#include "NumberForms.h"
#include "OptionsForm.h"
#include "TitleForm.h"

#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace vorlan::app {

// Design load and shaft length share one class, told apart by the kind passed on. The elevation
// view yields null; openDataWindow returns before reaching here for it.
TDataForm* makeDataForm(DataWindowContext& context, DataFormKind kind) {
    switch (kind) {
    case DataFormKind::ProjectTitle:
        return new TdlgTitle(context);
    case DataFormKind::ShaftProperties:
        return new TfrmShaftpeneta(context);
    case DataFormKind::ControlOptions:
        return new TDlgOptions(context);
    case DataFormKind::DesignLoad:
    case DataFormKind::ShaftLength:
        return new TComputationModeForm(context, kind);
    case DataFormKind::WaterTable:
        return new TfrmWaterDepth(context);
    case DataFormKind::SafetyFactor:
        return new TfrmSafetyFactor(context);
    case DataFormKind::ElevationView:
        break;
    }
    return nullptr;
}

QMdiSubWindow* showChildWindow(DataWindowContext& context, DataFormKind kind,
                               const std::function<QWidget*()>& make, bool resizable) {
    // A reference into the map: the first lookup of a kind inserts a null entry, which the
    // assignment below fills. After the sub-window is closed and freed the pointer is null again,
    // so the next call builds a new window.
    QPointer<QMdiSubWindow>& existing = context.windows[kind];
    if (existing) {
        // showNormal restores a minimised window before it is activated.
        existing->showNormal();
        context.area->setActiveSubWindow(existing);
        return existing;
    }
    QWidget* widget = make();
    QMdiSubWindow* sub = nullptr;
    if (resizable) {
        sub = context.area->addSubWindow(widget);
    } else {
        // A fixed single-line border with a system menu and a minimise button.
        if (widget->layout()) widget->layout()->setSizeConstraint(QLayout::SetFixedSize);
        sub = context.area->addSubWindow(
            widget, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    }
    // Closing frees the sub-window, which nulls the registry entry.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    existing = sub;
    sub->show();
    context.area->setActiveSubWindow(sub);
    return sub;
}

void openDataWindow(DataWindowContext& context, DataFormKind kind) {
    if (kind == DataFormKind::ElevationView) return;
    showChildWindow(context, kind, [&context, kind] { return makeDataForm(context, kind); });
}

void openProjectTitleWindow(DataWindowContext& context) {
    openDataWindow(context, DataFormKind::ProjectTitle);
}
void openShaftPropertiesWindow(DataWindowContext& context) {
    openDataWindow(context, DataFormKind::ShaftProperties);
}
void openControlOptionsWindow(DataWindowContext& context) {
    openDataWindow(context, DataFormKind::ControlOptions);
}
void openDesignLoadWindow(DataWindowContext& context) {
    openDataWindow(context, DataFormKind::DesignLoad);
}
void openShaftLengthWindow(DataWindowContext& context) {
    openDataWindow(context, DataFormKind::ShaftLength);
}
void openWaterTableWindow(DataWindowContext& context) {
    openDataWindow(context, DataFormKind::WaterTable);
}
void openSafetyFactorWindow(DataWindowContext& context) {
    openDataWindow(context, DataFormKind::SafetyFactor);
}

TDataForm* openDataForm(const DataWindowContext& context, DataFormKind kind) {
    const auto found = context.windows.find(kind);
    if (found == context.windows.end() || !found->second) return nullptr;
    return qobject_cast<TDataForm*>(found->second->widget());
}

void reloadDataWindows(DataWindowContext& context) {
    for (DataFormKind kind :
         {DataFormKind::ShaftProperties, DataFormKind::SafetyFactor, DataFormKind::ShaftLength,
          DataFormKind::DesignLoad, DataFormKind::WaterTable})
        if (TDataForm* form = openDataForm(context, kind)) form->FormActivate();
}

bool commitActiveDataWindow(DataWindowContext& context) {
    // No area, no active sub-window, or an active child that is not a data-entry form (the
    // elevation view) all count as committed.
    QMdiSubWindow* active = context.area ? context.area->activeSubWindow() : nullptr;
    auto* form = active ? qobject_cast<TDataForm*>(active->widget()) : nullptr;
    return form == nullptr || form->FormDeactivate();
}

void closeDataWindow(DataWindowContext& context, DataFormKind kind) {
    const auto found = context.windows.find(kind);
    // close() goes through the form's closeEvent, which can refuse; the window then stays open.
    if (found != context.windows.end() && found->second) found->second->close();
}

void discardDataWindows(DataWindowContext& context) {
    for (auto& [kind, window] : context.windows) {
        if (!window) continue;
        // Freed without its close checks: its values belong to the document that was replaced.
        QMdiSubWindow* sub = window;
        // The registry entry is cleared first, so a later open builds a fresh window.
        window = nullptr;
        // With the state-change connection gone, hiding and removing the sub-window cannot run
        // Deactivated and commit old values into the new document.
        QObject::disconnect(sub, &QMdiSubWindow::windowStateChanged, nullptr, nullptr);
        sub->hide();
        context.area->removeSubWindow(sub);
        // Deletion is deferred to the event loop rather than done at once.
        sub->deleteLater();
    }
}

} // namespace vorlan::app
