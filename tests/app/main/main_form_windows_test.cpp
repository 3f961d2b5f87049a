// The soil-layer table window and the graph windows inside the main window.
#include "MeasuredCurve.h"
#include "PlotForm.h"
#include "SoilTables.h"
#include "TableForm.h"
#include "TextFileWindow.h"
#include "WindowPlacement.h"
#include "main_form_fixture.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTableWidget>

namespace vorlan::app::testing {
namespace {

using toolkit::GraphWindowOf;
using toolkit::SoilTables;
using toolkit::TPlotForm;
using toolkit::TTableForm;

std::vector<std::string> menuTitles(QMainWindow& window) {
    std::vector<std::string> titles;
    for (QAction* menu : window.menuBar()->actions())
        titles.push_back(menu->text().toStdString());
    return titles;
}

TEST_F(MainFormTest, TheSoilLayerTableOpensOnceAsAChildWindow) {
    start({pier4().string()});
    form->Action("SpeedButton7")->trigger();
    form->Action("SoilLayerCoordinates1")->trigger();
    ASSERT_EQ(form->MdiArea()->subWindowList().size(), 1);
    auto* table = dynamic_cast<TTableForm*>(form->MdiArea()->subWindowList()[0]->widget());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Table(), &form->Commands().Tables().D());
    // ASD: the two LRFD factor columns are not shown; LRFD shows them in the open window
    const int asdColumns = table->Grid()->columnCount();
    form->LRFDLoad1Click(model::kLoadResistanceFactorDesign);
    EXPECT_EQ(table->Grid()->columnCount(), asdColumns + 2);
}

TEST_F(MainFormTest, CommitsTheFrameAsksForLeaveAnUneditedDocumentUnmodified) {
    start({pier4().string()});
    form->ShowSoilLayerData();
    EXPECT_FALSE(form->Modified());
    form->FileMenuClick();
    form->DataMenuClick();
    form->ComputationMenuClick();
    EXPECT_TRUE(form->CommitChildWindows());
    EXPECT_FALSE(form->Modified());
    messages.Clear();
    form->FileNewClick(); // no question: nothing was changed
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(form->Document().FileName, "NewVorlan.vrd");
}

TEST_F(MainFormTest, AnEntryTheTableRefusesStopsTheRunUntilItIsCorrected) {
    start({pier4().string()});
    form->ShowSoilLayerData();
    auto* table = dynamic_cast<TTableForm*>(form->MdiArea()->subWindowList()[0]->widget());
    ASSERT_NE(table, nullptr);
    const double depth =
        form->Commands().Tables().D().Cells(SoilTables::kBottomDepthColumn, 0).AsFloat();
    table->Grid()->setCurrentCell(0, SoilTables::kBottomDepthColumn);
    table->EditCurrentCell();
    ASSERT_NE(table->CellEditor(), nullptr);
    table->CellEditor()->setText("abc");
    EXPECT_EQ(form->CompRunClick().outcome, RunOutcome::Refused);
    ASSERT_EQ(messages.Shown().size(), 1u); // the evaluator's message, nothing from a run
    EXPECT_NE(messages.Shown()[0].message.find("Entry could not be evaluated"), std::string::npos);
    EXPECT_FALSE(fs::exists(file("pier4.vro")));
    // the same depth written as a sum commits and the run goes on with it
    table->CellEditor()->setText(QString("%1+0").arg(depth));
    messages.Clear();
    EXPECT_EQ(form->CompRunClick().outcome, RunOutcome::Completed);
    EXPECT_EQ(form->Commands().Tables().D().Cells(SoilTables::kBottomDepthColumn, 0).AsFloat(),
              depth);
}

TEST_F(MainFormTest, AGraphWindowAfterARunShowsItsCurvesAndMergesThePlotMenu) {
    start({pier4().string()});
    ASSERT_EQ(form->CompRunClick().outcome, RunOutcome::Completed);
    form->Action("SpeedButton8")->trigger(); // "Combined Plot"
    TPlotForm* combined = GraphWindowOf(form->Graphs().pltCombine);
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(combined->LegendEntries().size(), 3u); // skin friction, tip, total
    EXPECT_EQ(form->Graphs().pltCombine.LayerCount(),
              form->Commands().Tables().D().RowCount()); // the soil layers are there
    const auto titles = menuTitles(*form);
    ASSERT_EQ(titles.size(), 7u);
    EXPECT_EQ(titles[4], combined->PlotMenu()->title().toStdString()); // before "&Window"
    EXPECT_EQ(titles[5], "&Window");

    // another graph, then the table: the Plot menu leaves with the graph window's focus
    form->Action("SpeedButton10")->trigger();
    ASSERT_NE(GraphWindowOf(form->Graphs().pltAxial), nullptr);
    form->ShowSoilLayerData();
    EXPECT_EQ(menuTitles(*form).size(), 6u);

    // a new run closes the graph windows, whose curves it replaces
    ASSERT_EQ(form->CompRunClick().outcome, RunOutcome::Completed);
    flushDeletes();
    EXPECT_EQ(GraphWindowOf(form->Graphs().pltCombine), nullptr);
    EXPECT_EQ(GraphWindowOf(form->Graphs().pltAxial), nullptr);

    // and so does New
    form->GraphicsMenuClick(); // the menu opening enables its items
    form->Action("mSkin")->trigger();
    ASSERT_NE(GraphWindowOf(form->Graphs().pltSkin), nullptr);
    // (the table window commits its cell when the focus leaves it, which marks it changed)
    messages.QueueAnswer(platform::ConfirmationAnswer::No);
    form->FileNewClick();
    flushDeletes();
    EXPECT_EQ(GraphWindowOf(form->Graphs().pltSkin), nullptr);
    EXPECT_TRUE(form->MdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(form->Document().FileName, "NewVorlan.vrd");
}

// A damaged file chosen in File > Open closed the graph windows (and every other child window)
// before it was read, although the document and its results stayed. The file is read first;
// a failure leaves every window as it was.
TEST_F(MainFormTest, AFileThatFailsToOpenLeavesTheWindowsAndGraphsOpen) {
    start({pier4().string()});
    ASSERT_EQ(form->CompRunClick().outcome, RunOutcome::Completed);
    form->Action("SpeedButton8")->trigger(); // "Combined Plot"
    ASSERT_NE(GraphWindowOf(form->Graphs().pltCombine), nullptr);
    form->ShowSoilLayerData();
    const auto windows = form->MdiArea()->subWindowList();
    const std::size_t shownBefore = messages.Shown().size();
    std::ofstream(file("broken.vrd")) << "Broken\n1\n2 1 1 1 word\n";
    dialogs.QueueFile(file("broken.vrd").string());
    form->FileOpenClick();
    flushDeletes();
    ASSERT_EQ(messages.Shown().size(), shownBefore + 1); // the reader's message, once
    EXPECT_EQ(messages.Shown().back().caption, file("broken.vrd").string());
    EXPECT_EQ(form->MdiArea()->subWindowList(), windows);
    EXPECT_NE(GraphWindowOf(form->Graphs().pltCombine), nullptr);
    EXPECT_NE(dynamic_cast<TTableForm*>(form->Commands().Tables().D().Window()), nullptr);
    EXPECT_TRUE(form->PlotDataLoaded());
    EXPECT_EQ(form->Document().FileName, pier4().string());
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->Recent().Count(), 0);
}

TEST_F(MainFormTest, TheCaptionFollowsSaveAsWhileAGraphWindowIsMaximised) {
    start({pier4().string()});
    ASSERT_EQ(form->CompRunClick().outcome, RunOutcome::Completed);
    form->ReportWindow()->parentWidget()->close(); // the clean run's report: not looked at
    flushDeletes();
    form->ShowGraph(form->Graphs().pltCombine); // opens maximised
    dialogs.QueueFile(file("renamed.vrd").string());
    ASSERT_TRUE(form->FileSaveAsClick());
    EXPECT_NE(caption().find("Vorlan 2012.7.7 - Renamed"), std::string::npos) << caption();
    form->CloseGraphWindows();
    flushDeletes();
    EXPECT_EQ(caption(), "Vorlan 2012.7.7 - Renamed");
}

TEST_F(MainFormTest, EveryOneOfTheTwelveGraphsOpensAfterARun) {
    start({pier4().string()});
    ASSERT_EQ(form->CompRunClick().outcome, RunOutcome::Completed);
    // the clean run's report window goes first
    ASSERT_NE(form->ReportWindow(), nullptr);
    form->ReportWindow()->parentWidget()->close();
    flushDeletes();
    form->GraphicsMenuClick();
    ASSERT_EQ(form->GraphActions().size(), 12u);
    for (const auto& [action, graph] : form->GraphActions()) {
        action->trigger();
        TPlotForm* window = GraphWindowOf(*graph);
        ASSERT_NE(window, nullptr) << action->objectName().toStdString();
        EXPECT_FALSE(window->LegendEntries().empty()) << action->objectName().toStdString();
    }
    EXPECT_EQ(form->MdiArea()->subWindowList().size(), 12);
    form->ArrangeMenuClick();
    EXPECT_TRUE(form->WindowActions()[11]->isVisible());
    EXPECT_FALSE(form->WindowActions()[12]->isVisible());
}

TEST_F(MainFormTest, AMeasuredCurveJoinsTheLoadSettlementGraphAndComesBackWithTheDocument) {
    start({pier4().string()});
    ASSERT_EQ(form->CompRunClick().outcome, RunOutcome::Completed);
    form->GraphicsMenuClick();
    QAction* measured = form->Action("mMeasured");
    ASSERT_NE(measured, nullptr);
    EXPECT_TRUE(measured->isEnabled());
    EXPECT_EQ(measured->text(), QString("Add &Measured Curve…"));
    const std::string test = file("pier4-test.csv").string();
    { std::ofstream(test) << "Load (tons), Movement (in)\n0, 0\n100, 0.1\n200, 0.35\n"; }
    dialogs.QueueFile(test);
    messages.Clear();
    measured->trigger();
    EXPECT_TRUE(messages.Shown().empty());
    TPlotForm* window = GraphWindowOf(form->Graphs().pltAxial);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->LegendEntries().back().text, kMeasuredCurveName);
    // The window's caption is the graph's name, with no pointer readout.
    EXPECT_EQ(window->windowTitle(), QString("Axial Load vs Settlement"));
    EXPECT_EQ(MeasuredCurveFileOf(settings, pier4().string()), std::optional<std::string>(test));

    // Reopened, the document brings its load test back onto the graph.
    form->CloseGraphWindows();
    flushDeletes();
    dialogs.QueueFile(pier4().string());
    form->FileOpenClick();
    const toolkit::TGraphPlot& axial = form->Graphs().pltAxial;
    ASSERT_GT(axial.CurveCount(), 1);
    EXPECT_TRUE(axial.Curves[axial.CurveCount() - 1].PointsOnly);
}

TEST_F(MainFormTest, ADamagedPlotDataFileIsPassedOverSilentlyWhenADocumentOpens) {
    fs::copy_file(fs::path(VORLAN_FIXTURES) / "plot_truncated.vrp", file("pier4.vrp"));
    start({pier4().string()});
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_FALSE(form->PlotDataLoaded());
    form->GraphicsMenuClick();
    for (const auto& [action, graph] : form->GraphActions())
        EXPECT_FALSE(action->isEnabled());
    // after a run, the run's own plot data replaces it
    ASSERT_EQ(form->CompRunClick().outcome, RunOutcome::Completed);
    EXPECT_TRUE(form->PlotDataLoaded());
}

TEST_F(MainFormTest, TheMainWindowComesBackWhereAndAsItWasLeft) {
    start();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect left(available.x() + 20, available.y() + 30, available.width() / 2,
                     available.height() / 2);
    form->setGeometry(left);
    ASSERT_TRUE(form->close());
    ASSERT_TRUE(settings.Values().count(kMainWindowSetting));
    form.reset();
    start();
    EXPECT_EQ(form->geometry(), left);
    EXPECT_FALSE(form->isMaximized());
    // maximised, then left: maximised again, over the same normal place
    form->showMaximized();
    ASSERT_TRUE(form->close());
    EXPECT_EQ(settings.Values().at(kMainWindowSetting).back(), '1');
    form.reset();
    start();
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    // a place on a screen that is gone comes back onto this one
    settings.WriteString(kMainWindowSetting, "40000,40000,600,400,0");
    form.reset();
    start();
    EXPECT_TRUE(available.contains(form->geometry())) << form->geometry().x();
}

TEST_F(MainFormTest, NewWindowsOpenWhereTheyCoverTheFewestOthers) {
    start({pier4().string()});
    form->resize(1200, 900);
    QApplication::processEvents();
    form->ShowSoilLayerData();
    form->ShowRunNotesWindow();
    form->ShowReportWindow();
    const auto windows = form->MdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 3);
    const QRect area = form->MdiArea()->viewport()->rect();
    for (QMdiSubWindow* window : windows)
        EXPECT_TRUE(area.contains(window->geometry())) << window->windowTitle().toStdString();
    // the run notes' window keeps clear of the table where there is room beside or below it
    const QRect table = windows[0]->geometry();
    const QRect notes = windows[1]->geometry();
    const QRect shared = table.intersected(notes);
    EXPECT_LT(shared.width() * shared.height(), notes.width() * notes.height() / 4);
}

TEST_F(MainFormTest, TheLayerTableOpensWithEveryColumnInViewWhenTheAreaAllows) {
    start({pier4().string()});
    form->resize(1400, 900);
    QApplication::processEvents();
    form->LRFDLoad1Click(model::kLoadResistanceFactorDesign); // the two factor columns too
    form->ShowSoilLayerData();
    auto* table = dynamic_cast<TTableForm*>(form->MdiArea()->subWindowList()[0]->widget());
    ASSERT_NE(table, nullptr);
    QApplication::processEvents();
    QTableWidget* grid = table->Grid();
    const int last = grid->columnCount() - 1;
    const QRect cell = grid->visualRect(grid->model()->index(0, last));
    EXPECT_TRUE(grid->viewport()->rect().contains(cell)) << "column " << last << " hidden";
    EXPECT_TRUE(form->MdiArea()->viewport()->rect().contains(
        form->MdiArea()->subWindowList()[0]->geometry()));
}

TEST_F(MainFormTest, TheLrfdNoteOfTheLayerTableFollowsTheDocumentRead) {
    start({pier4().string()});
    form->LRFDLoad1Click(model::kLoadResistanceFactorDesign);
    ASSERT_TRUE(form->FileSaveClick());
    form->FileNewClick();
    EXPECT_EQ(form->Commands().Tables().D().Comments().find("LRFD Resistance Factors"),
              std::string::npos);
    ASSERT_TRUE(form->OpenFileName(pier4().string(), model::DocumentLayout::Current));
    EXPECT_NE(form->Commands().Tables().D().Comments().find("LRFD Resistance Factors"),
              std::string::npos);
    // and reading an ASD document takes it away again
    form->LRFDLoad1Click(model::kAllowableStressDesign);
    ASSERT_TRUE(form->FileSaveClick());
    form.reset();
    start({pier4().string()});
    EXPECT_EQ(form->Commands().Tables().D().Comments().find("LRFD Resistance Factors"),
              std::string::npos);
}

} // namespace
} // namespace vorlan::app::testing
