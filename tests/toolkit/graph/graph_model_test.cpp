/*
 * Exercises the graph model through its public setters: curve and layer-line counts, point counts
 * that resize every line, the order of sources for a curve's display name, clamping of the units
 * setting, the twenty-curve limit applied when a window opens, and the legend entries built from
 * active curves. Each test builds its own TGraphPlot, so no state passes between tests.
 */
#include "GraphPlot.h"
#include "LegendEntries.h"

#include <gtest/gtest.h>

#include <stdexcept>

using vorlan::toolkit::buildLegendEntries;
using vorlan::toolkit::TGraphPlot;

TEST(GraphModel, CurveAndPointCountsResizeEveryCurve) {
    TGraphPlot graph;
    EXPECT_EQ(graph.PointCount(), 0); // no curve: no points
    graph.SetCurveCount(3);
    ASSERT_EQ(graph.CurveCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(graph.Curves[i].Points.empty());
        EXPECT_TRUE(graph.Curves[i].Visible);
        EXPECT_TRUE(graph.Curves[i].Active);
        // Each new curve holds a pointer back to the graph that created it.
        EXPECT_EQ(graph.Curves[i].owner, &graph);
    }
    EXPECT_EQ(graph.displayName(0), "Curve #1");
    EXPECT_EQ(graph.displayName(2), "Curve #3");

    // One call resizes every curve, and the added points start at (0, 0).
    graph.SetPointCount(16);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(graph.Curves[i].Points.size(), 16u);
        EXPECT_EQ(graph.Curves[i].Points[15].X, 0);
        EXPECT_EQ(graph.Curves[i].Points[15].Y, 0);
    }
    graph.SetCurveCount(1);
    EXPECT_EQ(graph.CurveCount(), 1);
    // Shrinking the curve count keeps the remaining curve's points, so the point count stays 16.
    EXPECT_EQ(graph.PointCount(), 16);

    // A curve added later takes the first curve's point count and the next number.
    graph.SetCurveCount(2);
    EXPECT_EQ(graph.Curves[1].Points.size(), 16u);
    EXPECT_EQ(graph.displayName(1), "Curve #2");

    // Negative counts are stored as zero; with no curves left, indexing Curves throws
    // std::out_of_range instead of reading past the end.
    graph.SetPointCount(-4);
    EXPECT_EQ(graph.PointCount(), 0);
    graph.SetCurveCount(-1);
    EXPECT_EQ(graph.CurveCount(), 0);
    EXPECT_THROW(graph.Curves[0], std::out_of_range);
}

TEST(GraphModel, LayerLinesFollowTheSameRules) {
    TGraphPlot graph;
    graph.SetLayerCount(4);
    graph.SetLayerPointCount(1);
    ASSERT_EQ(graph.LayerCount(), 4);
    EXPECT_EQ(graph.Layers[3].Points.size(), 1u);
    graph.SetLayerCount(5); // a new layer line takes the first line's point count
    EXPECT_EQ(graph.Layers[4].Points.size(), 1u);
    EXPECT_EQ(graph.CurveCount(), 0); // layers are not curves
}

TEST(GraphModel, DisplayNamePrefersNameThenNamesListThenNumber) {
    TGraphPlot graph;
    graph.SetCurveCount(3);
    graph.Names = {"first", "second"};
    graph.Curves[0].Name = "Dia=3 ft";
    EXPECT_EQ(graph.displayName(0), "Dia=3 ft");
    EXPECT_EQ(graph.displayName(1), "second");
    EXPECT_EQ(graph.displayName(2), "Curve #3"); // Names has no third entry
    graph.CurveName = "Line ";
    EXPECT_EQ(graph.displayName(2), "Line 3");
}

TEST(GraphModel, UnitsAreClampedToTheThreeSystems) {
    TGraphPlot graph;
    EXPECT_EQ(graph.Units(), 1);
    const struct {
        int set;
        int stored;
    } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 3}};
    // Values below 1 are stored as 1 and values above 3 as 3: setting -3 leaves 1 and setting 7
    // leaves 3.
    for (const auto& c : cases) {
        graph.SetUnits(c.set);
        EXPECT_EQ(graph.Units(), c.stored) << "set " << c.set;
    }
}

TEST(GraphModel, NewWindowShowsAtMostTwentyCurves) {
    TGraphPlot graph;
    graph.SetCurveCount(25);
    graph.Curves[3].Active = false; // a new window makes every curve active again
    // Curves from index 20 on become inactive, while curve 3 is made active again.
    graph.activateCurvesWithLimit();
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(graph.Curves[i].Active, i < 20) << "curve " << i;

    // Only active curves enter the legend, so the last of the 20 entries is index 19.
    const auto legend = buildLegendEntries(graph);
    ASSERT_EQ(legend.size(), 20u);
    EXPECT_EQ(legend.back().curveIndex, 19);
    EXPECT_EQ(legend.back().text, "Curve #20");

    // Measured points after 24 diameters stay listed and drawn.
    graph.Curves[24].PointsOnly = true;
    // A PointsOnly curve stays active past the limit of 20.
    graph.activateCurvesWithLimit();
    EXPECT_TRUE(graph.Curves[24].Active);
    EXPECT_FALSE(graph.Curves[23].Active);
    EXPECT_EQ(buildLegendEntries(graph).back().curveIndex, 24);
}

TEST(GraphModel, LegendListsActiveCurvesWithCaptionHook) {
    TGraphPlot graph;
    graph.SetCurveCount(5);
    graph.Curves[1].Active = false;
    // The hook gets the curve index and edits the default text in place, so only index 4 gains the
    // suffix.
    graph.onGetCaption = [](int index, std::string& value) {
        if (index == 4) value += " (last)";
    };
    const auto legend = buildLegendEntries(graph);
    // Curve 1 is inactive, so five curves give four entries and the indices skip from 0 to 2.
    ASSERT_EQ(legend.size(), 4u);
    EXPECT_EQ(legend[0].curveIndex, 0);
    EXPECT_EQ(legend[1].curveIndex, 2);
    EXPECT_EQ(legend[3].text, "Curve #5 (last)");
}
