// The main window's menus and tool bar, written as one table of actions, and the bringing up
// to date of their states as a menu opens.
//
// How to add a command: one row in commandTable() (where it goes, its name, its caption with
// the accelerator, a shortcut, an icon and hint for a tool button, and its handler), and the
// handler on TMainForm. A command whose availability depends on the document or the run gets
// its rule in CommandStates.cpp.
#include "MainForm.h"

#include "CommandStates.h"
#include "MenuAccelerators.h"
#include "QtServices.h"
#include "app/RunFiles.h"

#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QToolBar>

#include <filesystem>

namespace vorlan::app {

namespace {

// The accelerators of the Window menu's own items, which the window list leaves to them.
constexpr const char* kWindowMenuAccelerators = "CTARN";

// Uses the error_code overload of is_regular_file, so a missing path, an unreadable path or a
// directory gives false and nothing is thrown. An empty name gives false before the filesystem is
// asked, so a document not yet saved has none of its run files.
bool fileExists(const std::string& name) {
    std::error_code error;
    return !name.empty() && std::filesystem::is_regular_file(name, error);
}

// The pictures of the two graph buttons: depth growing downwards with the capacity curves
// of three diameters, and a load-settlement curve bending down.
QIcon graphIcon(bool settlement) {
    // The picture is drawn at 20 by 20, the same as the icon size createMenus gives the tool bar.
    // It is filled transparent first, so only the drawn lines show over the button.
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    // The half-pixel coordinates put each 1-pixel antialiased axis on one pixel row or column
    // instead of smearing it over two.
    painter.drawLine(QPointF(2.5, 2.5), QPointF(18, 2.5)); // the load axis on top
    painter.drawLine(QPointF(2.5, 2.5), QPointF(2.5, 18)); // depth or settlement downwards
    if (settlement) {
        QPainterPath curve(QPointF(3, 3));
        // The curve runs from the corner at (3,3) to (17,17). Its control points (11,4) and (15,8)
        // keep it nearly flat under small loads, and it bends down steeply near the end.
        curve.cubicTo(QPointF(11, 4), QPointF(15, 8), QPointF(17, 17));
        painter.setPen(QPen(QColor(200, 0, 0), 1.6));
        painter.drawPath(curve);
    } else {
        const QColor colours[] = {Qt::black, QColor(0, 0, 220), QColor(200, 0, 0)};
        // The three lines fan out from a common point (3,5) near the top. With i = 0, 1 and 2 they
        // end at x = 9, 13 and 17 on the row y = 17, drawn in black, blue and red.
        for (int i = 0; i < 3; ++i) {
            painter.setPen(QPen(colours[i], 1.4));
            painter.drawLine(QPointF(3, 5), QPointF(9 + 4 * i, 17));
        }
    }
    return QIcon(picture);
}

// Where an action goes: a menu, a submenu of the Data menu, or the tool bar.
enum class Place { File, Data, Units, Design, Modes, Computation, Graphics, Window, Help, Tools };

// Icon names the picture a tool button gets; iconOf turns it into a QIcon. Menu rows keep None.
enum class Icon { None, New, Open, Save, Run, Soil, Output, Elevation, Combined, Settlement };

using Handler = std::function<void(TMainForm&)>;

// One row of commandTable(): a menu item, a separator or a tool button. Rows are built through the
// helper functions below, so `window` and `choice` keep their defaults unless a helper sets them.
// createMenus reads every field.
struct ActionRow {
    Place place;
    const char* id;       // the action's name; nullptr: a separator
    const char* caption;  // with its accelerator
    const char* shortcut; // "" for none
    Icon icon;            // tool buttons only
    const char* hint;     // what the status bar says while the pointer is on it
    Handler handler;      // nothing: a data window's item (opened through the registry)
    std::optional<DataWindowKind> window = std::nullopt;
    bool choice = false; // one of the exclusive choices of its submenu
};

// A null id makes createMenus add a separator instead of an action. On Place::File the separator
// also marks where the recent-file items go.
ActionRow separator(Place place) {
    return {place, nullptr, "", "", Icon::None, "", {}};
}
// The shortcut comes last and defaults to "", so most rows leave it out. createMenus sets a
// shortcut only when the text is not empty.
ActionRow item(Place place, const char* id, const char* caption, const char* hint,
               Handler handler, const char* shortcut = "") {
    return {place, id, caption, shortcut, Icon::None, hint, std::move(handler)};
}
// A row with a window kind and no handler. createMenus hands its action to dataWindowItem, which
// opens the window when the action is triggered. An empty caption turns the row into a separator
// registered under that window kind.
ActionRow windowItem(Place place, const char* id, const char* caption, const char* hint,
                     DataWindowKind kind) {
    return {place, id, caption, "", Icon::None, hint, {}, kind};
}
// Choice rows are made checkable and put in one QActionGroup per Place, so one choice in each
// submenu is checked at a time. The checks themselves come from CommandStates in
// updateCommandStates.
ActionRow choiceItem(Place place, const char* id, const char* caption, const char* hint,
                     Handler handler) {
    return {place, id, caption, "", Icon::None, hint, std::move(handler), std::nullopt, true};
}
// A tool button's hint serves as its text, its tool tip and its status tip. Its place is always
// Tools.
ActionRow button(const char* id, Icon icon, const char* hint, Handler handler) {
    return {Place::Tools, id, hint, "", icon, hint, std::move(handler)};
}

// Every command of the menus and the tool bar, in the order shown, each with the hint the
// status bar shows while the pointer is on it. Every item has an accelerator of its own
// within its menu. The recent files, the graphs and the window list are made from their
// own lists where the rows say. (Longer than a function should be: it is the table itself,
// one row a command, read top to bottom as the menus show them.)
std::vector<ActionRow> commandTable() {
    using M = TMainForm;
    // Order matters. Within a place, items appear in table order. The first Units, Design and
    // Modes rows create those submenus inside the Data menu at that point, so Units follows Title.
    // The Graphics separator comes after the graph items that addGraphItems added before the loop.
    // OptionsSeparator, with an empty caption, becomes a separator handed to the window registry
    // with ControlOptions, like the item after it.
    return {
        item(
            Place::File, "FileNew", "&New", "Start a new document",
            [](M& m) { m.FileNewClick(); }, "Ctrl+N"),
        item(
            Place::File, "FileOpen", "&Open...", "Open a document",
            [](M& m) { m.FileOpenClick(); }, "Ctrl+O"),
        item(
            Place::File, "FileSave", "&Save", "Save the document",
            [](M& m) { m.FileSaveClick(); }, "Ctrl+S"),
        item(Place::File, "FileSaveAs", "Save &As...", "Save the document under another name",
             [](M& m) { m.FileSaveAsClick(); }),
        separator(Place::File),
        item(Place::File, "FileExit", "E&xit", "Leave the program", [](M& m) { m.close(); }),

        windowItem(Place::Data, "DataTitle", "&Title", "The project's title",
                   DataWindowKind::Title),
        choiceItem(Place::Units, "UnitsEnglish", "&English Units (lbs, in)",
                   "Values in lbs, in, ft and tons",
                   [](M& m) { m.UnitsClick(model::kEnglishUnitSystem); }),
        choiceItem(Place::Units, "UnitsSI", "&SI Units (kN, m)", "Values in kN and m",
                   [](M& m) { m.UnitsClick(model::kSIUnitSystem); }),
        choiceItem(Place::Design, "DesignASD", "&ASD (Allowable Stress Design)",
                   "Factors of safety on side friction and base capacity",
                   [](M& m) { m.LRFDLoad1Click(model::kAllowableStressDesign); }),
        choiceItem(Place::Design, "DesignLRFD", "&LRFD (Load Resistance Factor Design)",
                   "Resistance factors for side friction and end bearing in each layer",
                   [](M& m) { m.LRFDLoad1Click(model::kLoadResistanceFactorDesign); }),
        windowItem(Place::Data, "PileProperties1", "&Drilled-Shaft Properties",
                   "Shaft diameters, bell, exclusion zones and modulus of the shaft",
                   DataWindowKind::ShaftProperties),
        item(Place::Data, "SoilLayerCoordinates1", "Soil &Layer Data",
             "The soil layers: type, depth, unit weight and their data",
             [](M& m) { m.ShowSoilLayerData(); }),
        windowItem(Place::Data, "SoilParameters1", "&Factor of Safety (Allowable Stress Design)",
                   "Factors of safety on side friction and base capacity (ASD only)",
                   DataWindowKind::FactorOfSafety),
        choiceItem(Place::Modes, "shaftlength", "Specify the shaft &length",
                   "Capacities down to a given shaft length",
                   [](M& m) { m.SpecifyShaftLength(); }),
        choiceItem(Place::Modes, "shaftload", "Specify the &design load",
                   "The shortest shaft that carries a given design load",
                   [](M& m) { m.SpecifyDesignLoad(); }),
        windowItem(Place::Data, "PrintingIncrements1", "&Water Table",
                   "Depth of the water table", DataWindowKind::WaterTable),
        windowItem(Place::Data, "OptionsSeparator", "", "", DataWindowKind::ControlOptions),
        windowItem(Place::Data, "OptionsControl", "Control &Options...",
                   "Text editor, output increment and end bearing in sands",
                   DataWindowKind::ControlOptions),

        item(Place::Computation, "CompRun", "&Run Analysis",
             "Save the document and run the analysis", [](M& m) { m.CompRunClick(); }),
        item(Place::Computation, "CompInput", "Edit I&nput Text",
             "The input data file in the text editor", [](M& m) { m.CompInputClick(); }),
        item(Place::Computation, "CompKernel", "Edit &Processor-Run Notes",
             "The run notes (warnings and errors) in the text editor",
             [](M& m) { m.CompKernelClick(); }),
        item(Place::Computation, "CompOutput", "Edit &Output Text",
             "The output report in the text editor", [](M& m) { m.CompOutputClick(); }),
        windowItem(Place::Computation, "CompElevation", "&View Shaft Elevation",
                   "The soil profile and the shaft in elevation", DataWindowKind::ElevationView),

        separator(Place::Graphics),
        item(Place::Graphics, "mMeasured", "Add &Measured Curve…",
             "A load test's head load and movement drawn on the load-settlement graph",
             [](M& m) { m.AddMeasuredCurveClick(); }),

        item(Place::Window, "WindowCascade", "&Cascade", "The windows one over another",
             [](M& m) { m.CascadeWindows(); }),
        item(Place::Window, "WindowTile", "&Tile", "The windows side by side",
             [](M& m) { m.TileWindows(); }),
        item(Place::Window, "WindowArrange", "&Arrange Icons",
             "Minimised windows in a row along the bottom", [](M& m) { m.ArrangeIcons(); }),
        separator(Place::Window),
        item(Place::Window, "WindowReport", "&Report", "The output report of the last run",
             [](M& m) { m.ShowReportWindow(); }),
        item(Place::Window, "WindowRunNotes", "Run &Notes",
             "The warnings and errors of the last run", [](M& m) { m.ShowRunNotesWindow(); }),

        item(Place::Help, "HelpContents", "&Contents", "The user's manual",
             [](M& m) { m.ShowManual(Manual::User); }),
        item(Place::Help, "HelpUsersManual", "&User's Manual", "The user's manual",
             [](M& m) { m.ShowManual(Manual::User); }),
        item(Place::Help, "HelpTechnicalManual", "&Technical Manual",
             "The methods of the analysis", [](M& m) { m.ShowManual(Manual::Technical); }),
        separator(Place::Help),
        item(Place::Help, "HelpAbout", "&About...", "Version and release date",
             [](M& m) { m.ShowAbout(); }),
        item(Place::Help, "HelpUpdates", "Check for U&pdates",
             "The maker's web page on newer versions", [](M& m) { m.CheckForUpdates(); }),

        button("SpeedButton2", Icon::New, "New File",
               [](M& m) {
                   // The New and Open tool buttons first commit the active child window, and they
                   // stop if a value was refused. Their menu items get that commit from
                   // menuOpening when the File menu opens.
                   if (m.CommitActiveChild()) m.FileNewClick();
               }),
        button("SpeedButton1", Icon::Open, "Open File",
               [](M& m) {
                   if (m.CommitActiveChild()) m.FileOpenClick();
               }),
        button("SpeedButton3", Icon::Save, "Save File", [](M& m) { m.FileSaveClick(); }),
        button("SpeedButton4", Icon::Run, "Run Data File", [](M& m) { m.CompRunClick(); }),
        separator(Place::Tools),
        button("SpeedButton7", Icon::Soil, "Soil layer Data", [](M& m) { m.ShowSoilLayerData(); }),
        button("SpeedButton5", Icon::Output, "View Output", [](M& m) { m.ShowReportWindow(); }),
        {Place::Tools,
         "SpeedButton6",
         "View Soil Profile",
         "",
         Icon::Elevation,
         "View Soil Profile",
         {},
         DataWindowKind::ElevationView},
        separator(Place::Tools),
        button("SpeedButton8", Icon::Combined, "Combined Plot",
               [](M& m) { m.ShowGraph(m.Graphs().pltCombine); }),
        button("SpeedButton10", Icon::Settlement, "Load vs. Settlement",
               [](M& m) { m.ShowGraph(m.Graphs().pltAxial); }),
    };
}

// Most buttons use the style's standard icons; the two graph buttons are drawn by graphIcon. A
// value outside the listed cases falls through to an empty icon.
QIcon iconOf(Icon icon, QStyle& style) {
    switch (icon) {
    case Icon::None:
        return {};
    case Icon::New:
        return style.standardIcon(QStyle::SP_FileIcon);
    case Icon::Open:
        return style.standardIcon(QStyle::SP_DialogOpenButton);
    case Icon::Save:
        return style.standardIcon(QStyle::SP_DialogSaveButton);
    case Icon::Run:
        return style.standardIcon(QStyle::SP_MediaPlay);
    case Icon::Soil:
        return style.standardIcon(QStyle::SP_FileDialogDetailedView);
    case Icon::Output:
        return style.standardIcon(QStyle::SP_FileDialogContentsView);
    case Icon::Elevation:
        return style.standardIcon(QStyle::SP_ArrowDown);
    case Icon::Combined:
        return graphIcon(false);
    case Icon::Settlement:
        return graphIcon(true);
    }
    return {};
}

} // namespace

// Looks up the action by object name among all the window's descendants (findChild searches
// recursively). It returns nullptr when nothing has that name, which lets updateCommandStates skip
// names with no action.
QAction* TMainForm::Action(const QString& name) const {
    return findChild<QAction*>(name);
}

// A submenu's name goes on its menuAction, the QAction in the parent menu, so Action(name) finds
// it and a rule can enable or disable the whole submenu. A top-level menu carries the name on the
// QMenu itself, which Action() does not return.
QMenu* TMainForm::addMenu(QMenu* parent, const char* name, const char* caption) {
    QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    if (parent)
        menu->menuAction()->setObjectName(name);
    else
        menu->setObjectName(name);
    return menu;
}

// The steps run in a fixed order. First the top-level menus and the tool bar are made, then the
// graph items, then the table rows, then the window-list slots. The window-list slots come last so
// they follow Report and Run Notes. Menu-opening hooks and the first command states are set up at
// the end.
void TMainForm::createMenus() {
    fileMenu_ = addMenu(nullptr, "FileMenu", "&File");
    dataMenu_ = addMenu(nullptr, "DataMenu", "Da&ta");
    compMenu_ = addMenu(nullptr, "ComputationMenu", "&Computation");
    graphicsMenu_ = addMenu(nullptr, "GraphicsMenu", "&Graphics");
    windowMenu_ = addMenu(nullptr, "ArrangeMenu", "&Window");
    helpMenu_ = addMenu(nullptr, "HelpMenu", "&Help");
    QToolBar* bar = addToolBar("Tools");
    bar->setObjectName("ToolBar");
    bar->setMovable(false);
    bar->setIconSize(QSize(20, 20));

    // The submenus of the Data menu are made where their first row stands.
    std::map<Place, QMenu*> menus{{Place::File, fileMenu_},
                                  {Place::Data, dataMenu_},
                                  {Place::Computation, compMenu_},
                                  {Place::Graphics, graphicsMenu_},
                                  {Place::Window, windowMenu_},
                                  {Place::Help, helpMenu_}};
    // Each submenu is made by the first table row that needs it. Every Place except Tools is a key
    // of either `menus` or `submenus`, so `at` finds every row's place. A new Place would need an
    // entry in one of them.
    const std::map<Place, std::pair<const char*, const char*>> submenus{
        {Place::Units, {"OptionsUnits", "&Units"}},
        {Place::Design, {"DesignMethod1", "Design &Method (ASD or LRFD)"}},
        {Place::Modes, {"CompMethods", "&Computation Methods"}}};
    std::map<Place, QActionGroup*> groups;
    // Added before the table rows, so the Graphics menu's separator and Add Measured Curve follow
    // the twelve graphs.
    addGraphItems(); // the rows of the Graphics menu follow the graphs
    for (const ActionRow& row : commandTable()) {
        // For example, UnitsEnglish finds no Units menu, so "&Units" is created in the Data menu
        // right after Title. UnitsSI then finds it in `menus`.
        if (row.place != Place::Tools && !menus.count(row.place)) {
            const auto& [name, caption] = submenus.at(row.place);
            menus[row.place] = addMenu(dataMenu_, name, caption);
        }
        if (row.id == nullptr) {
            if (row.place == Place::Tools)
                bar->addSeparator();
            else
                menus[row.place]->addSeparator();
            // The File separator stands between Save As and Exit. The recent-file slots and their
            // own separator follow it, so they appear above Exit.
            if (row.place == Place::File) addRecentFileItems();
            continue;
        }
        QAction* action = nullptr;
        if (row.place == Place::Tools) {
            // Tool buttons take the style's icon, or a drawn one, with the hint as text. They are
            // never added to any menu.
            action = bar->addAction(iconOf(row.icon, *style()), row.hint);
            action->setToolTip(row.hint);
        } else if (row.window && row.caption[0] == '\0') {
            action = menus[row.place]->addSeparator(); // shown with the window's item
        } else {
            action = menus[row.place]->addAction(row.caption);
        }
        action->setObjectName(row.id);
        // An empty hint sets no status tip, so the separators from the line above show nothing in
        // the status bar.
        if (*row.hint) action->setStatusTip(row.hint);
        if (*row.shortcut) action->setShortcut(QKeySequence(row.shortcut));
        if (row.choice) {
            action->setCheckable(true);
            // One exclusive group per submenu, parented to the main window so it lives as long as
            // the window does.
            if (!groups.count(row.place)) groups[row.place] = new QActionGroup(this);
            groups[row.place]->addAction(action);
        }
        // The handler is copied into the lambda, so the connection does not depend on the table,
        // which is a temporary dropped after the loop.
        if (row.handler)
            connect(action, &QAction::triggered, this,
                    [this, handler = row.handler] { handler(*this); });
        // Window rows and the View Soil Profile button have no handler. For them, dataWindowItem
        // makes the connection that opens the window.
        if (row.window) dataWindowItem(*row.window, action);
    }
    addWindowListItems();
    // The Units, Design and Modes entries exist because their rows created them above. Each listed
    // menu refreshes its states when it opens.
    for (QMenu* menu : {fileMenu_, dataMenu_, compMenu_, graphicsMenu_, windowMenu_, helpMenu_,
                        menus[Place::Units], menus[Place::Design], menus[Place::Modes]})
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { menuOpening(menu); });
    // Sets the states once at start, so the tool buttons, which no menu refreshes, begin with the
    // right enabled states.
    updateCommandStates();
}

// A menu item or tool button of a data window: offered once the window's factory is set.
void TMainForm::dataWindowItem(DataWindowKind kind, QAction* action) {
    // Every action of a window kind is handed to the registry, separators included. Only real
    // items are connected to open the window.
    windows_->AddAction(kind, action);
    if (!action->isSeparator())
        connect(action, &QAction::triggered, this, [this, kind] { OpenDataWindow(kind); });
}

void TMainForm::addRecentFileItems() {
    // A fixed set of kCapacity hidden slots is made once, named RecentFile1 upward.
    // showRecentFiles later shows the first Count() slots and fills in their texts. The captured
    // index picks the list entry when a slot is triggered.
    for (int i = 0; i < RecentFiles::kCapacity; ++i) {
        recentActions_[i] = fileMenu_->addAction(QString());
        recentActions_[i]->setObjectName(QString("RecentFile%1").arg(i + 1));
        recentActions_[i]->setVisible(false);
        connect(recentActions_[i], &QAction::triggered, this, [this, i] { OpenRecentFile(i); });
    }
    // This separator follows the slots and is shown only while the list has entries.
    recentSeparator_ = fileMenu_->addSeparator();
    recentSeparator_->setVisible(false);
}

void TMainForm::addGraphItems() {
    // Pointers into *graphs_ are stored in the lambdas and in graphActions_, so the graphs must
    // outlive these actions.
    ResultGraphs& g = *graphs_;
    // Each with an accelerator of its own in the Graphics menu.
    const std::vector<std::tuple<const char*, const char*, toolkit::TGraphPlot*>> graphItems = {
        {"mSkin", "Ultimate &Skin Friction vs Depth", &g.pltSkin},
        {"mTip", "Ultimate &Tip Resistance vs Depth", &g.pltTip},
        {"mTotal", "Ultimate Total &Capacity vs Depth", &g.pltTotal},
        {"fsmSkin", "ASD/LRFD Skin &Friction vs Depth", &g.FSpltSkin},
        {"fsmTip", "ASD/LRFD Tip R&esistance vs Depth", &g.FSpltTip},
        {"fsmTotal", "ASD/LRFD Total Ca&pacity vs Depth", &g.FSpltTotal},
        {"mCombine", "C&ombined Plots vs Depth (ultimate)", &g.pltCombine},
        {"dCombine", "Combined Plots vs Depth (&ASD/LRFD)", &g.pltCombineD},
        {"mAxial", "Axial &Load vs Settlement (averaged)", &g.pltAxial},
        {"mUpper", "Axial Load vs Settlement (&upper bound)", &g.pltUpper},
        {"mLower", "Axial Load vs Settlement (lo&wer bound)", &g.pltLower},
        {"mCombinedSettle", "Com&bined Plots of Load vs Settlement", &g.pltCombinedSettle},
    };
    // Separators follow indices 2, 5 and 7. That splits the menu into the three ultimate graphs,
    // the three ASD/LRFD graphs, the two combined depth graphs and the four settlement graphs.
    for (std::size_t i = 0; i < graphItems.size(); ++i) {
        const auto& [name, caption, graph] = graphItems[i];
        QAction* item = graphicsMenu_->addAction(caption);
        item->setObjectName(name);
        // The accelerator marker is removed for the hint. "Ultimate &Skin Friction vs Depth"
        // becomes "The graph Ultimate Skin Friction vs Depth".
        item->setStatusTip(QString("The graph %1").arg(QString(caption).remove('&')));
        // The init-capture is needed because a C++17 lambda cannot capture a structured binding
        // directly.
        connect(item, &QAction::triggered, this, [this, graph = graph] { ShowGraph(*graph); });
        graphActions_.emplace_back(item, graph);
        if (i == 2 || i == 5 || i == 7) graphicsMenu_->addSeparator();
    }
}

void TMainForm::addWindowListItems() {
    // Placed after Run Notes and hidden until at least one child window exists.
    windowSeparator_ = windowMenu_->addSeparator();
    windowSeparator_->setVisible(false);
    for (int i = 0; i < kWindowMenuLimit; ++i) {
        windowActions_[i] = windowMenu_->addAction(QString());
        windowActions_[i]->setVisible(false);
        // Each slot's handler uses its own captured index. The sub-window list is read when the
        // slot is triggered, in the same order showWindowList used when the menu opened. The bound
        // check skips an index whose window has gone since then. showNormal restores a minimised
        // or maximised window before it is activated.
        windowActions_[i]->setData(i);
        connect(windowActions_[i], &QAction::triggered, this, [this, i] {
            const auto windows = mdi_->subWindowList();
            if (i < windows.size()) {
                windows[i]->showNormal();
                mdi_->setActiveSubWindow(windows[i]);
            }
        });
    }
}

// Minimised windows are laid left to right, bottom-aligned in the viewport. For example, two
// minimised windows 160 wide and 30 high in a viewport 600 high go to (0,570) and (160,570).
void TMainForm::ArrangeIcons() {
    // minimised windows in a row along the bottom of the area
    int x = 0;
    for (QMdiSubWindow* window : mdi_->subWindowList())
        if (window->isMinimized()) {
            window->move(x, mdi_->viewport()->height() - window->height());
            x += window->width();
        }
}

// ---------------------------------------------------------------- menus opening

void TMainForm::updateCommandStates() {
    // Every file test below derives its path from this name. With an empty name, all of the file
    // tests give false.
    const std::string& document = Document().FileName;
    CommandInputs inputs;
    inputs.unitSystem = Document().UnitSystem();
    inputs.designMethod = Document().DesignMethod;
    inputs.computationMode = Document().ComputationMode;
    // The disk is checked again each time a menu opens, so files written or removed by a run are
    // seen on the next opening.
    inputs.documentFileExists = fileExists(document);
    inputs.runNotesExist = fileExists(RunNotesFileName(document));
    inputs.reportExists = fileExists(ReportFileName(document));
    inputs.plotDataLoaded = plotDataLoaded_;
    inputs.plotFileExists = fileExists(PlotFileName(document));
    inputs.settlementCurveCount = Document().SettlementCurveCount;
    // The update command is offered only when the services give a non-empty home page.
    inputs.homePageKnown = !services_.homePage.empty();
    // Names with no matching action are skipped. `checked` is optional: only rules that give a
    // check change one, and other items keep theirs.
    for (const auto& [name, state] : CommandStates(inputs))
        if (QAction* action = Action(QString::fromStdString(name))) {
            action->setEnabled(state.enabled);
            if (state.checked) action->setChecked(*state.checked);
        }
}

// Reached from each menu's aboutToShow signal and from the *MenuClick methods.
void TMainForm::menuOpening(QMenu* menu) {
    // The values of the active window go into the document before a menu shows what the
    // document allows (the Graphics and Window menus and the submenus read no values).
    if (menu == fileMenu_ || menu == dataMenu_ || menu == compMenu_ || menu == helpMenu_)
        CommitActiveChild();
    updateCommandStates();
    // The recent-file texts and the window list are refreshed only when their own menu opens.
    if (menu == fileMenu_) showRecentFiles();
    if (menu == windowMenu_) showWindowList();
}

// The six *MenuClick methods do the same work aboutToShow does for their menu, including the
// commit rule above.
void TMainForm::FileMenuClick() {
    menuOpening(fileMenu_);
}
void TMainForm::DataMenuClick() {
    menuOpening(dataMenu_);
}
void TMainForm::ComputationMenuClick() {
    menuOpening(compMenu_);
}
void TMainForm::GraphicsMenuClick() {
    menuOpening(graphicsMenu_);
}
void TMainForm::ArrangeMenuClick() {
    menuOpening(windowMenu_);
}
void TMainForm::HelpMenuClick() {
    menuOpening(helpMenu_);
}

void TMainForm::showRecentFiles() {
    // Slots beyond Count() are hidden. Only the first kCapacity entries can ever be shown.
    const int count = settings_.recent.Count();
    for (int i = 0; i < RecentFiles::kCapacity; ++i) {
        recentActions_[i]->setVisible(i < count);
        if (i < count) {
            // MenuCaption numbers the item and shows a name's "&" as it is
            recentActions_[i]->setText(
                platform::FromFileName(settings_.recent.MenuCaption(i, lastFolder_)));
            // The status tip shows the full entry, while the caption may be shortened relative to
            // lastFolder_.
            recentActions_[i]->setStatusTip("Open " +
                                            platform::FromFileName(settings_.recent.Entry(i)));
        }
    }
    recentSeparator_->setVisible(count > 0);
}

// Only the first kWindowMenuLimit child windows get items. Each title goes through ListItemCaption
// with its index and the letters the menu's own items already use.
void TMainForm::showWindowList() {
    const auto windows = mdi_->subWindowList();
    for (int i = 0; i < kWindowMenuLimit; ++i) {
        const bool shown = i < windows.size();
        windowActions_[i]->setVisible(shown);
        if (shown)
            windowActions_[i]->setText(platform::FromFileName(platform::ListItemCaption(
                std::size_t(i), platform::ToFileName(windows[i]->windowTitle()),
                kWindowMenuAccelerators)));
    }
    // The separator shows only while there is at least one child window, matching the visible
    // items.
    windowSeparator_->setVisible(!windows.isEmpty());
}

} // namespace vorlan::app
