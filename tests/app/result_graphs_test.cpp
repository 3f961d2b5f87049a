// The twelve result graphs as they are created, and the soil-layer overlay.
#include "SoilLayerOverlay.h"
#include "SoilTables.h"
#include "app_test_support.h"

namespace vorlan::app {
namespace {

using testing::GraphsOverDocument;

// Each row of the table is checked against the graph it points to. The row order is also checked
// against All(), which is the menu order.
TEST(ResultGraphs, TwelveGraphsWithTheirCaptionsAxesAndCommonSettings) {
    GraphsOverDocument fixture;
    struct Expected {
        const TGraphPlot* graph;
        const char* caption;
        const char* xCaption;
        const char* yCaption;
        const char* yUnits;
    };
    ResultGraphs& g = fixture.graphs;
    // The factored (F.S.) graphs have an empty x caption. Depth graphs use y units "L2" and
    // settlement graphs use "L". All twelve share x units "F2", checked below.
    const Expected expected[] = {
        {&g.pltSkin, "Ultimate Skin Friction vs Depth", "Ultimate Skin Friction ", "Depth ", "L2"},
        {&g.pltTip, "Ultimate Tip Resistance vs Depth", "Ultimate Tip Resistance ", "Depth ", "L2"},
        {&g.pltTotal, "Ultimate Total Capacity vs Depth", "Ultimate Total Capacity ", "Depth ",
         "L2"},
        {&g.FSpltSkin, "Skin Friction vs Depth (w/F.S.)", "", "Depth", "L2"},
        {&g.FSpltTip, "Tip Resistance vs Depth (w/F.S.)", "", "Depth", "L2"},
        {&g.FSpltTotal, "Total Capacity vs Depth (w/F.S.)", "", "Depth", "L2"},
        {&g.pltCombine, "Axial Capacity vs Depth (Ultimate)", "Ultimate Axial Capacity", "Depth",
         "L2"},
        {&g.pltCombineD, "Axial Capacity vs Depth (w/Factor of Safety)", "", "Depth", "L2"},
        {&g.pltAxial, "Axial Load vs Settlement", "Axial Load ", "Settlement ", "L"},
        {&g.pltUpper, "Axial Load vs Settlement (upper bound)", "Axial Load (upper bound)",
         "Settlement", "L"},
        {&g.pltLower, "Axial Load vs Settlement (lower bound)", "Axial Load (lower bound)",
         "Settlement", "L"},
        {&g.pltCombinedSettle, "Axial Load vs Settlement (averaged, upper and lower bound)",
         "Axial Load", "Settlement", "L"},
    };
    // all[i] is indexed by table position, so All() must list these twelve graphs in this exact
    // order. Comparing pointers checks that they are the same objects, not just equal ones.
    const auto all = g.All();
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const TGraphPlot& graph = *expected[i].graph;
        SCOPED_TRACE(expected[i].caption);
        EXPECT_EQ(all[i], &graph) << "menu order";
        EXPECT_EQ(graph.Caption, expected[i].caption);
        EXPECT_EQ(graph.XCaption, expected[i].xCaption);
        EXPECT_EQ(graph.XUnits, "F2");
        EXPECT_EQ(graph.YCaption, expected[i].yCaption);
        EXPECT_EQ(graph.YUnits, expected[i].yUnits);
        EXPECT_EQ(graph.CurveName, "Curve #");
        EXPECT_TRUE(graph.ShowLegend);
        EXPECT_FALSE(graph.ShowLayers);
        EXPECT_FALSE(graph.ShowWall);
        EXPECT_FALSE(graph.ShowThree);
        EXPECT_TRUE(graph.ShowFontWidth);
        EXPECT_EQ(graph.WallLineCount, 0);
        EXPECT_EQ(graph.Markers, 1);
        EXPECT_EQ(graph.SizeFont, 10);
        EXPECT_EQ(graph.LegendFont, 11);
        EXPECT_EQ(graph.WidthLine, 1);
        EXPECT_EQ(graph.Units(), 1);
        EXPECT_TRUE(graph.XOnTop);
        // A graph starts with no curves; the settings above are in place before any data arrives.
        EXPECT_EQ(graph.CurveCount(), 0);
    }
}

TEST(SoilLayerOverlay, NamesAndPatternsOfTheNineSoilTypes) {
    // Type 5 is decomposed rock or gravel (an intermediate geomaterial: " GW ", the gravel
    // pattern) and type 6 is weak rock (" WEAK ROCK ", the weak-rock pattern).
    const struct {
        int soilType;
        const char* name;
        int pattern;
    } table[] = {{1, " SAND ", 7}, {2, " CLAY ", 1}, {3, " SHALE ", 8},
                 {4, " ROCK ", 9}, {5, " GW ", 12},  {6, " WEAK ROCK ", 10},
                 {7, " ROCK ", 9}, {8, " GW ", 11},  {9, " GRAVEL ", 12}};
    // Labels are not one-to-one. Types 4 and 7 share " ROCK " with pattern 9. Types 5 and 8 share
    // " GW " but use patterns 12 and 11. Type 9 reuses pattern 12.
    for (const auto& row : table) {
        const auto label = soilLayerLabel(row.soilType);
        ASSERT_TRUE(label.has_value()) << row.soilType;
        EXPECT_EQ(label->name, row.name) << row.soilType;
        EXPECT_EQ(label->patternCode, row.pattern) << row.soilType;
    }
    // Types outside 1 to 9 give no label; 0 and 10 test both ends of the range.
    EXPECT_FALSE(soilLayerLabel(0).has_value());
    EXPECT_FALSE(soilLayerLabel(10).has_value());
}

TEST(SoilLayerOverlay, OneLinePerLayerWithPatternAndBottomDepth) {
    GraphsOverDocument fixture;
    fixture.open("plot_three_diameters_si.vrd"); // sand to 3 m, clay to 7, gravelly sand to 10,
                                                 // shale to 16
    TGraphPlot graph;
    // One curve with two points is enough for the overlay to be added. The next test shows that
    // fewer is not.
    graph.SetCurveCount(1);
    graph.SetPointCount(2);
    fixture.graphs.AddLayersGraphPlot(graph);
    ASSERT_EQ(graph.LayerCount(), 4);
    const struct {
        const char* name;
        // Each layer is a line with a single point: X holds the pattern code and Y the bottom
        // depth. That is why the pattern is compared as a double.
        double pattern;
        double bottom;
    } expected[] = {{" SAND ", 7, 3}, {" CLAY ", 1, 7}, {" GW ", 11, 10}, {" SHALE ", 8, 16}};
    for (int i = 0; i < 4; ++i) {
        const toolkit::TLine& layer = graph.Layers[i];
        EXPECT_EQ(layer.Name, expected[i].name);
        ASSERT_EQ(layer.Points.size(), 1u);
        EXPECT_DOUBLE_EQ(static_cast<double>(layer.Points[0].X), expected[i].pattern);
        EXPECT_DOUBLE_EQ(static_cast<double>(layer.Points[0].Y), expected[i].bottom);
    }
}

TEST(SoilLayerOverlay, GraphWithoutPointsIsLeftAlone) {
    GraphsOverDocument fixture;
    fixture.open("plot_three_diameters_si.vrd");
    TGraphPlot noCurve;
    // A graph with no curves gets no layers.
    fixture.graphs.AddLayersGraphPlot(noCurve);
    EXPECT_EQ(noCurve.LayerCount(), 0);
    TGraphPlot noPoints;
    // Curves without points, with no call to SetPointCount, also leave the graph without layers.
    noPoints.SetCurveCount(2);
    fixture.graphs.AddLayersGraphPlot(noPoints);
    EXPECT_EQ(noPoints.LayerCount(), 0);
}

} // namespace
} // namespace vorlan::app
