#include "RegisterDataWindows.h"

#include "DataForm.h"
#include "DataWindowContext.h"
#include "DataWindowRegistry.h"
#include "ElevationPrinter.h"
#include "ElevationView.h"
#include "MainForm.h"
#include "NumberForms.h"
#include "OptionsForm.h"
#include "TitleForm.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>

namespace vorlan::app {
namespace {

// What the windows share, kept as long as the main window: their context and the elevation
// view's printer.
class DataWindowServices : public QObject {
public:
    explicit DataWindowServices(TMainForm& main)
        : QObject(&main), context(main.Commands(), main.Messages()),
          elevationPrinter(printer, &main) {
        context.editorPath = [&main] { return main.EditorPath(); };
        context.setEditorPath = [&main](const std::string& path) { main.SetEditorPath(path); };
    }

    DataWindowContext context;
    QPrinter printer;
    QtElevationPrinter elevationPrinter;
};

// A window as the main window knows it: it commits and reloads when asked and its close runs
// the window's own close checks.
class DataWindowHost : public QWidget, public DataChildWindow {
public:
    DataWindowHost(QWidget* window, bool fixedSize) : window_(window), fixedSize_(fixedSize) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(window);
        if (fixedSize)
            layout->setSizeConstraint(QLayout::SetFixedSize);
        else
            resize(window->size());
        setWindowTitle(window->windowTitle());
        // the elevation view shows the depth under the pointer in its caption
        connect(window, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    }

    bool CommitValues() override {
        auto* form = qobject_cast<TDataForm*>(window_);
        return form == nullptr || form->FormDeactivate();
    }
    void ReloadValues() override {
        if (auto* form = qobject_cast<TDataForm*>(window_)) form->FormActivate();
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        if (window_->close())
            event->accept();
        else
            event->ignore();
    }
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        QMdiSubWindow* sub = subWindowOf(this);
        if (!fixedSize_ || !sub || bordered_) return;
        bordered_ = true;
        // A fixed single-line border with a system menu and a minimise button.
        sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    }

private:
    QWidget* window_;
    bool fixedSize_;
    bool bordered_ = false;
};

// A new data-entry form of a kind other than the elevation view.
TDataForm* makeDataForm(DataWindowContext& context, DataWindowKind kind) {
    switch (kind) {
    case DataWindowKind::Title:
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
    case DataWindowKind::FactorOfSafety:
        return new TfrmSafetyFactor(context);
    case DataWindowKind::ElevationView:
        break;
    }
    return nullptr;
}

} // namespace

void RegisterDataWindows(DataWindowRegistry& windows, DataWindowContext& context,
                         ElevationPrinter& printer) {
    for (DataWindowKind kind :
         {DataWindowKind::Title, DataWindowKind::ShaftProperties, DataWindowKind::ControlOptions,
          DataWindowKind::DesignLoad, DataWindowKind::ShaftLength, DataWindowKind::WaterTable,
          DataWindowKind::FactorOfSafety})
        windows.Register(kind, [&context, kind]() -> QWidget* {
            return new DataWindowHost(makeDataForm(context, kind), true);
        });
    windows.Register(DataWindowKind::ElevationView, [&context, &printer]() -> QWidget* {
        return new DataWindowHost(new TDlgSideView(context, printer), false);
    });
}

void RegisterDataWindows(TMainForm& mainForm) {
    auto* services = new DataWindowServices(mainForm);
    RegisterDataWindows(mainForm.Windows(), services->context, services->elevationPrinter);
    // At start-up the elevation view comes with a document that has a profile to draw, once
    // the main window is up; an empty view over a new document helped nobody.
    QTimer::singleShot(0, &mainForm, [&mainForm] {
        if (HasElevationProfile(mainForm.Commands()))
            mainForm.OpenDataWindow(DataWindowKind::ElevationView);
    });
}

} // namespace vorlan::app
