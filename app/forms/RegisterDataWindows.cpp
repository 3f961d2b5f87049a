#include "RegisterDataWindows.h"

#include "DataChildWindow.h"
#include "DataForm.h"
#include "DataWindowContext.h"
#include "DataWindows.h"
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
        : QObject(&main), context(main.Commands(), main.Messages(), main.MdiArea()),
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

struct Registration {
    DataWindowKind mainKind;
    DataFormKind formKind;
};

} // namespace

void RegisterDataWindows(TMainForm& mainForm) {
    auto* services = new DataWindowServices(mainForm);
    const Registration forms[] = {
        {DataWindowKind::Title, DataFormKind::ProjectTitle},
        {DataWindowKind::ShaftProperties, DataFormKind::ShaftProperties},
        {DataWindowKind::ControlOptions, DataFormKind::ControlOptions},
        {DataWindowKind::DesignLoad, DataFormKind::DesignLoad},
        {DataWindowKind::ShaftLength, DataFormKind::ShaftLength},
        {DataWindowKind::WaterTable, DataFormKind::WaterTable},
        {DataWindowKind::FactorOfSafety, DataFormKind::SafetyFactor},
    };
    for (const Registration& entry : forms) {
        const DataFormKind kind = entry.formKind;
        mainForm.SetDataWindowFactory(entry.mainKind, [services, kind](TMainForm&) -> QWidget* {
            return new DataWindowHost(makeDataForm(services->context, kind), true);
        });
    }
    mainForm.SetDataWindowFactory(
        DataWindowKind::ElevationView, [services](TMainForm&) -> QWidget* {
            return new DataWindowHost(
                new TDlgSideView(services->context, services->elevationPrinter), false);
        });
    // The program makes one elevation view at start-up, once the main window is up.
    QTimer::singleShot(0, &mainForm,
                       [&mainForm] { mainForm.OpenDataWindow(DataWindowKind::ElevationView); });
}

} // namespace vorlan::app
