// LoadPlotFile on plot data files of real engine runs (tests/fixtures/plot_*.vrp, written by
// Vorlan2012_DLL.so from the plot_*.vrd documents beside them) and on small files written by
// hand in the same layout. Expected values are the numbers of the file's lines, quoted in the
// comments ("L4" is line 4 of the file).
#include "app_test_support.h"

#include <cmath>

namespace vorlan::app {
namespace {

using testing::GraphsOverDocument;
using testing::plotBlockText;
using testing::PlotRow;
using testing::TemporaryFile;

::testing::AssertionResult pointIs(const TGraphPlot& graph, int curve, int index, double x,
                                   double y) {
    if (curve >= graph.CurveCount())
        return ::testing::AssertionFailure() << "no curve " << curve << " in " << graph.Caption;
    const auto& points = graph.Curves[curve].Points;
    if (index >= static_cast<int>(points.size()))
        return ::testing::AssertionFailure()
               << "curve " << curve << " has " << points.size() << " points, no point " << index;
    const double px = static_cast<double>(points[static_cast<std::size_t>(index)].X);
    const double py = static_cast<double>(points[static_cast<std::size_t>(index)].Y);
    const auto near = [](double a, double b) {
        return std::fabs(a - b) <= 1e-9 * (1 + std::fabs(b));
    };
    if (near(px, x) && near(py, y)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << graph.XCaption << " curve " << curve << " point " << index << " is (" << px << ", "
           << py << "), expected (" << x << ", " << y << ")";
}

bool samePoints(const toolkit::TLine& a, const toolkit::TLine& b) {
    if (a.Points.size() != b.Points.size()) return false;
    for (std::size_t i = 0; i < a.Points.size(); ++i)
        if (a.Points[i].X != b.Points[i].X || a.Points[i].Y != b.Points[i].Y) return false;
    return true;
}

bool allAtOrigin(const toolkit::TLine& line) {
    for (const auto& p : line.Points)
        if (p.X != 0 || p.Y != 0) return false;
    return !line.Points.empty();
}

class LoadPlotFileTest : public ::testing::Test {
protected:
    bool load(const std::string& document, const std::string& plotFile,
              model::DocumentLayout layout = model::DocumentLayout::Current) {
        fixture.open(document, layout);
        return graphs().LoadPlotFile(testing::fixture(plotFile), true);
    }
    ResultGraphs& graphs() { return fixture.graphs; }
    GraphsOverDocument fixture;
};

TEST_F(LoadPlotFileTest, OneDiameterEnglishAllowableStress) {
    ASSERT_TRUE(load("plot_one_diameter.vrd", "plot_one_diameter.vrp"));
    EXPECT_TRUE(fixture.messages.Shown().empty());
    ResultGraphs& g = graphs();
    // header "1 22 3": one diameter, 22 rows, three settlement curves
    EXPECT_EQ(fixture.document().SettlementCurveCount, 3);
    for (const TGraphPlot* graph : {&g.pltSkin, &g.pltTip, &g.pltTotal, &g.FSpltSkin, &g.FSpltTip,
                                    &g.FSpltTotal, &g.pltAxial, &g.pltUpper, &g.pltLower})
        EXPECT_EQ(graph->CurveCount(), 1) << graph->XCaption;
    for (const TGraphPlot* graph : {&g.pltCombine, &g.pltCombineD, &g.pltCombinedSettle})
        EXPECT_EQ(graph->CurveCount(), 3) << graph->XCaption;
    for (const TGraphPlot* graph : {&g.pltSkin, &g.pltTip, &g.pltTotal, &g.FSpltSkin, &g.FSpltTip,
                                    &g.FSpltTotal, &g.pltCombine, &g.pltCombineD})
        EXPECT_EQ(graph->PointCount(), 22) << graph->XCaption;
    for (const TGraphPlot* graph : {&g.pltAxial, &g.pltUpper, &g.pltLower, &g.pltCombinedSettle})
        EXPECT_EQ(graph->PointCount(), 16) << graph->XCaption;

    // MinDiameter 3 ft
    for (TGraphPlot* graph : g.All()) {
        if (graph == &g.pltCombine || graph == &g.pltCombineD || graph == &g.pltCombinedSettle)
            continue;
        EXPECT_EQ(graph->displayName(0), "Dia=3 ft") << graph->XCaption;
    }
    EXPECT_EQ(g.FSpltSkin.XCaption, "Side Resistance/F.S. ");
    EXPECT_EQ(g.FSpltTip.XCaption, "Tip Resistance/F.S. ");
    EXPECT_EQ(g.FSpltTotal.XCaption, "Total Resistance/F.S. ");
    EXPECT_EQ(g.pltCombineD.XCaption, "Resistance/F.S. ");

    // L2 zero row, L3 first-depth row (1 ft), L4-L5 the first capacity row
    EXPECT_TRUE(pointIs(g.pltSkin, 0, 0, 0, 0));
    EXPECT_TRUE(pointIs(g.pltTotal, 0, 1, 0, 1));
    EXPECT_TRUE(pointIs(g.pltSkin, 0, 2, 5.24, 1));
    EXPECT_TRUE(pointIs(g.pltTip, 0, 2, 67.0, 1));
    EXPECT_TRUE(pointIs(g.pltTotal, 0, 2, 72.2, 1));
    EXPECT_TRUE(pointIs(g.FSpltSkin, 0, 2, 2.09, 1));
    EXPECT_TRUE(pointIs(g.FSpltTip, 0, 2, 22.3, 1));
    EXPECT_TRUE(pointIs(g.FSpltTotal, 0, 2, 24.4, 1));
    // L42-L43, the last row at 20 ft
    EXPECT_TRUE(pointIs(g.pltSkin, 0, 21, 115, 20));
    EXPECT_TRUE(pointIs(g.pltTip, 0, 21, 79.1, 20));
    EXPECT_TRUE(pointIs(g.pltTotal, 0, 21, 194, 20));
    EXPECT_TRUE(pointIs(g.FSpltSkin, 0, 21, 45.8, 20));
    EXPECT_TRUE(pointIs(g.FSpltTip, 0, 21, 26.4, 20));
    EXPECT_TRUE(pointIs(g.FSpltTotal, 0, 21, 72.2, 20));

    // settlement: the origin, then L44 (first averaged), L58 (last averaged), L59 (first
    // upper bound), L73 (last upper), L74 (first lower), L88 (last lower)
    EXPECT_TRUE(pointIs(g.pltAxial, 0, 0, 0, 0));
    EXPECT_TRUE(pointIs(g.pltAxial, 0, 1, 0.0185, 0.113e-4));
    EXPECT_TRUE(pointIs(g.pltAxial, 0, 15, 172, 1.82));
    EXPECT_TRUE(pointIs(g.pltUpper, 0, 1, 0.0274, 0.120e-4));
    EXPECT_TRUE(pointIs(g.pltUpper, 0, 15, 183, 1.82));
    EXPECT_TRUE(pointIs(g.pltLower, 0, 1, 0.0102, 0.107e-4));
    EXPECT_TRUE(pointIs(g.pltLower, 0, 15, 159, 1.82));

    // combined graphs: the first diameter's curves, named
    const std::pair<const TGraphPlot*, std::array<const TGraphPlot*, 3>> combined[] = {
        {&g.pltCombine, {&g.pltSkin, &g.pltTip, &g.pltTotal}},
        {&g.pltCombineD, {&g.FSpltSkin, &g.FSpltTip, &g.FSpltTotal}},
        {&g.pltCombinedSettle, {&g.pltAxial, &g.pltUpper, &g.pltLower}}};
    for (const auto& [target, sources] : combined)
        for (int c = 0; c < 3; ++c)
            EXPECT_TRUE(
                samePoints(target->Curves[c], sources[static_cast<std::size_t>(c)]->Curves[0]))
                << target->XCaption << " curve " << c;
    EXPECT_EQ(g.pltCombine.displayName(0), "  Skin Friction");
    EXPECT_EQ(g.pltCombine.displayName(1), "  Tip Resistance");
    EXPECT_EQ(g.pltCombineD.displayName(2), "  Total Capacity");
    EXPECT_EQ(g.pltCombinedSettle.displayName(0), "  Trend (Averaged)");
    EXPECT_EQ(g.pltCombinedSettle.displayName(1), "  Upper Bound");
    EXPECT_EQ(g.pltCombinedSettle.displayName(2), "  Lower Bound");

    // the clay layer to 50 ft on the eight depth graphs, none on the settlement graphs
    const auto all = g.All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool depthGraph = i < 8;
        ASSERT_EQ(all[i]->LayerCount(), depthGraph ? 1 : 0) << all[i]->XCaption;
        if (!depthGraph) continue;
        EXPECT_EQ(all[i]->Layers[0].Name, " CLAY ");
        EXPECT_EQ(all[i]->Layers[0].Points[0].X, 1);
        EXPECT_EQ(all[i]->Layers[0].Points[0].Y, 50);
    }
    for (const TGraphPlot* graph : all)
        EXPECT_EQ(graph->Units(), 1);
}

TEST_F(LoadPlotFileTest, ThreeDiametersSILoadAndResistanceFactors) {
    ASSERT_TRUE(load("plot_three_diameters_si.vrd", "plot_three_diameters_si.vrp"));
    ResultGraphs& g = graphs();
    // three blocks "3 39 3" at L1, L123 and L245
    EXPECT_EQ(g.pltSkin.CurveCount(), 3);
    EXPECT_EQ(g.pltLower.CurveCount(), 3);
    EXPECT_EQ(g.pltTotal.PointCount(), 39);
    for (const TGraphPlot* graph : g.All())
        EXPECT_EQ(graph->Units(), 2);
    // 0.9 m, then steps of 0.152 m: 1.052 and 1.204
    EXPECT_EQ(g.FSpltTotal.displayName(0), "Dia=0.9 m");
    EXPECT_EQ(g.pltAxial.displayName(1), "Dia=1.052 m");
    EXPECT_EQ(g.pltUpper.displayName(2), "Dia=1.204 m");
    EXPECT_EQ(g.FSpltSkin.XCaption, "LRFD Side Resistance ");
    EXPECT_EQ(g.FSpltTip.XCaption, "LRFD Tip Resistance ");
    EXPECT_EQ(g.FSpltTotal.XCaption, "LRFD Total Resistance ");
    EXPECT_EQ(g.pltCombineD.XCaption, "LRFD Resistance ");

    // first diameter: L4-L5 the first row, L76-L77 the last (12.2 m), L78 / L93 / L108 the
    // first averaged, upper and lower settlement rows, L122 the last lower one
    EXPECT_TRUE(pointIs(g.pltSkin, 0, 2, 7.07, 1.22));
    EXPECT_TRUE(pointIs(g.FSpltTip, 0, 2, 35.9, 1.22));
    EXPECT_TRUE(pointIs(g.FSpltTotal, 0, 38, 1410, 12.2));
    EXPECT_TRUE(pointIs(g.pltTip, 0, 38, 956, 12.2));
    EXPECT_TRUE(pointIs(g.pltAxial, 0, 1, 0.334, 0.429e-6));
    EXPECT_TRUE(pointIs(g.pltUpper, 0, 1, 0.505, 0.517e-6));
    EXPECT_TRUE(pointIs(g.pltLower, 0, 1, 0.181, 0.350e-6));
    EXPECT_TRUE(pointIs(g.pltLower, 0, 15, 2410, 0.0465));
    // third diameter after two block headers: L248-L249, L320-L321, L322, L337, L352, L366
    EXPECT_TRUE(pointIs(g.pltSkin, 2, 2, 9.47, 1.22));
    EXPECT_TRUE(pointIs(g.FSpltSkin, 2, 2, 5.21, 1.22));
    EXPECT_TRUE(pointIs(g.FSpltTip, 2, 2, 103, 1.22));
    EXPECT_TRUE(pointIs(g.FSpltTotal, 2, 38, 2070, 12.2));
    EXPECT_TRUE(pointIs(g.pltAxial, 2, 1, 0.328, 0.352e-6));
    EXPECT_TRUE(pointIs(g.pltUpper, 2, 1, 0.488, 0.400e-6));
    EXPECT_TRUE(pointIs(g.pltLower, 2, 1, 0.181, 0.308e-6));
    EXPECT_TRUE(pointIs(g.pltLower, 2, 15, 3650, 0.0615));
    // combined graphs from the first diameter only
    EXPECT_TRUE(samePoints(g.pltCombineD.Curves[2], g.FSpltTotal.Curves[0]));
    EXPECT_TRUE(samePoints(g.pltCombinedSettle.Curves[1], g.pltUpper.Curves[0]));
    EXPECT_EQ(g.pltTotal.LayerCount(), 4);
}

TEST_F(LoadPlotFileTest, RockTipWithoutBoundCurvesReadsOneCurvePerBlock) {
    // a first reading fills the bound curves ...
    ASSERT_TRUE(load("plot_one_diameter.vrd", "plot_one_diameter.vrp"));
    ASSERT_FALSE(allAtOrigin(graphs().pltUpper.Curves[0]));
    // ... which a rock-tipped run (S = 0, one curve per block) does not inherit
    ASSERT_TRUE(load("plot_rock_tip.vrd", "plot_rock_tip.vrp"));
    ResultGraphs& g = graphs();
    EXPECT_EQ(fixture.document().SettlementCurveCount, 0);
    EXPECT_EQ(g.pltAxial.CurveCount(), 2);
    // L52 and L66: first and last point of the first block, L118 and L132 of the second
    EXPECT_TRUE(pointIs(g.pltAxial, 0, 1, 364, 0.0634));
    EXPECT_TRUE(pointIs(g.pltAxial, 0, 15, 435, 0.0759));
    EXPECT_TRUE(pointIs(g.pltAxial, 1, 1, 481, 0.0629));
    EXPECT_TRUE(pointIs(g.pltAxial, 1, 15, 545, 0.0713));
    // L50-L51: the last capacity row of the first block, 24 ft; L70-L71 the first of the second
    EXPECT_TRUE(pointIs(g.pltTotal, 0, 25, 465, 24));
    EXPECT_TRUE(pointIs(g.FSpltTotal, 1, 2, 5.87, 1));
    for (const TGraphPlot* graph : {&g.pltUpper, &g.pltLower})
        for (int c = 0; c < 2; ++c)
            EXPECT_TRUE(allAtOrigin(graph->Curves[c])) << graph->XCaption << " curve " << c;
    ASSERT_EQ(g.pltTip.LayerCount(), 2);
    EXPECT_EQ(g.pltTip.Layers[0].Name, " SAND ");
    EXPECT_EQ(g.pltTip.Layers[1].Name, " ROCK ");
    EXPECT_EQ(g.pltTip.Layers[1].Points[0].X, 9);
    EXPECT_EQ(g.pltTip.Layers[1].Points[0].Y, 40);
}

TEST_F(LoadPlotFileTest, ShorterLaterBlocksRepeatTheirLastRowAndEachBlockKeepsItsCurveCount) {
    // blocks "3 32 0" (tip in rock), "3 31 3" and "3 25 3" (tips in clay)
    ASSERT_TRUE(load("plot_rock_then_soil.vrd", "plot_rock_then_soil.vrp"));
    EXPECT_TRUE(fixture.messages.Shown().empty());
    ResultGraphs& g = graphs();
    EXPECT_EQ(g.pltTotal.PointCount(), 32);
    EXPECT_EQ(fixture.document().SettlementCurveCount, 3);
    // first block, L62-L63: 30 ft into the rock
    EXPECT_TRUE(pointIs(g.pltTotal, 0, 31, 442, 30));
    // second block: 31 rows, the last one repeated once
    for (const TGraphPlot* graph :
         {&g.pltSkin, &g.pltTip, &g.pltTotal, &g.FSpltSkin, &g.FSpltTip, &g.FSpltTotal}) {
        ASSERT_EQ(graph->Curves[1].Points.size(), 32u);
        EXPECT_EQ(graph->Curves[1].Points[31].X, graph->Curves[1].Points[30].X);
        EXPECT_EQ(graph->Curves[1].Points[31].Y, graph->Curves[1].Points[30].Y);
    }
    // third block: 25 rows; L232-L233 (23 ft) fills points 24 to 31
    for (int j = 24; j < 32; ++j) {
        EXPECT_TRUE(pointIs(g.pltSkin, 2, j, 191, 23));
        EXPECT_TRUE(pointIs(g.pltTotal, 2, j, 357, 23));
        EXPECT_TRUE(pointIs(g.FSpltSkin, 2, j, 95.4, 23));
        EXPECT_TRUE(pointIs(g.FSpltTip, 2, j, 55.5, 23));
        EXPECT_TRUE(pointIs(g.FSpltTotal, 2, j, 151, 23));
    }
    // L82-L83 the first row of the second block
    EXPECT_TRUE(pointIs(g.pltTip, 1, 2, 95.1, 1));
    // the rock-tipped first block brought one curve of zeros (L64-L78) and no bounds
    EXPECT_TRUE(allAtOrigin(g.pltAxial.Curves[0]));
    EXPECT_TRUE(allAtOrigin(g.pltUpper.Curves[0]));
    // the later blocks three curves each: L140, L155, L170 and L234
    EXPECT_TRUE(pointIs(g.pltAxial, 1, 1, 0.0308, 0.124e-4));
    EXPECT_TRUE(pointIs(g.pltUpper, 1, 1, 0.0462, 0.135e-4));
    EXPECT_TRUE(pointIs(g.pltLower, 1, 1, 0.0169, 0.113e-4));
    EXPECT_TRUE(pointIs(g.pltAxial, 2, 1, 0.0236, 0.111e-4));
    EXPECT_TRUE(pointIs(g.pltAxial, 2, 5, 17.7, 0.836e-2));
}

TEST_F(LoadPlotFileTest, OlderLayoutComputesTheReducedValuesFromTheFactorsOfSafety) {
    ASSERT_TRUE(
        load("plot_older_layout.vrd", "plot_older_layout.vrp", model::DocumentLayout::Older));
    ASSERT_FALSE(fixture.document().CurrentFormat);
    ResultGraphs& g = graphs();
    // L4 "1.00 5.24 67.0 72.2 24.4": FS side 2.5, base 3
    EXPECT_TRUE(pointIs(g.pltSkin, 0, 2, 5.24, 1));
    EXPECT_TRUE(pointIs(g.pltTotal, 0, 2, 72.2, 1));
    EXPECT_TRUE(pointIs(g.FSpltSkin, 0, 2, 5.24 / 2.5, 1)); // 2.096
    EXPECT_TRUE(pointIs(g.FSpltTip, 0, 2, 67.0 / 3, 1));    // 22.333
    EXPECT_TRUE(pointIs(g.FSpltTotal, 0, 2, 5.24 / 2.5 + 67.0 / 3, 1));
    // L23 "20.0 115 79.1 194 72.2"
    EXPECT_TRUE(pointIs(g.FSpltSkin, 0, 21, 46, 20)); // 115 / 2.5
    EXPECT_TRUE(pointIs(g.FSpltTotal, 0, 21, 46 + 79.1 / 3, 20));
    // the settlement rows follow the 20 shorter rows unchanged (L24: first averaged row)
    EXPECT_TRUE(pointIs(g.pltAxial, 0, 1, 0.0185, 0.113e-4));
    EXPECT_TRUE(pointIs(g.pltLower, 0, 15, 159, 1.82));
}

TEST_F(LoadPlotFileTest, OlderLayoutSkinFrictionOfTenWithFactorTwoAndAHalfGivesFour) {
    fixture.open("plot_older_layout.vrd", model::DocumentLayout::Older);
    const TemporaryFile file(
        "older.vrp", plotBlockText(1, 3, 0, {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 10, 6, 16, 0}}));
    ASSERT_TRUE(graphs().LoadPlotFile(file.path(), true));
    EXPECT_TRUE(pointIs(graphs().FSpltSkin, 0, 2, 4, 2));  // 10 / 2.5
    EXPECT_TRUE(pointIs(graphs().FSpltTip, 0, 2, 2, 2));   // 6 / 3
    EXPECT_TRUE(pointIs(graphs().FSpltTotal, 0, 2, 6, 2)); // 4 + 2
}

TEST_F(LoadPlotFileTest, UpliftShowsTheUltimateTipAsSelfWeight) {
    fixture.open("plot_one_diameter.vrd");
    fixture.document().LoadDirection = model::kUplift;
    ASSERT_TRUE(graphs().LoadPlotFile(testing::fixture("plot_one_diameter.vrp"), true));
    ResultGraphs& g = graphs();
    EXPECT_EQ(g.FSpltTip.XCaption, "Self-Weight");
    EXPECT_EQ(g.FSpltSkin.XCaption, "Side Resistance/F.S. ");
    EXPECT_EQ(g.pltCombine.displayName(1), "  Self-Weight");
    EXPECT_EQ(g.pltCombineD.displayName(1), "  Self-Weight");
    EXPECT_TRUE(samePoints(g.FSpltTip.Curves[0], g.pltTip.Curves[0]));
    // L4: the ultimate 67.0, not the file's reduced 22.3
    EXPECT_TRUE(pointIs(g.FSpltTip, 0, 2, 67.0, 1));
}

TEST_F(LoadPlotFileTest, LastTipResistanceBelowOneTenThousandthBecomesOneHundredThousandth) {
    fixture.open("plot_one_diameter.vrd");
    const struct {
        double lastTip;
        double shown;
    } cases[] = {{0, 0.00001}, {0.00005, 0.00001}, {-3, 0.00001}, {0.0002, 0.0002}};
    for (const auto& c : cases) {
        const TemporaryFile file("tip.vrp", plotBlockText(1, 3, 0,
                                                          {{0, 0, 0, 0, 0, 0, 0},
                                                           {1, 0, 0, 0, 0, 0, 0},
                                                           {2, 5, c.lastTip, 5, 2, c.lastTip, 2}}));
        ASSERT_TRUE(graphs().LoadPlotFile(file.path(), true));
        EXPECT_TRUE(pointIs(graphs().pltTip, 0, 2, c.shown, 2)) << c.lastTip;
        // only the ultimate tip curve
        EXPECT_TRUE(pointIs(graphs().FSpltTip, 0, 2, c.lastTip, 2)) << c.lastTip;
    }
}

TEST_F(LoadPlotFileTest, LaterBlockWithMoreRowsKeepsThemAll) {
    fixture.open("plot_one_diameter.vrd");
    const PlotRow zero = {0, 0, 0, 0, 0, 0, 0};
    const std::string text =
        plotBlockText(2, 3, 0, {zero, {1, 0, 0, 0, 0, 0, 0}, {2, 4, 1, 5, 2, 1, 3}}) +
        plotBlockText(2, 4, 0,
                      {zero, {1, 0, 0, 0, 0, 0, 0}, {2, 6, 2, 8, 3, 2, 5}, {3, 9, 2, 11, 4, 2, 6}});
    const TemporaryFile file("longer.vrp", text);
    ASSERT_TRUE(graphs().LoadPlotFile(file.path(), true));
    ResultGraphs& g = graphs();
    EXPECT_EQ(g.pltTotal.Curves[0].Points.size(), 3u);
    ASSERT_EQ(g.pltTotal.Curves[1].Points.size(), 4u);
    EXPECT_TRUE(pointIs(g.pltTotal, 1, 3, 11, 3));
    EXPECT_TRUE(pointIs(g.FSpltTotal, 1, 3, 6, 3));
    // the settlement rows of the second block are read from their own place
    EXPECT_TRUE(pointIs(g.pltAxial, 1, 15, 15, 0.15));
}

TEST_F(LoadPlotFileTest, TruncatedFileReportsOnlyWhenAskedAndKeepsWhatWasRead) {
    fixture.open("plot_three_diameters_si.vrd");
    // the three-diameter file cut after L200, in the middle of the second block
    EXPECT_FALSE(graphs().LoadPlotFile(testing::fixture("plot_truncated.vrp"), false));
    EXPECT_TRUE(fixture.messages.Shown().empty());
    EXPECT_FALSE(graphs().LoadPlotFile(testing::fixture("plot_truncated.vrp"), true));
    ASSERT_EQ(fixture.messages.Shown().size(), 1u);
    EXPECT_EQ(fixture.messages.Shown()[0].message,
              "An error occurred in running the main program.");
    EXPECT_EQ(fixture.messages.Shown()[0].kind, platform::ShownMessage::Kind::Information);
    // the first block was read whole (L76-L77, L122)
    EXPECT_TRUE(pointIs(graphs().FSpltTotal, 0, 38, 1410, 12.2));
    EXPECT_TRUE(pointIs(graphs().pltLower, 0, 15, 2410, 0.0465));
}

TEST_F(LoadPlotFileTest, UnreadableFilesReturnFalseWithTheMessage) {
    fixture.open("plot_one_diameter.vrd");
    const PlotRow zero = {0, 0, 0, 0, 0, 0, 0};
    const std::string good = plotBlockText(1, 2, 0, {zero, zero});
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty file", ""},
        {"a word for the diameter count", "one 2 0\r\n"},
        {"a real for the row count", " 1 2.5 0\r\n" + good.substr(good.find('\n') + 1)},
        {"a word among the values", " 1 2 0\r\n 0 0 0 0 0 x 0\r\n"},
        {"a value beyond any real", " 1 2 0\r\n 0 0 0 0 0 1E999 0\r\n"},
        // counts no file could hold are found before the graphs are sized for them
        {"two thousand million diameters", " 2000000000 2 0\r\n 0 0 0 0 0 0 0\r\n"},
        {"two thousand million rows", " 1 2000000000 0\r\n 0 0 0 0 0 0 0\r\n"},
        {"settlement rows missing", good.substr(0, good.size() - 20)},
    };
    for (const auto& c : cases) {
        fixture.messages.Clear();
        const TemporaryFile file("bad.vrp", c.text);
        EXPECT_FALSE(graphs().LoadPlotFile(file.path(), true)) << c.what;
        ASSERT_EQ(fixture.messages.Shown().size(), 1u) << c.what;
        EXPECT_EQ(fixture.messages.Shown()[0].message, kPlotFileErrorMessage) << c.what;
    }
    fixture.messages.Clear();
    EXPECT_FALSE(graphs().LoadPlotFile(testing::fixture("plot_absent.vrp"), true));
    EXPECT_EQ(fixture.messages.Shown().size(), 1u);
}

TEST_F(LoadPlotFileTest, NoDiameterLeavesEveryCurveEmpty) {
    fixture.open("plot_one_diameter.vrd");
    for (const char* header : {" 0 2 3\r\n", " -4 -7 0\r\n"}) {
        const TemporaryFile file("none.vrp", header);
        ASSERT_TRUE(graphs().LoadPlotFile(file.path(), true)) << header;
        EXPECT_EQ(graphs().pltSkin.CurveCount(), 0);
        EXPECT_EQ(graphs().pltAxial.CurveCount(), 0);
        EXPECT_EQ(graphs().pltCombine.CurveCount(), 3);
        EXPECT_EQ(graphs().pltCombine.PointCount(), 0);
        EXPECT_EQ(graphs().pltTotal.LayerCount(), 0);
    }
}

} // namespace
} // namespace vorlan::app
