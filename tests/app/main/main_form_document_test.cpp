// The main window's document commands, caption, recent files, menus and windows.
#include "AnalysisRun.h"
#include "DocumentCaption.h"
#include "SoilTables.h"
#include "main_form_fixture.h"
#include "TextFileWindow.h"

#include <QAction>
#include <QDropEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QToolBar>
#include <QUrl>

namespace vorlan::app::testing {
namespace {

using platform::ConfirmationAnswer;

// The caption shows the document's base name with its first letter raised, as "pier4" gives
// "Pier4" here and "job one.vrd" gives "Job one" below.
TEST_F(MainFormTest, ACommandLineNameWithoutADotOpensTheVrdFile) {
    start({(folder_ / "pier4").string()});
    EXPECT_EQ(caption(), "Vorlan 2012.7.7 - Pier4");
    EXPECT_EQ(form->Document().FileName, pier4().string());
    EXPECT_EQ(form->Document().Title, "Pier 4 north");
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->Recent().Count(), 0); // the command line leaves the recent list alone
    EXPECT_TRUE(messages.Shown().empty());
}

// A missing file leads to a new document under the default name rather than to an error at start.
TEST_F(MainFormTest, AMissingCommandLineFileGivesANewDocument) {
    start({(folder_ / "nothere").string()});
    EXPECT_EQ(caption(), "Vorlan 2012.7.7 - NewVorlan");
    EXPECT_EQ(form->Document().FileName, "NewVorlan.vrd");
    // a damaged file is not left half read under its name
    std::ofstream(file("broken.vrd")) << "Title\nnot a number\n";
    // The window is destroyed and the recorded messages cleared so that the count below holds only
    // what the second start showed.
    form.reset();
    messages.Clear();
    start({file("broken.vrd").string()});
    EXPECT_EQ(form->Document().FileName, "NewVorlan.vrd");
    EXPECT_EQ(messages.Shown().size(), 1u);
}

// Each action is found by its object name and compared with its full caption, ampersand included.
TEST_F(MainFormTest, MenusAndToolButtonsCarryTheirCaptionsAndHints) {
    start();
    const std::vector<std::pair<const char*, const char*>> captions = {
        {"FileNew", "&New"},
        {"FileOpen", "&Open..."},
        {"FileSave", "&Save"},
        {"FileSaveAs", "Save &As..."},
        {"FileExit", "E&xit"},
        {"UnitsEnglish", "&English Units (lbs, in)"},
        {"UnitsSI", "&SI Units (kN, m)"},
        {"DesignASD", "&ASD (Allowable Stress Design)"},
        {"DesignLRFD", "&LRFD (Load Resistance Factor Design)"},
        {"SoilLayerCoordinates1", "Soil &Layer Data"},
        {"shaftlength", "Specify the shaft &length"},
        {"shaftload", "Specify the &design load"},
        {"CompRun", "&Run Analysis"},
        {"CompInput", "Edit I&nput Text"},
        {"CompKernel", "Edit &Processor-Run Notes"},
        {"CompOutput", "Edit &Output Text"},
        {"mSkin", "Ultimate &Skin Friction vs Depth"},
        {"fsmTip", "ASD/LRFD Tip R&esistance vs Depth"},
        {"mCombine", "C&ombined Plots vs Depth (ultimate)"},
        {"mCombinedSettle", "Com&bined Plots of Load vs Settlement"},
        {"WindowCascade", "&Cascade"},
        {"WindowArrange", "&Arrange Icons"},
        {"HelpContents", "&Contents"},
        {"HelpUsersManual", "&User's Manual"},
        {"HelpTechnicalManual", "&Technical Manual"},
        {"HelpAbout", "&About..."},
        {"HelpUpdates", "Check for U&pdates"},
        {"SpeedButton2", "New File"},
        {"SpeedButton1", "Open File"},
        {"SpeedButton3", "Save File"},
        {"SpeedButton4", "Run Data File"},
        {"SpeedButton7", "Soil layer Data"},
        {"SpeedButton5", "View Output"},
        {"SpeedButton6", "View Soil Profile"},
        {"SpeedButton8", "Combined Plot"},
        {"SpeedButton10", "Load vs. Settlement"},
    };
    for (const auto& [name, text] : captions) {
        QAction* action = form->Action(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text().toStdString(), text) << name;
    }
    // Only New is checked for a key shortcut, and only the Run Data File tool button for its
    // tooltip.
    EXPECT_EQ(form->Action("FileNew")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(form->Action("SpeedButton4")->toolTip().toStdString(), "Run Data File");
    // The menu bar's top-level menus are listed in order with their accelerator marks.
    std::vector<std::string> menus;
    for (QAction* menu : form->menuBar()->actions())
        menus.push_back(menu->text().toStdString());
    EXPECT_EQ(menus, (std::vector<std::string>{"&File", "Da&ta", "&Computation", "&Graphics",
                                               "&Window", "&Help"}));
    // the graph buttons wait for plot data; Check for Updates for a configured page
    EXPECT_FALSE(form->Action("SpeedButton8")->isEnabled());
    EXPECT_FALSE(form->Action("SpeedButton10")->isEnabled());
    EXPECT_FALSE(form->Action("HelpUpdates")->isEnabled());
}

// Data window items stay hidden until a factory is set for their kind; the counter shows that the
// factory runs once per open window, not once per trigger.
TEST_F(MainFormTest, DataWindowItemsAppearWithTheirFactoryAndOpenOneWindowPerKind) {
    start();
    EXPECT_FALSE(form->Action("DataTitle")->isVisible());
    EXPECT_FALSE(form->Action("SpeedButton6")->isVisible());
    EXPECT_FALSE(form->Action("CompElevation")->isVisible());
    int made = 0;
    form->SetDataWindowFactory(DataWindowKind::Title, [&made](TMainForm& main) {
        ++made;
        return new ScriptedDataWindow(main);
    });
    EXPECT_TRUE(form->Action("DataTitle")->isVisible());
    form->Action("DataTitle")->trigger();
    // A second trigger while the title window is open only reuses it: there is still one made and
    // one sub-window.
    form->Action("DataTitle")->trigger();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(form->MdiArea()->subWindowList().size(), 1);
    form->CloseDataWindow(DataWindowKind::Title);
    // Closing deletes the window later, so deletes are flushed before checking that the kind has
    // no window.
    flushDeletes();
    EXPECT_EQ(form->DataWindow(DataWindowKind::Title), nullptr);
    form->OpenDataWindow(DataWindowKind::Title);
    EXPECT_EQ(made, 2);
}

// Cancel keeps the modified document, yet the plot data flag is cleared and the graph button
// disabled all the same.
TEST_F(MainFormTest, NewOnAModifiedDocumentAsksAndCancelKeepsItButDisablesTheGraphButtons) {
    start({pier4().string()});
    form->SetPlotDataLoaded(true);
    form->SetModified(true);
    messages.QueueAnswer(ConfirmationAnswer::Cancel);
    form->FileNewClick();
    EXPECT_EQ(shown(), std::vector<std::string>{"Do you want to save any changes?"});
    EXPECT_EQ(form->Document().FileName, pier4().string());
    EXPECT_TRUE(form->Modified());
    EXPECT_FALSE(form->PlotDataLoaded());
    EXPECT_FALSE(form->Action("SpeedButton8")->isEnabled());

    // Answering No drops the changes and gives a new, unmodified document.
    messages.QueueAnswer(ConfirmationAnswer::No);
    form->FileNewClick();
    EXPECT_EQ(form->Document().FileName, "NewVorlan.vrd");
    EXPECT_EQ(caption(), "Vorlan 2012.7.7 - NewVorlan");
    EXPECT_FALSE(form->Modified());

    messages.Clear();
    form->FileNewClick(); // not modified: no question
    EXPECT_TRUE(messages.Shown().empty());
}

// A document that was never saved has no file of its own, so Save opens the Save As dialog, and
// cancelling it returns false and keeps the default name.
TEST_F(MainFormTest, SaveOfANewDocumentGoesThroughSaveAsAndCancellingKeepsTheName) {
    start();
    dialogs.QueueCancel();
    EXPECT_FALSE(form->FileSaveClick());
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_TRUE(dialogs.Requests()[0].save);
    // The dialog title is built from the caption name, and the filter pairs descriptions with
    // patterns separated by bars.
    EXPECT_EQ(dialogs.Requests()[0].options.title, "Save NewVorlan As");
    EXPECT_EQ(dialogs.Requests()[0].options.filter, "Vorlan 7.0(*.vrd)|*.vrd|All File(*.*)|*.*");
    EXPECT_EQ(form->Document().FileName, "NewVorlan.vrd");

    // The queued name is taken as if picked in the dialog; the file is written, and the caption
    // and recent list follow it.
    dialogs.QueueFile(file("job one.vrd").string());
    EXPECT_TRUE(form->FileSaveClick());
    EXPECT_TRUE(fs::exists(file("job one.vrd")));
    EXPECT_EQ(caption(), "Vorlan 2012.7.7 - Job one");
    // the name saved under heads the recent files
    ASSERT_EQ(form->Recent().Count(), 1);
    EXPECT_EQ(form->Recent().Entry(0), file("job one.vrd").string());
    // The recent list is also written to the settings, the newest under File1.
    EXPECT_EQ(settings.Values().at("File1"), file("job one.vrd").string());
}

// Every dialog starts in the folder of the document opened from the command line, not in the
// program's working folder.
TEST_F(MainFormTest, EveryFileDialogStartsInTheDocumentsFolder) {
    fs::create_directories(file("elsewhere"));
    fs::copy_file(pier4(), file("elsewhere/b.vrd"));
    start({file("elsewhere/b.vrd").string()});
    const std::string folder = file("elsewhere").string();
    dialogs.QueueCancel();
    form->FileOpenClick();
    dialogs.QueueCancel();
    form->FileSaveAsClick();
    dialogs.QueueCancel();
    form->AddMeasuredCurveClick();
    form->ShowReportWindow(); // no report yet: the window says so; its PDF goes beside it
    dialogs.QueueCancel();
    form->ReportWindow()->SaveAsPdf();
    // Four requests: Open, Save As, the measured curve, and the report PDF.
    ASSERT_EQ(dialogs.Requests().size(), 4u);
    for (const auto& request : dialogs.Requests())
        EXPECT_EQ(request.options.initialFolder, folder) << request.options.title;
    // The PDF's suggested name is the document's base name followed by " Report.pdf", in the
    // document's folder.
    EXPECT_EQ(dialogs.Requests()[3].options.initialFile,
              (file("elsewhere") / "b Report.pdf").string());
}

// A file that cannot be read has to leave the edited document, its layer table, caption and
// modified flag exactly as they were.
TEST_F(MainFormTest, AFileThatFailsToOpenLeavesTheDocumentAsItWas) {
    start({pier4().string()});
    form->Document().Title = "Edited title";
    form->SetModified(true);
    const double modulus = form->Document().ShaftModulus;
    const int layers = form->Commands().Tables().D().RowCount();
    // A word stands where the reader expects a number on the third line.
    std::ofstream(file("broken.vrd")) << "Broken\n1\n2 1 1 1 word\n";
    messages.QueueAnswer(ConfirmationAnswer::No); // the changes are not saved first
    dialogs.QueueFile(file("broken.vrd").string());
    form->FileOpenClick();
    ASSERT_EQ(messages.Shown().size(), 2u); // the question, then the reader's message
    // The reader's message carries the failing file's path as its caption.
    EXPECT_EQ(messages.Shown()[1].caption, file("broken.vrd").string());
    EXPECT_EQ(form->Document().FileName, pier4().string());
    EXPECT_EQ(form->Document().Title, "Edited title");
    EXPECT_EQ(form->Document().ShaftModulus, modulus);
    EXPECT_EQ(form->Commands().Tables().D().RowCount(), layers);
    EXPECT_TRUE(form->Modified());
    EXPECT_EQ(caption(), "Vorlan 2012.7.7 - Pier4");
    EXPECT_EQ(form->Recent().Count(), 0); // no recent entry for a file not read
}

// Opening the same file twice leaves a single entry, moved to the front: File1 is the last opened
// and File2 the one before it.
TEST_F(MainFormTest, RecentFilesKeepOneEntryPerFileAndShowBareNamesOfTheDocumentsFolder) {
    start();
    const fs::path workingFolder = fs::current_path();
    fs::create_directories(file("other"));
    fs::copy_file(pier4(), file("other/b.vrd"));
    ASSERT_TRUE(form->OpenFileName(file("other/b.vrd").string(), model::DocumentLayout::Current));
    ASSERT_TRUE(form->OpenFileName(pier4().string(), model::DocumentLayout::Current));
    ASSERT_TRUE(form->OpenFileName(pier4().string(), model::DocumentLayout::Current));
    EXPECT_EQ(form->Recent().Count(), 2);
    EXPECT_EQ(settings.Values().at("File1"), pier4().string());
    EXPECT_EQ(settings.Values().at("File2"), file("other/b.vrd").string());
    // opening leaves the program's working folder alone; the names are shown from the
    // folder of the document last opened
    EXPECT_EQ(fs::current_path(), workingFolder);
    // Opening the File menu rebuilds the recent items' captions from the folder of the document
    // last opened.
    form->FileMenuClick();
    EXPECT_TRUE(form->RecentActions()[0]->isVisible());
    EXPECT_EQ(form->RecentActions()[0]->text().toStdString(), "&1 pier4.vrd");
    // that folder and all before it leave a name that holds it
    EXPECT_EQ(form->RecentActions()[1]->text().toStdString(), "&2 other/b.vrd");
    ASSERT_TRUE(form->OpenFileName(file("other/b.vrd").string(), model::DocumentLayout::Current));
    form->FileMenuClick();
    EXPECT_EQ(form->RecentActions()[0]->text().toStdString(), "&1 b.vrd");
    EXPECT_EQ(form->RecentActions()[1]->text().toStdString(), "&2 " + pier4().string());
    // With two entries the third item stays hidden.
    EXPECT_FALSE(form->RecentActions()[2]->isVisible());

    // the list comes back with the next start
    form.reset();
    start();
    EXPECT_EQ(form->Recent().Count(), 2);
    form->RecentActions()[1]->trigger();
    EXPECT_EQ(form->Document().FileName, pier4().string());
}

// The layout chosen in the Open dialog is remembered for Open, but opening a recent file does not
// use it.
TEST_F(MainFormTest, RecentFilesOpenInTheCurrentLayoutWhateverTheDialogsFilter) {
    start();
    // the older layout is chosen in the Open dialog for an older file ...
    fs::copy_file(fs::path(VORLAN_FIXTURES) / "doc_older_five_items.vrd", file("old.vrd"));
    dialogs.QueueFile(file("old.vrd").string(), kOlderLayoutFilter);
    form->FileOpenClick();
    // The older-layout filter stays selected after the open, and the file is read as not being in
    // the current format.
    EXPECT_EQ(form->OpenFilterIndex(), kOlderLayoutFilter);
    EXPECT_EQ(form->Document().FileName, file("old.vrd").string());
    EXPECT_FALSE(form->Document().CurrentFormat);
    // ... and a current file from the recent list is still read in the current layout
    form->OpenFileName(pier4().string(), model::DocumentLayout::Current);
    form->OpenFileName(file("old.vrd").string(), model::DocumentLayout::Older);
    messages.Clear();
    form->FileMenuClick();
    // old.vrd was opened last and heads the list, so item 1 is pier4.vrd.
    form->RecentActions()[1]->trigger(); // pier4.vrd
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(form->Document().FileName, pier4().string());
    EXPECT_TRUE(form->Document().CurrentFormat);
    EXPECT_EQ(form->Document().Title, "Pier 4 north");
}

// A dropped file goes through the same steps as Open, including the question about unsaved
// changes.
TEST_F(MainFormTest, ADroppedFileTakesThePathOfOpen) {
    start();
    form->SetModified(true);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(pier4().string()))});
    // A drop carrying one local file URL, with the copy action and the left button.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    messages.QueueAnswer(ConfirmationAnswer::Cancel);
    // handed to the window as the platform's drag and drop does at the end of a drag
    QObject* target = form.get();
    // The event is sent straight to the window's event handler, so no real drag takes place.
    target->event(&drop);
    // Cancel keeps the modified new document; the same drop answered No then opens the file.
    EXPECT_EQ(shown(), std::vector<std::string>{"Do you want to save any changes?"});
    EXPECT_EQ(form->Document().FileName, "NewVorlan.vrd");
    messages.QueueAnswer(ConfirmationAnswer::No);
    target->event(&drop);
    EXPECT_EQ(form->Document().FileName, pier4().string());
    EXPECT_EQ(caption(), "Vorlan 2012.7.7 - Pier4");
}

// New first commits each open child window; one that refuses its value stops New, and both the
// document and the window stay.
TEST_F(MainFormTest, NewAndOpenCloseTheChildWindowsCommittingIntoTheirOwnDocument) {
    start({pier4().string()});
    ScriptedDataWindow* window = nullptr;
    form->SetDataWindowFactory(DataWindowKind::WaterTable, [&window](TMainForm& main) {
        return window = new ScriptedDataWindow(main);
    });
    form->OpenDataWindow(DataWindowKind::WaterTable);
    ASSERT_NE(window, nullptr);
    // The QPointer becomes null when the window is deleted, so it shows whether New destroyed it.
    QPointer<QWidget> alive(window);
    window->accept = false; // a refused value stops New
    form->FileNewClick();
    EXPECT_EQ(form->Document().FileName, pier4().string());
    EXPECT_FALSE(alive.isNull());
    window->accept = true;
    form->FileNewClick();
    // The window is deleted later, so deletes are flushed before checking that it is gone and the
    // MDI area is empty.
    flushDeletes();
    EXPECT_EQ(window == nullptr || alive.isNull(), true);
    EXPECT_EQ(form->Document().FileName, "NewVorlan.vrd");
    EXPECT_TRUE(form->MdiArea()->subWindowList().isEmpty());
}

// A switch to the units already in use changes nothing and leaves the document unmodified; two
// real switches must give back the values.
TEST_F(MainFormTest, UnitsSwitchedTwiceGiveTheValuesBackAndTheSameUnitsChangeNothing) {
    start({pier4().string()});
    ScriptedDataWindow* window = nullptr;
    form->SetDataWindowFactory(DataWindowKind::ShaftProperties, [&window](TMainForm& main) {
        return window = new ScriptedDataWindow(main);
    });
    form->OpenDataWindow(DataWindowKind::ShaftProperties);
    toolkit::TGridTable& layers = form->Commands().Tables().D();
    const double depth = layers.Cells(toolkit::SoilTables::kBottomDepthColumn, 0).AsFloat();
    const double modulus = form->Document().ShaftModulus;
    form->UnitsClick(model::kEnglishUnitSystem); // already English
    EXPECT_EQ(form->Document().ShaftModulus, modulus);
    EXPECT_FALSE(form->Modified());
    form->UnitsClick(model::kSIUnitSystem);
    EXPECT_EQ(form->Document().UnitSystem(), model::kSIUnitSystem);
    EXPECT_NE(form->Document().ShaftModulus, modulus);
    EXPECT_TRUE(form->Modified());
    form->UnitsClick(model::kEnglishUnitSystem);
    // The tolerance is relative to the modulus, since each conversion may round the value.
    EXPECT_NEAR(form->Document().ShaftModulus, modulus, modulus * 1e-9);
    EXPECT_NEAR(layers.Cells(toolkit::SoilTables::kBottomDepthColumn, 0).AsFloat(), depth, 1e-9);
    // Three calls gave three reloads, so the window is reloaded even by the first switch that
    // changed no value.
    EXPECT_EQ(window->reloads, 3); // the open window shows the values again after each switch
}

// LRFD shows the two resistance factor columns and their note in the layer table, and the factor
// of safety item is disabled; ASD undoes both.
TEST_F(MainFormTest, TheDesignMethodShowsOrHidesTheLrfdColumnsAndTheFactorOfSafetyItem) {
    start({pier4().string()});
    form->SetDataWindowFactory(DataWindowKind::FactorOfSafety,
                               [](TMainForm& main) { return new ScriptedDataWindow(main); });
    toolkit::TGridTable& layers = form->Commands().Tables().D();
    form->LRFDLoad1Click(model::kLoadResistanceFactorDesign);
    EXPECT_TRUE(layers.Columns(toolkit::SoilTables::kSideResistanceFactorColumn).Visible);
    EXPECT_TRUE(layers.Columns(toolkit::SoilTables::kEndResistanceFactorColumn).Visible);
    EXPECT_NE(layers.Comments().find("LRFD Resistance Factors"), std::string::npos);
    // The item's enabled state is updated when the Data menu is opened, so the menu click comes
    // before each check.
    form->DataMenuClick();
    EXPECT_FALSE(form->Action("SoilParameters1")->isEnabled());
    form->LRFDLoad1Click(model::kAllowableStressDesign);
    EXPECT_FALSE(layers.Columns(toolkit::SoilTables::kSideResistanceFactorColumn).Visible);
    EXPECT_EQ(layers.Comments().find("LRFD"), std::string::npos);
    form->DataMenuClick();
    EXPECT_TRUE(form->Action("SoilParameters1")->isEnabled());
}

// 53 child windows are made, but only the first kWindowMenuLimit are listed, each captioned with
// its window title.
TEST_F(MainFormTest, TheWindowMenuListsTheFirstFiftyChildWindows) {
    start();
    for (int i = 0; i < 53; ++i) {
        auto* child = new QWidget;
        child->setWindowTitle(QString("Child %1").arg(i));
        form->MdiArea()->addSubWindow(child)->show();
    }
    // Opening the Window menu rebuilds the list from the MDI area's current sub-windows.
    form->ArrangeMenuClick();
    const auto& actions = form->WindowActions();
    for (int i = 0; i < kWindowMenuLimit; ++i) {
        EXPECT_TRUE(actions[i]->isVisible()) << i;
        EXPECT_TRUE(actions[i]->text().endsWith(QString(" Child %1").arg(i)) ||
                    actions[i]->text() == QString("Child %1").arg(i))
            << actions[i]->text().toStdString();
    }
    // numbered 1 to 9 and 0, then lettered with what Cascade, Tile, Arrange Icons, Report
    // and Run Notes leave free, then no accelerator is left
    EXPECT_EQ(actions[0]->text(), QString("&1 Child 0"));
    EXPECT_EQ(actions[9]->text(), QString("1&0 Child 9"));
    // After digits 1 to 9 and 0, letters follow, skipping those the menu's own items use: A and C
    // are taken, so B and then D.
    EXPECT_EQ(actions[10]->text(), QString("&B Child 10"));
    EXPECT_EQ(actions[11]->text(), QString("&D Child 11"));
    // By the fiftieth window no accelerator is left and the caption is the bare title.
    EXPECT_EQ(actions[49]->text(), QString("Child 49"));
    // Triggering an item activates its sub-window, matched by position in the MDI area's list.
    actions[49]->trigger();
    EXPECT_EQ(form->MdiArea()->activeSubWindow(), form->MdiArea()->subWindowList()[49]);
    for (QMdiSubWindow* window : form->MdiArea()->subWindowList())
        window->close();
    // Once every child is closed, the rebuilt list shows no items.
    form->ArrangeMenuClick();
    EXPECT_FALSE(actions[0]->isVisible());
}

// Cancel keeps the window open; answering No lets it close, and closing writes the editor path to
// the settings under "Word Processor".
TEST_F(MainFormTest, ClosingAsksAboutChangesAndWritesTheSettings) {
    start({pier4().string()});
    form->show();
    form->SetEditorPath("/usr/bin/editor");
    form->SetModified(true);
    messages.QueueAnswer(ConfirmationAnswer::Cancel);
    EXPECT_FALSE(form->close());
    messages.QueueAnswer(ConfirmationAnswer::No);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(settings.Values().at("Word Processor"), "/usr/bin/editor");
}

// Windows registered through the registry take the same path as factory-made ones: a refused value
// blocks a commit, a run and a unit switch.
TEST_F(MainFormTest, RegisteredWindowsCommitAndReloadThroughTheRegistry) {
    start({pier4().string()});
    ScriptedDataWindow* water = nullptr;
    form->Windows().Register(DataWindowKind::WaterTable, [&] {
        water = new ScriptedDataWindow(*form);
        water->setWindowTitle("Water Table");
        return water;
    });
    form->OpenDataWindow(DataWindowKind::WaterTable);
    ASSERT_NE(water, nullptr);
    water->accept = false;
    EXPECT_FALSE(form->CommitActiveChild());
    EXPECT_EQ(form->CompRunClick().outcome, RunOutcome::Refused);
    form->UnitsClick(model::kSIUnitSystem); // refused too: the window holds a bad value
    EXPECT_EQ(form->Document().UnitSystem(), model::kEnglishUnitSystem);
    // Once the value is accepted, the switch goes through and the window reloads once.
    water->accept = true;
    form->UnitsClick(model::kSIUnitSystem);
    EXPECT_EQ(water->reloads, 1);
    EXPECT_TRUE(form->CommitChildWindows());
}

// Each computation mode command sets the mode, opens that mode's window and closes the other
// mode's window, which is deleted later.
TEST_F(MainFormTest, TheComputationModeOpensItsWindowAndClosesTheOther) {
    start({pier4().string()});
    for (DataWindowKind kind : {DataWindowKind::ShaftLength, DataWindowKind::DesignLoad})
        form->SetDataWindowFactory(kind,
                                   [](TMainForm& main) { return new ScriptedDataWindow(main); });
    form->Action("shaftload")->trigger();
    EXPECT_EQ(form->Document().ComputationMode, model::kDesignLoadGiven);
    EXPECT_NE(form->DataWindow(DataWindowKind::DesignLoad), nullptr);
    form->Action("shaftlength")->trigger();
    flushDeletes();
    EXPECT_EQ(form->Document().ComputationMode, model::kShaftLengthGiven);
    EXPECT_NE(form->DataWindow(DataWindowKind::ShaftLength), nullptr);
    EXPECT_EQ(form->DataWindow(DataWindowKind::DesignLoad), nullptr);
    EXPECT_TRUE(form->Modified());
}

// With no settlement bound curves, only the upper bound, lower bound and combined settlement
// graphs are disabled; every other graph stays offered.
TEST_F(MainFormTest, WithoutSettlementBoundsTheirThreeGraphsAreNotOffered) {
    // a shaft whose tips are in rock: the plot data holds no bound curves (S = 0)
    fs::copy_file(fs::path(VORLAN_FIXTURES) / "plot_rock_tip.vrd", file("rock.vrd"));
    fs::copy_file(fs::path(VORLAN_FIXTURES) / "plot_rock_tip.vrp", file("rock.vrp"));
    start({file("rock.vrd").string()});
    ASSERT_TRUE(form->PlotDataLoaded());
    EXPECT_EQ(form->Document().SettlementCurveCount, 0);
    form->GraphicsMenuClick();
    for (const auto& [action, graph] : form->GraphActions()) {
        const std::string name = action->objectName().toStdString();
        const bool bound = name == "mUpper" || name == "mLower" || name == "mCombinedSettle";
        EXPECT_EQ(action->isEnabled(), !bound) << name;
    }
    // the plot data file gone: nothing is offered
    fs::remove(file("rock.vrp"));
    form->GraphicsMenuClick();
    // The graph items are re-checked each time the Graphics menu opens, so removing the plot data
    // file disables them at the next open.
    EXPECT_FALSE(form->Action("mSkin")->isEnabled());
}

} // namespace
} // namespace vorlan::app::testing
