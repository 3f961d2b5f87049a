#include "DataWindows.h"

#include "DataForm.h"
#include "NumberForms.h"
#include "OptionsForm.h"
#include "TitleForm.h"

#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace vorlan::app {
namespace {

// Activation loads from the document; losing the activation commits, and a refused entry
// brings the window back to the front with what the user typed.
void followActivation(DataWindowContext& context, QMdiSubWindow* sub, TDataForm* form) {
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, form,
                     [&context, sub, form](Qt::WindowStates before, Qt::WindowStates now) {
                         const bool wasActive = before.testFlag(Qt::WindowActive);
                         const bool isActive = now.testFlag(Qt::WindowActive);
                         if (isActive && !wasActive) form->Activated();
                         if (wasActive && !isActive && form->isVisible() &&
                             !form->FormDeactivate()) {
                             QPointer<QMdiSubWindow> window(sub);
                             QMdiArea* area = context.area;
                             QTimer::singleShot(0, area, [window, area] {
                                 if (window) area->setActiveSubWindow(window);
                             });
                         }
                     });
}

QWidget* makeForm(DataWindowContext& context, DataWindowKind kind) {
    switch (kind) {
    case DataWindowKind::ProjectTitle:
        return new TdlgTitle(context);
    case DataWindowKind::ShaftProperties:
        return new TfrmShaftpeneta(context);
    case DataWindowKind::ControlOptions:
        return new TDlgOptions(context);
    case DataWindowKind::DesignLoad:
    case DataWindowKind::ShaftLength:
        return new TComputationModeForm(context, kind);
    case DataWindowKind::WaterTable:
        return new TfrmWaterDepth(context);
    case DataWindowKind::SafetyFactor:
        return new TfrmSafetyFactor(context);
    case DataWindowKind::ElevationView:
        break;
    }
    return nullptr;
}

} // namespace

QMdiSubWindow* showChildWindow(DataWindowContext& context, DataWindowKind kind,
                               const std::function<QWidget*()>& make, bool resizable) {
    QPointer<QMdiSubWindow>& existing = context.windows[kind];
    if (existing) {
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
    sub->setAttribute(Qt::WA_DeleteOnClose);
    existing = sub;
    if (auto* form = qobject_cast<TDataForm*>(widget)) {
        form->FormActivate();
        followActivation(context, sub, form);
    }
    sub->show();
    context.area->setActiveSubWindow(sub);
    return sub;
}

void openDataWindow(DataWindowContext& context, DataWindowKind kind) {
    if (kind == DataWindowKind::ElevationView) return;
    showChildWindow(context, kind, [&context, kind] { return makeForm(context, kind); });
}

void openProjectTitleWindow(DataWindowContext& context) {
    openDataWindow(context, DataWindowKind::ProjectTitle);
}
void openShaftPropertiesWindow(DataWindowContext& context) {
    openDataWindow(context, DataWindowKind::ShaftProperties);
}
void openControlOptionsWindow(DataWindowContext& context) {
    openDataWindow(context, DataWindowKind::ControlOptions);
}
void openDesignLoadWindow(DataWindowContext& context) {
    openDataWindow(context, DataWindowKind::DesignLoad);
}
void openShaftLengthWindow(DataWindowContext& context) {
    openDataWindow(context, DataWindowKind::ShaftLength);
}
void openWaterTableWindow(DataWindowContext& context) {
    openDataWindow(context, DataWindowKind::WaterTable);
}
void openSafetyFactorWindow(DataWindowContext& context) {
    openDataWindow(context, DataWindowKind::SafetyFactor);
}

TDataForm* openDataForm(const DataWindowContext& context, DataWindowKind kind) {
    const auto found = context.windows.find(kind);
    if (found == context.windows.end() || !found->second) return nullptr;
    return qobject_cast<TDataForm*>(found->second->widget());
}

void reloadDataWindows(DataWindowContext& context) {
    for (DataWindowKind kind :
         {DataWindowKind::ShaftProperties, DataWindowKind::SafetyFactor,
          DataWindowKind::ShaftLength, DataWindowKind::DesignLoad, DataWindowKind::WaterTable})
        if (TDataForm* form = openDataForm(context, kind)) form->FormActivate();
}

bool commitActiveDataWindow(DataWindowContext& context) {
    QMdiSubWindow* active = context.area ? context.area->activeSubWindow() : nullptr;
    auto* form = active ? qobject_cast<TDataForm*>(active->widget()) : nullptr;
    return form == nullptr || form->FormDeactivate();
}

void closeDataWindow(DataWindowContext& context, DataWindowKind kind) {
    const auto found = context.windows.find(kind);
    if (found != context.windows.end() && found->second) found->second->close();
}

void discardDataWindows(DataWindowContext& context) {
    for (auto& [kind, window] : context.windows) {
        if (!window || kind == DataWindowKind::ElevationView) continue;
        // Freed without its close checks: its values belong to the document that was replaced.
        QMdiSubWindow* sub = window;
        window = nullptr;
        QObject::disconnect(sub, &QMdiSubWindow::windowStateChanged, nullptr, nullptr);
        sub->hide();
        context.area->removeSubWindow(sub);
        sub->deleteLater();
    }
}

} // namespace vorlan::app
