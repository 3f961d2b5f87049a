#include "MainForm.h"

#include "AboutBox.h"
#include "DesktopService.h"
#include "DocumentCaption.h"
#include "FileDialogService.h"
#include "InputChecks.h"
#include "MessageService.h"
#include "QtServices.h"
#include "RunFiles.h"
#include "RunMessages.h"
#include "SoilTables.h"
#include "TextEditor.h"

#include "MeasuredCurve.h"
#include "PlotForm.h"
#include "TableForm.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <filesystem>
#include <unistd.h>

namespace vorlan::app {

namespace fs = std::filesystem;
using platform::FromFileName;
using platform::FromProgramText;
using platform::ToFileName;

namespace {

const char* const kShortComments =
    "Max. Side Friction and Max. End Bearing:\r\xB7 If entries are left as zero, the program "
    "assumes no limits in side friction and end bearing computed by the program.";
const char* const kLrfdComments =
    "Max. Side Friction and Max. End Bearing:\r\xB7 If entries are left as zero, the program "
    "assumes no limits in side friction and end bearing computed by the program.\rLRFD "
    "Resistance Factors\r\xB7 Options for entering LRFD resistance factors for side friction "
    "and for tip resistance in each layer.";
const char* const kSandComments =
    "The user may optionally enter blow counts only in cases the friction angle is not readily "
    "available.\rWhen both friction angles and blow counts are entered, only friction angles "
    "are used for computation. \rIf the user intends to use Ko for side-friction computation, "
    "please leave Beta as zero. \rIf the user intends to use Beta coefficient for side-friction "
    "computation, please leave Ko as zero.\rIf the user designates zero values for both Ko and "
    "Beta, the program will internally generate Beta for \rside-friction computation.";
const char* const kClayComments =
    "The user may optionally enter blow counts only in cases the cohesion is not readily "
    "available.\rIf the user designates zero values for both Alpha factor and Nc,\rthe program "
    "will internally generate those values during computation.";

bool fileExists(const std::string& name) {
    std::error_code error;
    return !name.empty() && fs::is_regular_file(name, error);
}

QString menuText(const std::string& text) {
    QString shown = FromFileName(text);
    shown.replace('&', "&&"); // a file name's "&" is no accelerator
    return shown;
}

// The child window's own widget (a data window, a table window, a graph window).
QWidget* childWidget(QMdiSubWindow* window) {
    return window != nullptr ? window->widget() : nullptr;
}

// The pictures of the two graph buttons: depth growing downwards with the capacity curves
// of three diameters, and a load-settlement curve bending down.
QIcon graphIcon(bool settlement) {
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(2.5, 2.5), QPointF(18, 2.5)); // the load axis on top
    painter.drawLine(QPointF(2.5, 2.5), QPointF(2.5, 18)); // depth or settlement downwards
    if (settlement) {
        QPainterPath curve(QPointF(3, 3));
        curve.cubicTo(QPointF(11, 4), QPointF(15, 8), QPointF(17, 17));
        painter.setPen(QPen(QColor(200, 0, 0), 1.6));
        painter.drawPath(curve);
    } else {
        const QColor colours[] = {Qt::black, QColor(0, 0, 220), QColor(200, 0, 0)};
        for (int i = 0; i < 3; ++i) {
            painter.setPen(QPen(colours[i], 1.4));
            painter.drawLine(QPointF(3, 5), QPointF(9 + 4 * i, 17));
        }
    }
    return QIcon(picture);
}

} // namespace

TMainForm::TMainForm(MainFormServices services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
    if (!services_.runDialog) services_.runDialog = [](QDialog& dialog) { return dialog.exec(); };
    commands_ = std::make_unique<model::DocumentCommands>(*services_.messages);
    graphs_ = std::make_unique<ResultGraphs>(*commands_, *services_.messages);
    run_ = std::make_unique<AnalysisRun>(*commands_, *graphs_, *services_.messages);
    guard_ = std::make_unique<DocumentGuard>(*services_.messages);
    run_->saveDocument = [this] { return FileSaveClick(); };
    run_->showRunNotes = [this] { CompKernelClick(); };
    run_->beforeGraphsReplaced = [this] { CloseGraphWindows(); };
    run_->busy = services_.busy;
    run_->programFolder = services_.programFolder;
    commands_->OnUnitSystemChanged = [this] {
        for (const auto& listener : unitListeners_)
            listener();
        // the open windows of values that have units show them again
        for (DataWindowKind kind :
             {DataWindowKind::ShaftProperties, DataWindowKind::FactorOfSafety,
              DataWindowKind::ShaftLength, DataWindowKind::DesignLoad, DataWindowKind::WaterTable})
            if (QWidget* widget = DataWindow(kind)) {
                if (auto* window = dynamic_cast<DataChildWindow*>(widget))
                    window->ReloadValues();
                else if (reloadHook_)
                    reloadHook_(widget);
            }
    };

    setObjectName("MainForm");
    setAcceptDrops(true);
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("MdiArea");
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &TMainForm::subWindowActivated);
    createMenus();
    createToolBar();

    toolkit::SoilTables& tables = commands_->Tables();
    tables.D().SetComments(kShortComments);
    tables.Template(1).SetComments(kSandComments);
    tables.Template(2).SetComments(kClayComments);
    toolkit::TGridTable::SetWindowFactory(
        toolkit::MakeTableWindowFactory({services_.messages, mdi_, this, {}}));
    resize(1000, 700);
    updateCaption();
}

TMainForm::~TMainForm() {
    // The windows refer to the tables and graphs: they go first, without their close checks
    // (the closing of the main window has already asked them).
    for (QMdiSubWindow* window : mdi_->subWindowList())
        delete window;
    toolkit::TGridTable::SetWindowFactory({});
}

QAction* TMainForm::addAction(QMenu* menu, const QString& name, const QString& caption,
                              void (TMainForm::*handler)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (handler != nullptr)
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return action;
}

void TMainForm::addRadioItems(QMenu* menu, const std::vector<RadioItem>& items,
                              void (TMainForm::*handler)(int)) {
    auto* group = new QActionGroup(this);
    for (const RadioItem& radio : items) {
        QAction* item = menu->addAction(radio.caption);
        item->setObjectName(radio.name);
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, handler, tag = radio.tag] { (this->*handler)(tag); });
    }
}

QAction* TMainForm::Action(const QString& name) const {
    return findChild<QAction*>(name);
}

void TMainForm::createMenus() {
    // File
    fileMenu_ = menuBar()->addMenu("&File");
    fileMenu_->setObjectName("FileMenu");
    addAction(fileMenu_, "FileNew", "&New", &TMainForm::FileNewClick)
        ->setShortcut(QKeySequence("Ctrl+N"));
    addAction(fileMenu_, "FileOpen", "&Open...", &TMainForm::FileOpenClick)
        ->setShortcut(QKeySequence("Ctrl+O"));
    QAction* save = addAction(fileMenu_, "FileSave", "&Save", nullptr);
    save->setShortcut(QKeySequence("Ctrl+S"));
    connect(save, &QAction::triggered, this, [this] { FileSaveClick(); });
    connect(addAction(fileMenu_, "FileSaveAs", "Save &As...", nullptr), &QAction::triggered, this,
            [this] { FileSaveAsClick(); });
    fileMenu_->addSeparator();
    for (int i = 0; i < RecentFiles::kCapacity; ++i) {
        recentActions_[i] = fileMenu_->addAction(QString());
        recentActions_[i]->setObjectName(QString("RecentFile%1").arg(i + 1));
        recentActions_[i]->setVisible(false);
        connect(recentActions_[i], &QAction::triggered, this, [this, i] { OpenRecentFile(i); });
    }
    recentSeparator_ = fileMenu_->addSeparator();
    recentSeparator_->setVisible(false);
    addAction(fileMenu_, "FileExit", "E&xit", nullptr);
    connect(Action("FileExit"), &QAction::triggered, this, &QWidget::close);
    connect(fileMenu_, &QMenu::aboutToShow, this, &TMainForm::FileMenuClick);

    // Data
    dataMenu_ = menuBar()->addMenu("Da&ta");
    dataMenu_->setObjectName("DataMenu");
    dataWindows_[static_cast<int>(DataWindowKind::Title)].actions.push_back(
        addAction(dataMenu_, "DataTitle", "&Title", nullptr));
    unitsMenu_ = dataMenu_->addMenu("&Units");
    unitsMenu_->menuAction()->setObjectName("OptionsUnits");
    addRadioItems(unitsMenu_,
                  {{"UnitsEnglish", "&English Units (lbs, in)", model::kEnglishUnitSystem},
                   {"UnitsSI", "&SI Units (kN, m)", model::kSIUnitSystem}},
                  &TMainForm::UnitsClick);
    connect(unitsMenu_, &QMenu::aboutToShow, this, [this] {
        Action(Document().UnitSystem() == model::kSIUnitSystem ? "UnitsSI" : "UnitsEnglish")
            ->setChecked(true);
    });
    designMenu_ = dataMenu_->addMenu("Design Method (ASD or LRFD)");
    designMenu_->menuAction()->setObjectName("DesignMethod1");
    addRadioItems(designMenu_,
                  {{"DesignASD", "ASD (Allowable Stress Design)", model::kAllowableStressDesign},
                   {"DesignLRFD", "LRFD (Load Resistance Factor Design)",
                    model::kLoadResistanceFactorDesign}},
                  &TMainForm::LRFDLoad1Click);
    connect(designMenu_, &QMenu::aboutToShow, this, [this] {
        Action("DesignLRFD")
            ->setChecked(Document().DesignMethod == model::kLoadResistanceFactorDesign);
        Action("DesignASD")->setChecked(Document().DesignMethod == model::kAllowableStressDesign);
    });
    dataWindows_[static_cast<int>(DataWindowKind::ShaftProperties)].actions.push_back(
        addAction(dataMenu_, "PileProperties1", "&Drilled-Shaft Properties", nullptr));
    addAction(dataMenu_, "SoilLayerCoordinates1", "Soil &Layer Data",
              &TMainForm::ShowSoilLayerData);
    dataWindows_[static_cast<int>(DataWindowKind::FactorOfSafety)].actions.push_back(addAction(
        dataMenu_, "SoilParameters1", "&Factor of Safety (Allowable Stress Design)", nullptr));
    compMethodsMenu_ = dataMenu_->addMenu("&Computation Methods");
    compMethodsMenu_->menuAction()->setObjectName("CompMethods");
    auto* modeGroup = new QActionGroup(this);
    QAction* byLength = addAction(compMethodsMenu_, "shaftlength", "Specify the shaft length",
                                  &TMainForm::SpecifyShaftLength);
    QAction* byLoad = addAction(compMethodsMenu_, "shaftload", "Specify the design load",
                                &TMainForm::SpecifyDesignLoad);
    for (QAction* item : {byLength, byLoad}) {
        item->setCheckable(true);
        modeGroup->addAction(item);
    }
    connect(compMethodsMenu_, &QMenu::aboutToShow, this, [this, byLength, byLoad] {
        byLoad->setChecked(Document().ComputationMode == model::kDesignLoadGiven);
        byLength->setChecked(Document().ComputationMode == model::kShaftLengthGiven);
    });
    dataWindows_[static_cast<int>(DataWindowKind::WaterTable)].actions.push_back(
        addAction(dataMenu_, "PrintingIncrements1", "&Water Table", nullptr));
    QAction* optionsSeparator = dataMenu_->addSeparator();
    QAction* options = addAction(dataMenu_, "OptionsControl", "Control &Options...", nullptr);
    dataWindows_[static_cast<int>(DataWindowKind::ControlOptions)].actions = {optionsSeparator,
                                                                              options};
    connect(dataMenu_, &QMenu::aboutToShow, this, &TMainForm::DataMenuClick);

    // Computation
    compMenu_ = menuBar()->addMenu("&Computation");
    compMenu_->setObjectName("ComputationMenu");
    connect(addAction(compMenu_, "CompRun", "&Run Analysis", nullptr), &QAction::triggered, this,
            [this] { CompRunClick(); });
    addAction(compMenu_, "CompInput", "Edit I&nput Text", &TMainForm::CompInputClick);
    addAction(compMenu_, "CompKernel", "Edit &Processor-Run Notes", &TMainForm::CompKernelClick);
    addAction(compMenu_, "CompOutput", "Edit &Output Text", &TMainForm::CompOutputClick);
    dataWindows_[static_cast<int>(DataWindowKind::ElevationView)].actions.push_back(
        addAction(compMenu_, "CompElevation", "&View Shaft Elevation", nullptr));
    connect(compMenu_, &QMenu::aboutToShow, this, &TMainForm::ComputationMenuClick);

    // Graphics
    graphicsMenu_ = menuBar()->addMenu("&Graphics");
    graphicsMenu_->setObjectName("GraphicsMenu");
    ResultGraphs& g = *graphs_;
    const std::vector<std::tuple<const char*, const char*, toolkit::TGraphPlot*>> graphItems = {
        {"mSkin", "Ultimate &Skin Friction vs Depth", &g.pltSkin},
        {"mTip", "Ultimate &Tip Resistance vs Depth", &g.pltTip},
        {"mTotal", "Ultimate Total &Capacity vs Depth", &g.pltTotal},
        {"fsmSkin", "ASD/LRFD Skin Friction vs Depth ", &g.FSpltSkin},
        {"fsmTip", "ASD/LRFD Tip Resistance vs Depth ", &g.FSpltTip},
        {"fsmTotal", "ASD/LRFD Total Capacity vs Depth", &g.FSpltTotal},
        {"mCombine", "C&ombined Plots vs Depth (ultimate)", &g.pltCombine},
        {"dCombine", "Combined Plots vs Depth (ASD/LRFD)", &g.pltCombineD},
        {"mAxial", "Axial Load vs Settlement (averaged)", &g.pltAxial},
        {"mUpper", "Axial Load vs Settlement (upper bound)", &g.pltUpper},
        {"mLower", "Axial Load vs Settlement (lower bound)", &g.pltLower},
        {"mCombinedSettle", "Combined Plots of Load vs Settlement", &g.pltCombinedSettle},
    };
    for (std::size_t i = 0; i < graphItems.size(); ++i) {
        const auto& [name, caption, graph] = graphItems[i];
        QAction* item = graphicsMenu_->addAction(caption);
        item->setObjectName(name);
        item->setEnabled(false);
        connect(item, &QAction::triggered, this, [this, graph = graph] { ShowGraph(*graph); });
        graphActions_.emplace_back(item, graph);
        if (i == 2 || i == 5 || i == 7) graphicsMenu_->addSeparator();
    }
    graphicsMenu_->addSeparator();
    connect(
        addAction(graphicsMenu_, "mMeasured", "Add &Measured Curve…", nullptr), &QAction::triggered,
        this, [this] {
            if (!AddMeasuredCurve(*graphs_, Document().FileName,
                                  {*services_.dialogs, *services_.settings, *services_.messages}))
                return;
            // The windows' axes are set when they open: reopened, they take the points in.
            toolkit::CloseGraphWindow(graphs_->pltCombinedSettle);
            toolkit::CloseGraphWindow(graphs_->pltAxial);
            ShowGraph(graphs_->pltAxial);
        });
    connect(graphicsMenu_, &QMenu::aboutToShow, this, &TMainForm::GraphicsMenuClick);

    // Window
    windowMenu_ = menuBar()->addMenu("&Window");
    windowMenu_->setObjectName("ArrangeMenu");
    connect(addAction(windowMenu_, "WindowCascade", "&Cascade", nullptr), &QAction::triggered, mdi_,
            &QMdiArea::cascadeSubWindows);
    connect(addAction(windowMenu_, "WindowArrange", "&Arrange Icons", nullptr), &QAction::triggered,
            this, [this] {
                // minimised windows in a row along the bottom of the area
                int x = 0;
                for (QMdiSubWindow* window : mdi_->subWindowList())
                    if (window->isMinimized()) {
                        window->move(x, mdi_->viewport()->height() - window->height());
                        x += window->width();
                    }
            });
    windowSeparator_ = windowMenu_->addSeparator();
    windowSeparator_->setVisible(false);
    for (int i = 0; i < kWindowMenuLimit; ++i) {
        windowActions_[i] = windowMenu_->addAction(QString());
        windowActions_[i]->setVisible(false);
        windowActions_[i]->setData(i);
        connect(windowActions_[i], &QAction::triggered, this, [this, i] {
            const auto windows = mdi_->subWindowList();
            if (i < windows.size()) {
                windows[i]->showNormal();
                mdi_->setActiveSubWindow(windows[i]);
            }
        });
    }
    connect(windowMenu_, &QMenu::aboutToShow, this, &TMainForm::ArrangeMenuClick);

    // Help
    helpMenu_ = menuBar()->addMenu("&Help");
    helpMenu_->setObjectName("HelpMenu");
    connect(addAction(helpMenu_, "HelpContents", "&Contents", nullptr), &QAction::triggered, this,
            [this] { ShowManual(Manual::User); });
    connect(addAction(helpMenu_, "HelpUsersManual", "&User's Manual", nullptr), &QAction::triggered,
            this, [this] { ShowManual(Manual::User); });
    connect(addAction(helpMenu_, "HelpTechnicalManual", "&Technical Manual", nullptr),
            &QAction::triggered, this, [this] { ShowManual(Manual::Technical); });
    helpMenu_->addSeparator();
    addAction(helpMenu_, "HelpAbout", "&About...", &TMainForm::ShowAbout);
    addAction(helpMenu_, "HelpUpdates", "&Check for Updates", &TMainForm::CheckForUpdates)
        ->setEnabled(!services_.homePage.empty());
    connect(helpMenu_, &QMenu::aboutToShow, this, &TMainForm::HelpMenuClick);

    // Data windows are offered once their factory is set.
    for (int kind = 0; kind < kDataWindowKindCount; ++kind)
        for (QAction* action : dataWindows_[kind].actions) {
            action->setVisible(false);
            if (!action->isSeparator())
                connect(action, &QAction::triggered, this,
                        [this, kind] { OpenDataWindow(static_cast<DataWindowKind>(kind)); });
        }
}

void TMainForm::createToolBar() {
    QToolBar* bar = addToolBar("Tools");
    bar->setObjectName("ToolBar");
    bar->setMovable(false);
    bar->setIconSize(QSize(20, 20));
    QStyle* s = style();
    const auto button = [&](const char* name, const char* hint, const QIcon& icon,
                            std::function<void()> handler) {
        QAction* action = bar->addAction(icon, hint);
        action->setObjectName(name);
        action->setToolTip(hint);
        connect(action, &QAction::triggered, this, std::move(handler));
        return action;
    };
    button("SpeedButton2", "New File", s->standardIcon(QStyle::SP_FileIcon), [this] {
        if (CommitActiveChild()) FileNewClick();
    });
    button("SpeedButton1", "Open File", s->standardIcon(QStyle::SP_DialogOpenButton), [this] {
        if (CommitActiveChild()) FileOpenClick();
    });
    button("SpeedButton3", "Save File", s->standardIcon(QStyle::SP_DialogSaveButton),
           [this] { FileSaveClick(); });
    button("SpeedButton4", "Run Data File", s->standardIcon(QStyle::SP_MediaPlay),
           [this] { CompRunClick(); });
    bar->addSeparator();
    button("SpeedButton7", "Soil layer Data", s->standardIcon(QStyle::SP_FileDialogDetailedView),
           [this] { ShowSoilLayerData(); });
    button("SpeedButton5", "View Output", s->standardIcon(QStyle::SP_FileDialogContentsView),
           [this] { CompOutputClick(); });
    QAction* elevation =
        button("SpeedButton6", "View Soil Profile", s->standardIcon(QStyle::SP_ArrowDown),
               [this] { OpenDataWindow(DataWindowKind::ElevationView); });
    elevation->setVisible(false);
    dataWindows_[static_cast<int>(DataWindowKind::ElevationView)].actions.push_back(elevation);
    bar->addSeparator();
    button("SpeedButton8", "Combined Plot", graphIcon(false), [this] {
        ShowGraph(graphs_->pltCombine);
    })->setEnabled(false);
    button("SpeedButton10", "Load vs. Settlement", graphIcon(true), [this] {
        ShowGraph(graphs_->pltAxial);
    })->setEnabled(false);
}

// ---------------------------------------------------------------- start, caption, modified

void TMainForm::Start(const std::vector<std::string>& arguments) {
    settings_.Load(*services_.settings);
    bool opened = false;
    if (!arguments.empty() && !arguments.front().empty()) {
        std::string name = arguments.front();
        // a dot in a folder name is no extension
        if (fs::path(name).filename().string().find('.') == std::string::npos) name += ".vrd";
        if (fileExists(name)) {
            // The run works in the document's folder: the name is kept whole.
            std::error_code error;
            const fs::path absolute = fs::absolute(name, error);
            const std::string path = error ? name : absolute.lexically_normal().string();
            if (guard_->MayOpen(path)) {
                opened = replaceDocumentFrom(path, model::DocumentLayout::Current);
                if (opened)
                    guard_->Opened();
                else
                    guard_->Abandoned();
            }
        }
    }
    if (!opened) {
        commands_->NewDocument();
        guard_->Release();
    }
    afterDocumentReplaced();
}

void TMainForm::updateCaption() {
    setWindowTitle(FromFileName(MainWindowCaption(Document().FileName)));
}

void TMainForm::SetPlotDataLoaded(bool loaded) {
    plotDataLoaded_ = loaded;
    Action("SpeedButton8")->setEnabled(loaded);
    Action("SpeedButton10")->setEnabled(loaded);
}

void TMainForm::SetEditorPath(const std::string& path) {
    settings_.editorPath = path;
    UpdateRegistry();
}

void TMainForm::AddUnitSystemListener(std::function<void()> listener) {
    unitListeners_.push_back(std::move(listener));
}

void TMainForm::setLrfdColumns() {
    toolkit::TGridTable& layers = commands_->Tables().D();
    const bool lrfd = Document().DesignMethod == model::kLoadResistanceFactorDesign;
    layers.Columns(toolkit::SoilTables::kSideResistanceFactorColumn).Visible = lrfd;
    layers.Columns(toolkit::SoilTables::kEndResistanceFactorColumn).Visible = lrfd;
    layers.RaiseDataChanged();
}

void TMainForm::setLrfdComments() {
    commands_->Tables().D().SetComments(
        Document().DesignMethod == model::kLoadResistanceFactorDesign ? kLrfdComments
                                                                      : kShortComments);
}

// ---------------------------------------------------------------- child windows

// Commits what one child window holds into the document; false when a value was refused.
bool TMainForm::commitChild(QMdiSubWindow* window) {
    QWidget* widget = childWidget(window);
    if (widget == nullptr) return true;
    if (commitHook_)
        if (const std::optional<bool> committed = commitHook_(widget)) return *committed;
    if (auto* data = dynamic_cast<DataChildWindow*>(widget)) return data->CommitValues();
    if (auto* table = dynamic_cast<toolkit::TTableForm*>(widget)) return table->CommitCurrentCell();
    return true;
}

void TMainForm::SetChildWindowHooks(std::function<std::optional<bool>(QWidget*)> commit,
                                    std::function<void(QWidget*)> reload) {
    commitHook_ = std::move(commit);
    reloadHook_ = std::move(reload);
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
    DataWindowSlot& slot = dataWindows_[static_cast<int>(kind)];
    slot.factory = std::move(factory);
    for (QAction* action : slot.actions)
        action->setVisible(static_cast<bool>(slot.factory));
}

QWidget* TMainForm::OpenDataWindow(DataWindowKind kind) {
    DataWindowSlot& slot = dataWindows_[static_cast<int>(kind)];
    if (slot.window.isNull()) {
        if (!slot.factory) return nullptr;
        QWidget* widget = slot.factory(*this);
        if (widget == nullptr) return nullptr;
        slot.window = mdi_->addSubWindow(widget);
        slot.window->setAttribute(Qt::WA_DeleteOnClose);
        widget->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot.window->show();
    if (slot.window->isMinimized()) slot.window->showNormal();
    mdi_->setActiveSubWindow(slot.window);
    return slot.window->widget();
}

QWidget* TMainForm::DataWindow(DataWindowKind kind) const {
    const DataWindowSlot& slot = dataWindows_[static_cast<int>(kind)];
    return slot.window.isNull() ? nullptr : slot.window->widget();
}

void TMainForm::CloseDataWindow(DataWindowKind kind) {
    DataWindowSlot& slot = dataWindows_[static_cast<int>(kind)];
    if (!slot.window.isNull() && slot.window->isVisible()) slot.window->close();
}

void TMainForm::ShowSoilLayerData() {
    commands_->Tables().D().ShowWindow();
}

void TMainForm::ShowGraph(toolkit::TGraphPlot& graph) {
    sayIfEarlierResults("The graph \"" + graph.Caption + "\" of " +
                        PlotFileName(Document().FileName));
    toolkit::PlotFormServices plotServices;
    plotServices.messages = services_.messages;
    plotServices.runDialog = services_.runDialog;
    plotServices.settings = services_.settings;
    plotServices.pictureFolder = [this] { return FolderOf(Document().FileName); };
    toolkit::ShowGraphWindow(graph, *mdi_, plotServices);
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

// ---------------------------------------------------------------- documents

bool TMainForm::QuerySaveChanges() {
    return commands_->QuerySaveChanges([this] { FileSaveClick(); });
}

void TMainForm::afterDocumentReplaced() {
    updateCaption();
    // A document from elsewhere may hold values the analysis cannot use: they stay as they
    // are, marked in their cells, and the user is told which.
    if (!commands_->IsUntitled())
        if (const std::string values =
                model::DocumentValuesMessage(model::CheckDocumentValues(Document()));
            !values.empty())
            services_.messages->ShowInformation(values, Document().FileName);
    RestoreMeasuredCurve(*graphs_, Document().FileName, *services_.settings);
    const std::string plotFile = PlotFileName(Document().FileName);
    SetPlotDataLoaded(!commands_->IsUntitled() && fileExists(plotFile) &&
                      graphs_->LoadPlotFile(plotFile, false));
    setLrfdColumns();
}

bool TMainForm::replaceDocumentFrom(const std::string& fileName, model::DocumentLayout layout) {
    // The present document as its file would hold it, to be put back when the new file
    // cannot be read: a half-read document must never stand under the file's name.
    const model::TProgramData previous = Document();
    const bool wasModified = Modified();
    model::TProgramData forText = previous;
    forText.PrepareForSaving();
    const std::string previousText = model::DocumentText(forText);
    const model::DocumentCommands::RememberedFile remembered = commands_->Remembered();
    if (commands_->OpenDocument(fileName, layout)) return true;
    commands_->SetRemembered(remembered);
    auto reader = model::TWordReader::FromText(previousText);
    model::ReadDocument(Document(), reader, model::DocumentLayout::Current);
    Document() = previous;
    commands_->SetModified(wasModified);
    return false;
}

bool TMainForm::OpenFileName(const std::string& fileName, model::DocumentLayout layout) {
    // The file is read into a new document of its own first (the reader's message names it):
    // one that cannot be read leaves the present document and every window, the graphs of
    // its results included, as they were.
    if (!commands_->CanOpenDocument(fileName, layout)) {
        updateCaption();
        return false;
    }
    // A document open in another copy of the program is opened only when the user agrees.
    if (!guard_->MayOpen(fileName)) return false;
    if (!CloseChildWindows()) {
        guard_->Abandoned();
        return false;
    }
    if (!replaceDocumentFrom(fileName, layout)) {
        guard_->Abandoned();
        updateCaption();
        return false;
    }
    guard_->Opened();
    earlierResults_ = false;
    const std::string folder = FolderOf(fileName);
    if (!folder.empty() && chdir(folder.c_str()) != 0) {
        // the document is read; only the working folder stays where it was
    }
    CloseGraphWindows();
    afterDocumentReplaced();
    UpdatePrevFile(Document().FileName);
    return true;
}

void TMainForm::FileNewClick() {
    if (CommitChildWindows() && QuerySaveChanges() && CloseChildWindows()) {
        commands_->NewDocument();
        guard_->Release();
        earlierResults_ = false;
        setLrfdComments();
        updateCaption();
    }
    CloseGraphWindows();
    SetPlotDataLoaded(false);
    setLrfdColumns();
}

void TMainForm::FileOpenClick() {
    if (!CommitChildWindows() || !QuerySaveChanges()) return;
    platform::FileDialogOptions options{"Open", kOpenFilter, kDocumentExtension, ""};
    const auto chosen = services_.dialogs->ChooseFileToOpen(options, openFilterIndex_);
    if (!chosen) return;
    OpenFileName(*chosen, openFilterIndex_ == kOlderLayoutFilter ? model::DocumentLayout::Older
                                                                 : model::DocumentLayout::Current);
}

void TMainForm::OpenRecentFile(int index) {
    if (index < 0 || index >= settings_.recent.Count()) return;
    const std::string name = settings_.recent.Entry(index);
    if (CommitChildWindows() && QuerySaveChanges())
        OpenFileName(name, model::DocumentLayout::Current);
}

void TMainForm::OpenDroppedFiles(const std::vector<std::string>& files) {
    if (files.empty()) return;
    if (CommitChildWindows() && QuerySaveChanges())
        OpenFileName(files.front(), model::DocumentLayout::Current);
}

bool TMainForm::FileSaveClick() {
    if (!CommitActiveChild()) return false;
    if (commands_->IsUntitled()) return FileSaveAsClick();
    // Another program (another copy of this one) wrote the file since it was read or saved
    // here: saving over it unasked would lose that program's work.
    if (commands_->ChangedOnDisk()) {
        switch (guard_->AskAboutExternalChange(Document().FileName)) {
        case ExternalChangeChoice::Overwrite:
            break;
        case ExternalChangeChoice::Reload:
            reloadFromDisk();
            return false;
        case ExternalChangeChoice::Cancel:
            return false;
        }
    }
    return commands_->SaveDocument();
}

void TMainForm::reloadFromDisk() {
    const std::string name = Document().FileName;
    if (Modified()) {
        switch (services_.messages->AskYesNoCancel(kSaveChangesQuestion)) {
        case platform::ConfirmationAnswer::Yes:
            // this window's document under a name of its own; the file on disk stays
            if (!FileSaveAsClick() || Document().FileName == name) return;
            break;
        case platform::ConfirmationAnswer::No:
            break;
        case platform::ConfirmationAnswer::Cancel:
            return;
        }
    }
    OpenFileName(name, model::DocumentLayout::Current);
}

bool TMainForm::FileSaveAsClick() {
    if (!CommitActiveChild()) return false;
    platform::FileDialogOptions options{"Save " + DocumentDisplayName(Document().FileName) + " As",
                                        kSaveFilter, kDocumentExtension, Document().FileName};
    const auto chosen = services_.dialogs->ChooseFileToSave(options, saveFilterIndex_);
    bool written = false;
    if (chosen) {
        written = commands_->SaveDocumentAs(*chosen);
        if (written) guard_->SavedAs(Document().FileName);
        updateCaption();
    }
    SetPlotDataLoaded(false);
    return written;
}

void TMainForm::UpdatePrevFile(const std::string& fileName) {
    if (settings_.recent.Add(fileName)) UpdateRegistry();
}

void TMainForm::UpdateRegistry() {
    settings_.Save(*services_.settings); // a setting that cannot be written is let go
}

bool TMainForm::LoadPlotFile(const std::string& fileName, bool reportErrors) {
    return graphs_->LoadPlotFile(fileName, reportErrors);
}

std::string TMainForm::workingFolder() const {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    return error ? std::string() : current.string();
}

// ---------------------------------------------------------------- menus opening

void TMainForm::FileMenuClick() {
    CommitActiveChild();
    const int count = settings_.recent.Count();
    const std::string folder = workingFolder();
    for (int i = 0; i < RecentFiles::kCapacity; ++i) {
        recentActions_[i]->setVisible(i < count);
        if (i < count)
            recentActions_[i]->setText(menuText(settings_.recent.MenuCaption(i, folder)));
    }
    recentSeparator_->setVisible(count > 0);
}

void TMainForm::DataMenuClick() {
    CommitActiveChild();
    Action("SoilParameters1")->setEnabled(Document().DesignMethod == model::kAllowableStressDesign);
}

void TMainForm::ComputationMenuClick() {
    CommitActiveChild();
    const std::string& document = Document().FileName;
    Action("CompInput")->setEnabled(fileExists(document));
    Action("CompKernel")->setEnabled(fileExists(RunNotesFileName(document)));
    Action("CompOutput")->setEnabled(fileExists(ReportFileName(document)));
}

void TMainForm::GraphicsMenuClick() {
    const bool enabled = plotDataLoaded_ && fileExists(PlotFileName(Document().FileName));
    for (const auto& [action, graph] : graphActions_)
        action->setEnabled(enabled);
    Action("mMeasured")->setEnabled(enabled);
    if (Document().SettlementCurveCount == 0)
        for (const char* name : {"mUpper", "mLower", "mCombinedSettle"})
            Action(name)->setEnabled(false);
}

void TMainForm::ArrangeMenuClick() {
    const auto windows = mdi_->subWindowList();
    for (int i = 0; i < kWindowMenuLimit; ++i) {
        const bool shown = i < windows.size();
        windowActions_[i]->setVisible(shown);
        if (shown) windowActions_[i]->setText(windows[i]->windowTitle().replace('&', "&&"));
    }
    windowSeparator_->setVisible(!windows.isEmpty());
}

void TMainForm::HelpMenuClick() {
    CommitActiveChild();
}

// ---------------------------------------------------------------- computation

RunResult TMainForm::CompRunClick() {
    // A value the active window refuses is not run: the engine would see another value than
    // the one shown.
    if (!CommitActiveChild()) return {RunOutcome::Refused};
    const RunResult result = run_->Run();
    updateCaption();
    if (result.outcome == RunOutcome::Completed) {
        earlierResults_ = result.earlierResults;
        // The graphs of an earlier run stay loaded (their windows were closed); opening
        // them says whose they are.
        if (!result.earlierResults || result.plotDataLoaded)
            SetPlotDataLoaded(result.plotDataLoaded);
    }
    return result;
}

void TMainForm::sayIfEarlierResults(const std::string& file) {
    if (earlierResults_) services_.messages->ShowInformation(EarlierRunMessage(file));
}

void TMainForm::CompInputClick() {
    OpenInTextEditor(settings_.editorPath, Document().FileName, *services_.desktop,
                     *services_.messages);
}

void TMainForm::CompKernelClick() {
    OpenInTextEditor(settings_.editorPath, RunNotesFileName(Document().FileName),
                     *services_.desktop, *services_.messages);
}

void TMainForm::CompOutputClick() {
    sayIfEarlierResults(ReportFileName(Document().FileName));
    OpenInTextEditor(settings_.editorPath, ReportFileName(Document().FileName), *services_.desktop,
                     *services_.messages);
}

// ---------------------------------------------------------------- data switches

void TMainForm::UnitsClick(int units) {
    if (!CommitActiveChild()) return;
    const bool change = units != Document().UnitSystem();
    commands_->SetUnitSystem(units);
    if (change) SetModified(true);
}

void TMainForm::LRFDLoad1Click(int designMethod) {
    if (!CommitActiveChild()) return;
    if (Document().DesignMethod != designMethod) SetModified(true);
    Document().DesignMethod = designMethod;
    setLrfdComments();
    setLrfdColumns();
}

void TMainForm::SpecifyShaftLength() {
    if (Document().ComputationMode != model::kShaftLengthGiven) SetModified(true);
    Document().ComputationMode = model::kShaftLengthGiven;
    OpenDataWindow(DataWindowKind::ShaftLength);
    CloseDataWindow(DataWindowKind::DesignLoad);
}

void TMainForm::SpecifyDesignLoad() {
    if (Document().ComputationMode != model::kDesignLoadGiven) SetModified(true);
    Document().ComputationMode = model::kDesignLoadGiven;
    OpenDataWindow(DataWindowKind::DesignLoad);
    CloseDataWindow(DataWindowKind::ShaftLength);
}

// ---------------------------------------------------------------- help

void TMainForm::ShowManual(Manual manual) {
    const std::string file = ManualFile(services_.programFolder, manual);
    if (!fileExists(file)) {
        services_.messages->ShowInformation(MissingManualMessage(manual, file));
        return;
    }
    if (!services_.desktop->OpenFile(file))
        services_.messages->ShowInformation("The manual " + file + " could not be opened.");
}

void TMainForm::ShowAbout() {
    TAboutBox about(services_, this);
    services_.runDialog(about);
}

void TMainForm::CheckForUpdates() {
    if (services_.homePage.empty()) return;
    services_.desktop->OpenUrl(services_.homePage + "?" + kProductTag + ";" + kBuildDate);
}

// ---------------------------------------------------------------- closing and dropping

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!CommitChildWindows() || !QuerySaveChanges()) {
        event->ignore();
        return;
    }
    UpdateRegistry();
    mdi_->closeAllSubWindows();
    event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (!platform::DroppedFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    const auto files = platform::DroppedFiles(event->mimeData());
    event->acceptProposedAction();
    OpenDroppedFiles(files);
}

} // namespace vorlan::app
