// The graph window offscreen: zooming, the pointer readout, the legend and the Plot menu in
// step, the three dialogs driven through a scripted dialog runner, and the window in an MDI
// area. Printing and saving are in plot_form_output_test.cpp.
#include "GraphDialogs.h"
#include "PlotForm.h"
#include "PlotFormTestSupport.h"
#include "PlotMapping.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace vorlan::toolkit;
using namespace vorlan::toolkit::testing;

namespace {

// Drives a TPlotForm built by the fixture's makeForm over a graph that fillCapacityGraph fills,
// through the fixture's event helpers (dragZoomBox, rightClick, moveMouse, send,
// doubleClickLegendEntry), then checks the form's ranges, layout, legend and actions. The graph
// object is shared with the form, which writes curve visibility, activity, names, the title and
// display flags back into it, so tests check both sides. Dialog tests set dialogScript, which gets
// the dialog the form opens, edits its widgets and returns the result code the form then acts on;
// messages records the message boxes shown. The MDI tests use ShowGraphWindow, GraphWindowOf and
// CloseGraphWindow instead of makeForm.
class PlotFormTest : public PlotFormFixture {};

TEST_F(PlotFormTest, CreationListsTheActiveCurvesInLegendAndMenu) {
    fillCapacityGraph(graph, 5);
    TPlotForm& form = makeForm();
    EXPECT_TRUE(form.IsUsable());
    // Named from the moment it opens, with no pointer readout in the caption.
    EXPECT_EQ(form.windowTitle(), QString("Ultimate Total Capacity"));
    ASSERT_EQ(form.LegendEntries().size(), 5u);
    ASSERT_EQ(form.CurveActions().size(), 5u);
    // The Plot menu holds 14 actions besides one item per listed curve, so five curves give 19.
    EXPECT_EQ(form.PlotMenu()->actions().size(), 14 + 5);
    // Index 2 is the third curve, so its text starts with the accelerator &3 and its data is the
    // curve index 2.
    EXPECT_EQ(form.CurveActions()[2]->text(), QString("&3 Dia=5 ft")); // numbered: its accelerator
    EXPECT_EQ(form.CurveActions()[2]->data().toInt(), 2);
    // A trailing asterisk marks a visible curve; the toggle test below shows it dropped when the
    // curve is hidden.
    EXPECT_EQ(form.LegendText(0), "Dia=3 ft *");
    // The legend sits in the plot's freest corner: the capacity curves run down to the
    // bottom-right one (the widest curve ends there), so it takes the bottom-left one.
    const QRect legend = form.LegendWidget()->geometry();
    // QRect::bottom() is one less than top plus height, hence the +1 when comparing with the plot
    // rectangle's bottom edge.
    EXPECT_EQ(legend.left(), form.Layout().plot.left);
    EXPECT_EQ(legend.bottom() + 1, form.Layout().plot.bottom);
    EXPECT_TRUE(form.LegendWidget()->isVisible());
    // Page margins of an inch on every side.
    EXPECT_EQ(form.PageSetupComponent().MarginLeft(), 1000);
    EXPECT_EQ(form.PageSetupComponent().MarginBottom(), 1000);
}

// With 25 curves only the first 20 stay active, and the model itself is changed, so curve index 20
// reads inactive while 19 stays active.
TEST_F(PlotFormTest, AtMostTwentyCurvesAreListedAtFirst) {
    fillCapacityGraph(graph, 25);
    TPlotForm& form = makeForm();
    EXPECT_EQ(form.LegendEntries().size(), 20u);
    EXPECT_EQ(form.CurveActions().size(), 20u);
    EXPECT_FALSE(graph.Curves[20].Active);
    EXPECT_TRUE(graph.Curves[19].Active);
}

// The box covers 0.40 to 0.41 of each span, a hundredth, yet the expected span is a twentieth, so
// here the zoom widens to a twentieth around the box's centre at 0.405.
TEST_F(PlotFormTest, ABoxOfAHundredthZoomsToATwentiethCentredOnTheBox) {
    fillCapacityGraph(graph, 3);
    TPlotForm& form = makeForm();
    const DataRanges full = form.FullRanges();
    const PlotMapping mapping(form.Layout().plot, full, graph.XOnTop);
    const Extended spanX = full.x.span();
    const Extended spanY = full.y.span();
    const QPoint from(mapping.pixelX(full.x.min + spanX * 0.40L),
                      mapping.pixelY(full.y.min + spanY * 0.30L));
    const QPoint to(mapping.pixelX(full.x.min + spanX * 0.41L),
                    mapping.pixelY(full.y.min + spanY * 0.31L));
    // Ensures the hundredth still maps to distinct pixel columns; with equal x the drag would have
    // zero width, the case of the next test.
    ASSERT_NE(from.x(), to.x());
    dragZoomBox(form, from, to);
    const DataRanges zoomed = form.Ranges();
    EXPECT_NEAR(static_cast<double>(zoomed.x.span()), static_cast<double>(spanX / 20), 1e-9);
    EXPECT_NEAR(static_cast<double>(zoomed.y.span()), static_cast<double>(spanY / 20), 1e-9);
    // Centred on the box (within the width of a pixel).
    const Extended pixel = spanX / (form.Layout().plot.right - form.Layout().plot.left);
    EXPECT_NEAR(static_cast<double>((zoomed.x.min + zoomed.x.max) / 2),
                static_cast<double>(full.x.min + spanX * 0.405L), static_cast<double>(pixel));
}

// Press and release share x = 300, so the box has no width; the ranges must stay exactly as they
// were, compared without tolerance.
TEST_F(PlotFormTest, ReleasingStraightBelowThePressChangesNothing) {
    fillCapacityGraph(graph, 3);
    TPlotForm& form = makeForm();
    const DataRanges before = form.Ranges();
    dragZoomBox(form, {300, 200}, {300, 320});
    EXPECT_EQ(form.Ranges().x.min, before.x.min);
    EXPECT_EQ(form.Ranges().x.max, before.x.max);
    EXPECT_EQ(form.Ranges().y.max, before.y.max);
}

// The box spans 0.375 to 0.625 of each range, a quarter, so the zoom is by four and each right
// click must undo a factor of two.
TEST_F(PlotFormTest, TwoRightClicksAtTheCentreUndoAZoomByFour) {
    fillCapacityGraph(graph, 3);
    TPlotForm& form = makeForm();
    const DataRanges full = form.FullRanges();
    const PlotMapping mapping(form.Layout().plot, full, graph.XOnTop);
    const QPoint from(mapping.pixelX(full.x.min + full.x.span() * 0.375L),
                      mapping.pixelY(full.y.min + full.y.span() * 0.375L));
    const QPoint to(mapping.pixelX(full.x.min + full.x.span() * 0.625L),
                    mapping.pixelY(full.y.min + full.y.span() * 0.625L));
    dragZoomBox(form, from, to);
    EXPECT_NEAR(static_cast<double>(form.Ranges().x.span() / full.x.span()), 0.25, 0.01);
    const vorlan::platform::Rect& plot = form.Layout().plot;
    // Integer midpoint of the plot rectangle; the zoomed range is centred on the middle of the
    // full range, so zooming out about this point lands back on the full ranges.
    const QPoint centre((plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2);
    rightClick(form, centre);
    rightClick(form, centre);
    EXPECT_NEAR(static_cast<double>(form.Ranges().x.min), static_cast<double>(full.x.min), 1e-9);
    EXPECT_NEAR(static_cast<double>(form.Ranges().x.max), static_cast<double>(full.x.max), 1e-9);
    EXPECT_NEAR(static_cast<double>(form.Ranges().y.min), static_cast<double>(full.y.min), 1e-9);
    EXPECT_NEAR(static_cast<double>(form.Ranges().y.max), static_cast<double>(full.y.max), 1e-9);
}

// Twenty pixels left of the plot, the readout is expected to report the left edge; only its prefix
// is checked.
TEST_F(PlotFormTest, ThePointerLeftOfThePlotReadsTheLeftEdge) {
    fillCapacityGraph(graph, 3);
    graph.Caption = "Ultimate Total Capacity";
    TPlotForm& form = makeForm();
    QString reported;
    // Connected before the move so the lambda catches the text the form emits; the label must show
    // the same string.
    QObject::connect(&form, &TPlotForm::pointerReadout,
                     [&](const QString& readout) { reported = readout; });
    const vorlan::platform::Rect& plot = form.Layout().plot;
    moveMouse(form, {plot.left - 20, plot.top});
    EXPECT_TRUE(reported.startsWith("X: 0 Y: 0")) << reported.toStdString();
    EXPECT_EQ(form.ReadoutLabel()->text(), reported);
    // The readout never reaches the caption (nor, through it, the Window menu).
    EXPECT_EQ(form.windowTitle(), QString("Ultimate Total Capacity"));
    // The label sits in the window's corner, below the plot rectangle.
    EXPECT_GT(form.ReadoutLabel()->geometry().top(), plot.bottom);
}

// Both the legend double-click and the curve action flip graph.Curves[i].Visible; UpdateMenu is
// called by hand before reading the check, while triggering the action updates the legend and its
// own check at once.
TEST_F(PlotFormTest, LegendDoubleClickAndMenuItemToggleTheSameCurve) {
    fillCapacityGraph(graph, 3);
    TPlotForm& form = makeForm();
    doubleClickLegendEntry(form, 1);
    EXPECT_FALSE(graph.Curves[1].Visible);
    EXPECT_EQ(form.LegendText(1), "Dia=4 ft");
    form.UpdateMenu();
    EXPECT_FALSE(form.CurveActions()[1]->isChecked());
    EXPECT_TRUE(form.CurveActions()[0]->isChecked());
    form.CurveActions()[1]->trigger();
    EXPECT_TRUE(graph.Curves[1].Visible);
    EXPECT_EQ(form.LegendText(1), "Dia=4 ft *");
    EXPECT_TRUE(form.CurveActions()[1]->isChecked());
}

TEST_F(PlotFormTest, MenuItemsFollowTheGraphsSettings) {
    fillCapacityGraph(graph, 3);
    TPlotForm& form = makeForm();
    // UpdateMenu sets the checks and visibility from the graph: legend shown, soil layer item
    // shown and wall geometry item hidden for this graph.
    form.UpdateMenu();
    EXPECT_TRUE(form.LegendAction()->isChecked());
    EXPECT_TRUE(form.SoilLayerAction()->isVisible());
    EXPECT_FALSE(form.WallGeometryAction()->isVisible());
    form.LegendAction()->trigger();
    EXPECT_FALSE(graph.ShowLegend);
    EXPECT_FALSE(form.LegendWidget()->isVisible());
    EXPECT_FALSE(form.LegendAction()->isChecked());
    // The markers submenu checks the item of the graph's marker count, none for another.
    form.SetMarkers(5);
    // Emitting aboutToShow by hand runs the handler that sets the marker checks, as opening the
    // submenu would.
    emit form.MarkersMenu()->aboutToShow();
    int checked = 0;
    for (QAction* action : form.MarkersMenu()->actions())
        if (action->isChecked()) {
            ++checked;
            EXPECT_EQ(action->data().toInt(), 5);
        }
    EXPECT_EQ(checked, 1);
    // No item carries 7 as its data, so no item may stay checked from the earlier 5.
    form.SetMarkers(7);
    emit form.MarkersMenu()->aboutToShow();
    for (QAction* action : form.MarkersMenu()->actions())
        EXPECT_FALSE(action->isChecked());
    // Clearing ShowFontWidth in the model and calling UpdateMenu hides both submenus through their
    // menu actions.
    graph.ShowFontWidth = false;
    form.UpdateMenu();
    EXPECT_FALSE(form.FontSizeMenu()->menuAction()->isVisible());
    EXPECT_FALSE(form.LineWidthMenu()->menuAction()->isVisible());
}

TEST_F(PlotFormTest, SoilLayersKeepTheLegendWhereTheUserPutIt) {
    fillCapacityGraph(graph, 3);
    TPlotForm& form = makeForm();
    // The user drags the legend to the top-left.
    QWidget& legend = *form.LegendWidget();
    // The move's local point is 15,15 in the parent's coordinates (legend.x() + 5 - legend.x() +
    // 10); less the 5,5 grab point, the legend's top-left goes to 10,10.
    send(legend, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    send(legend, QEvent::MouseMove, {5 - legend.x() + 10, 5 - legend.y() + 10}, Qt::NoButton,
         Qt::LeftButton);
    send(legend, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(legend.pos(), QPoint(10, 10));
    // The resize and both soil-layer toggles each redo the layout; a dragged legend keeps its
    // position through all three.
    form.resize(900, 650); // a larger window leaves it where the user put it
    EXPECT_EQ(legend.pos(), QPoint(10, 10));
    form.SoilLayerAction()->trigger();
    EXPECT_TRUE(graph.ShowLayers);
    // The layer strip in the layout is the change that moves an undragged legend, as the next test
    // shows.
    ASSERT_TRUE(form.Layout().layerStrip.has_value());
    EXPECT_EQ(legend.pos(), QPoint(10, 10));
    form.SoilLayerAction()->trigger();
    EXPECT_FALSE(graph.ShowLayers);
    EXPECT_EQ(legend.pos(), QPoint(10, 10));
}

// Without a drag, showing the layers moves the legend with the plot rectangle, so it still sits in
// the bottom-left corner.
TEST_F(PlotFormTest, AnUndraggedLegendFollowsThePlotsCornerWhenTheSoilLayersShow) {
    fillCapacityGraph(graph, 3);
    TPlotForm& form = makeForm();
    form.SoilLayerAction()->trigger();
    ASSERT_TRUE(form.Layout().layerStrip.has_value());
    const QRect placed = form.LegendWidget()->geometry();
    EXPECT_EQ(placed.left(), form.Layout().plot.left);
    EXPECT_EQ(placed.bottom() + 1, form.Layout().plot.bottom);
}

TEST_F(PlotFormTest, ALargerTextSizeGrowsTheLegend) {
    fillCapacityGraph(graph, 3);
    TPlotForm& form = makeForm();
    const int before = form.LegendWidget()->height();
    // The size is stored in graph.SizeFont and the legend is rebuilt at once, without a menu
    // update.
    form.SetFontSize(20);
    EXPECT_EQ(graph.SizeFont, 20);
    // 20 x 11 div 10 = 22 points, items 33 high: 3 x 33 + 3.
    EXPECT_EQ(form.LegendWidget()->height(), 3 * 33 + 3);
    EXPECT_GT(form.LegendWidget()->height(), before);
}

// The script returns Rejected, yet the title and its top placement are still applied, and the
// plot's top moves down to make room for the title.
TEST_F(PlotFormTest, GraphTitleIsTakenHoweverTheDialogCloses) {
    fillCapacityGraph(graph, 3);
    TPlotForm& form = makeForm();
    const int topBefore = form.Layout().plot.top;
    dialogScript = [](QDialog& dialog) {
        auto& caption = dynamic_cast<TGraphCaptionDialog&>(dialog);
        caption.TitleEdit()->setText("Pier 4");
        caption.TopButton()->setChecked(true);
        return static_cast<int>(QDialog::Rejected); // closed with its close box
    };
    form.EditGraphTitle();
    EXPECT_EQ(graph.Title, "Pier 4");
    EXPECT_TRUE(graph.TitleOnTop);
    EXPECT_GT(form.Layout().plot.top, topBefore);
}

TEST_F(PlotFormTest, LegendNamesRefuseAnEmptyNameAndApplyOnOk) {
    fillCapacityGraph(graph, 3);
    TPlotForm& form = makeForm();
    // The same script runs for both openings; acceptNext, read through the captured this, picks
    // the result. StoreEdit with an empty name puts the old name back and shows one message;
    // changing the row loads that curve's name into the edit.
    dialogScript = [this](QDialog& dialog) {
        auto& names = dynamic_cast<TLegendNamesDialog&>(dialog);
        EXPECT_EQ(names.List()->count(), 3);
        EXPECT_EQ(names.NameEdit()->text(), QString("Dia=3 ft"));
        names.NameEdit()->setText("");
        names.StoreEdit();
        EXPECT_EQ(names.NameEdit()->text(), QString("Dia=3 ft"));
        names.List()->setCurrentRow(2);
        EXPECT_EQ(names.NameEdit()->text(), QString("Dia=5 ft"));
        names.NameEdit()->setText("Shaft C");
        names.StoreEdit();
        EXPECT_EQ(names.List()->item(2)->text(), QString("Shaft C"));
        return acceptNext ? static_cast<int>(QDialog::Accepted)
                          : static_cast<int>(QDialog::Rejected);
    };
    // The first run is cancelled: the rename to Shaft C is dropped, but the empty-name message has
    // already been shown once.
    acceptNext = false;
    form.EditLegendNames();
    EXPECT_EQ(graph.Curves[2].Name, "Dia=5 ft") << "cancelled";
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].message, "The line must have a name!");
    // Accepted, the rename reaches the model, the legend entry and the numbered menu item.
    acceptNext = true;
    form.EditLegendNames();
    EXPECT_EQ(graph.Curves[2].Name, "Shaft C");
    EXPECT_EQ(form.LegendEntries()[2].text, "Shaft C");
    EXPECT_EQ(form.CurveActions()[2]->text(), QString("&3 Shaft C"));
}

TEST_F(PlotFormTest, DeactivatingCurveTwoOfFiveLeavesFourEntriesAndItems) {
    fillCapacityGraph(graph, 5);
    TPlotForm& form = makeForm();
    // Each row reads yes or no, padding, then the curve name; the script selects row 1 and toggles
    // it to no.
    dialogScript = [](QDialog& dialog) {
        auto& active = dynamic_cast<TActiveCurvesDialog&>(dialog);
        EXPECT_EQ(active.List()->item(1)->text(), QString(" yes :    Dia=4 ft"));
        active.List()->setCurrentRow(1);
        active.List()->item(1)->setSelected(true);
        active.ToggleSelectedButton()->click();
        EXPECT_EQ(active.List()->item(1)->text(), QString(" no  :    Dia=4 ft"));
        return static_cast<int>(QDialog::Accepted);
    };
    // After acceptance, entries and actions are rebuilt from active curves only, each keeping its
    // curve index as curveIndex and action data, so index 1 is skipped.
    form.ChooseActiveCurves();
    EXPECT_FALSE(graph.Curves[1].Active);
    ASSERT_EQ(form.LegendEntries().size(), 4u);
    ASSERT_EQ(form.CurveActions().size(), 4u);
    const int expected[] = {0, 2, 3, 4};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(form.LegendEntries()[static_cast<std::size_t>(k)].curveIndex, expected[k]);
        EXPECT_EQ(form.CurveActions()[static_cast<std::size_t>(k)]->data().toInt(), expected[k]);
    }
    // "Activate All", then Cancel: nothing changes.
    dialogScript = [](QDialog& dialog) {
        dynamic_cast<TActiveCurvesDialog&>(dialog).ActivateAllButton()->click();
        return static_cast<int>(QDialog::Rejected);
    };
    // Rejected discards the Activate All, so the four entries remain.
    form.ChooseActiveCurves();
    EXPECT_EQ(form.LegendEntries().size(), 4u);
}

// ShowGraphWindow places the form in a maximized QMdiSubWindow and records it as the graph's
// window; a second call for the same graph returns the same form, restored from minimized, and
// adds no sub-window.
TEST_F(PlotFormTest, OneWindowPerGraphInTheMdiArea) {
    fillCapacityGraph(graph, 3);
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    TPlotForm* form = ShowGraphWindow(graph, area, services());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(GraphWindowOf(graph), form);
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    sub->showMinimized();
    EXPECT_EQ(ShowGraphWindow(graph, area, services()), form);
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_EQ(area.subWindowList().size(), 1);
    sub->close();
    // Closing schedules deletion; sending the posted DeferredDelete events runs it, after which
    // the graph has no window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(GraphWindowOf(graph), nullptr);
    // A new window rebuilds from the model and makes every curve active again.
    graph.Curves[1].Active = false;
    TPlotForm* again = ShowGraphWindow(graph, area, services());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->LegendEntries().size(), 3u);
    // Closing through the graph needs the same deferred deletion before the registry clears.
    CloseGraphWindow(graph);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(GraphWindowOf(graph), nullptr);
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

// Points at the lowest and highest Extended values give a span beyond Extended's range, so
// ShowGraphWindow returns null and adds no sub-window.
TEST_F(PlotFormTest, AGraphWhoseValuesCannotBeScaledGetsNoWindow) {
    graph.SetCurveCount(1);
    graph.SetPointCount(2);
    graph.Curves[0].Points[0] = {-std::numeric_limits<Extended>::max(), 0};
    graph.Curves[0].Points[1] = {std::numeric_limits<Extended>::max(), 1};
    QMdiArea area;
    EXPECT_EQ(ShowGraphWindow(graph, area, services()), nullptr);
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

} // namespace
