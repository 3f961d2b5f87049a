// The main window's child windows (committing, closing, the data and graph windows kept
// track of), where a new window is placed, and the status bar.
#include "MainForm.h"

#include "TextFileWindow.h"
#include "WindowPlacement.h"
#include "app/RunFiles.h"

#include "PlotForm.h"
#include "TableForm.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace vorlan::app {

namespace {

// The child window's own widget (a data window, a table window, a graph window).
QWidget* childWidget(QMdiSubWindow* window) {
    return window != nullptr ? window->widget() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- child windows

// Commits what one child window holds into the document; false when a value was refused.
bool TMainForm::commitChild(QMdiSubWindow* window) {
    QWidget* widget = childWidget(window);
    if (widget == nullptr) return true;
    if (auto* data = dynamic_cast<DataChildWindow*>(widget)) return data->CommitValues();
    if (auto* table = dynamic_cast<toolkit::TTableForm*>(widget)) return table->CommitCurrentCell();
    return true;
}

bool TMainForm::CommitActiveChild() {
    return commitChild(mdi_->activeSubWindow());
}

bool TMainForm::CommitChildWindows() {
    for (QMdiSubWindow* window : mdi_->subWindowList())
        if (!commitChild(window)) {
            mdi_->setActiveSubWindow(window);
            return false;
        }
    return true;
}

bool TMainForm::CloseChildWindows() {
    // each commits into the document it belongs to before it goes
    if (!CommitChildWindows()) return false;
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        if (!window->close()) return false;
        // Gone now rather than when the event loop next runs: a window still attached to its
        // table would be brought up to date (and shown) by the document that replaces it.
        delete window;
    }
    return true;
}

void TMainForm::SetDataWindowFactory(DataWindowKind kind,
                                     std::function<QWidget*(TMainForm&)> factory) {
    windows_->Register(
        kind, factory ? DataWindowRegistry::Factory([this, factory] { return factory(*this); })
                      : DataWindowRegistry::Factory());
}

QWidget* TMainForm::OpenDataWindow(DataWindowKind kind) {
    return windows_->Open(kind);
}

QWidget* TMainForm::DataWindow(DataWindowKind kind) const {
    return windows_->Window(kind);
}

void TMainForm::CloseDataWindow(DataWindowKind kind) {
    windows_->Close(kind);
}

void TMainForm::ShowSoilLayerData() {
    toolkit::TGridTable& layers = commands_->Tables().D();
    const bool open = layers.HasWindow();
    layers.ShowWindow();
    // a new table window goes where it covers the fewest others, as the data windows do
    if (open) return;
    if (auto* table = dynamic_cast<QWidget*>(layers.Window()))
        placeNewWindow(qobject_cast<QMdiSubWindow*>(table->parentWidget()));
}

void TMainForm::ShowGraph(toolkit::TGraphPlot& graph) {
    sayIfEarlierResults("The graph \"" + graph.Caption + "\" of " +
                        PlotFileName(Document().FileName));
    toolkit::PlotFormServices plotServices;
    plotServices.messages = services_.messages;
    plotServices.runDialog = services_.runDialog;
    plotServices.settings = services_.settings;
    plotServices.pictureFolder = [this] { return FolderOf(Document().FileName); };
    plotServices.printers = services_.printers;
    toolkit::TPlotForm* plot = toolkit::ShowGraphWindow(graph, *mdi_, plotServices);
    if (plot == nullptr) return;
    // the pointer readout goes to the status bar, never into the caption
    connect(plot, &toolkit::TPlotForm::pointerReadout, this, &TMainForm::showReadout,
            Qt::UniqueConnection);
    // Cascade, Tile and the user's dragging leave the graph readable
    if (auto* window = qobject_cast<QMdiSubWindow*>(plot->parentWidget())) {
        const WindowSize least = ReadableGraphSize(areaRect());
        window->setMinimumSize(least.width, least.height);
    }
}

void TMainForm::AddMeasuredCurveClick() {
    if (!AddMeasuredCurve(*graphs_, Document().FileName,
                          {*services_.dialogs, *services_.settings, *services_.messages}))
        return;
    // The windows' axes are set when they open: reopened, they take the points in.
    toolkit::CloseGraphWindow(graphs_->pltCombinedSettle);
    toolkit::CloseGraphWindow(graphs_->pltAxial);
    ShowGraph(graphs_->pltAxial);
}

void TMainForm::CloseGraphWindows() {
    for (QMdiSubWindow* window : mdi_->subWindowList())
        if (dynamic_cast<toolkit::TPlotForm*>(childWidget(window)) != nullptr) window->close();
}

void TMainForm::subWindowActivated(QMdiSubWindow* window) {
    // The active graph window's Plot menu joins the menu bar before the Window menu.
    if (plotMenuAction_ != nullptr) {
        menuBar()->removeAction(plotMenuAction_);
        plotMenuAction_ = nullptr;
    }
    if (auto* plot = dynamic_cast<toolkit::TPlotForm*>(childWidget(window))) {
        plotMenuAction_ = plot->PlotMenu()->menuAction();
        menuBar()->insertAction(windowMenu_->menuAction(), plotMenuAction_);
        connect(plot, &QObject::destroyed, this, [this, action = plotMenuAction_] {
            if (plotMenuAction_ == action) plotMenuAction_ = nullptr;
        });
    }
}

// ---------------------------------------------------------------- placing windows

void TMainForm::restoreWindowPlace() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    const WindowRect area{available.x(), available.y(), available.width(), available.height()};
    std::optional<SavedWindow> saved;
    try {
        if (const auto text = services_.settings->ReadString(kMainWindowSetting))
            saved = ParseSavedWindow(*text);
    } catch (const std::exception&) {
        // settings that cannot be read leave the window at its first size
    }
    // the first start: nearly the whole screen, centred, so that the soil-layer table shows
    // all its columns where the screen is wide enough for them
    const WindowRect first{area.x + area.width / 40, area.y + area.height / 40,
                           area.width * 19 / 20, area.height * 19 / 20};
    const WindowRect place = FitOnScreen(saved ? saved->normal : first, area);
    setGeometry(place.x, place.y, place.width, place.height);
    if (saved && saved->maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

void TMainForm::saveWindowPlace() {
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    if (!normal.isValid()) return;
    services_.settings->WriteString(
        kMainWindowSetting,
        SavedWindowText({{normal.x(), normal.y(), normal.width(), normal.height()}, isMaximized()}));
}

WindowRect TMainForm::areaRect() const {
    const QRect visible = mdi_->viewport()->rect();
    return {visible.x(), visible.y(), visible.width(), visible.height()};
}

void TMainForm::placeNewWindow(QMdiSubWindow* window) {
    if (window == nullptr || window->isMaximized()) return;
    std::vector<WindowRect> others;
    for (QMdiSubWindow* other : mdi_->subWindowList())
        if (other != window && other->isVisible() && !other->isMinimized()) {
            const QRect g = other->geometry();
            others.push_back({g.x(), g.y(), g.width(), g.height()});
        }
    const QSize size = window->size();
    const WindowRect place = PlaceNewWindow(areaRect(), others, size.width(), size.height());
    window->setGeometry(place.x, place.y, place.width, place.height);
}

void TMainForm::CascadeWindows() {
    mdi_->cascadeSubWindows();
}

void TMainForm::TileWindows() {
    mdi_->tileSubWindows();
}

// ---------------------------------------------------------------- status bar

QLabel* TMainForm::StatusLabel(StatusSection section) const {
    return statusLabels_[static_cast<std::size_t>(section)];
}

void TMainForm::showStatus() {
    for (int i = 0; i < kStatusSectionCount; ++i)
        if (statusLabels_[i] != nullptr)
            statusLabels_[i]->setText(
                QString::fromStdString(status_.Text(static_cast<StatusSection>(i))));
}

void TMainForm::showReadout(const QString& readout) {
    status_.SetReadout(readout.toStdString());
    showStatus();
}

bool TMainForm::event(QEvent* event) {
    // The hint of the menu item or tool button under the pointer (empty when it leaves).
    if (event->type() == QEvent::StatusTip) {
        status_.SetHint(static_cast<QStatusTipEvent*>(event)->tip().toStdString());
        showStatus();
        return true;
    }
    return QMainWindow::event(event);
}

} // namespace vorlan::app
