// The graph window's rules without a window: zoom arithmetic, the pointer readout, the legend
// list's size and place, the choices of the Legend and Active Curves dialogs, and the page
// setup's options, margins and printed drawing area.
#include "CurveDialogRules.h"
#include "GraphWindowRules.h"
#include "PageSetupRules.h"

#include <gtest/gtest.h>

using namespace vorlan::toolkit;

namespace {

// Each case drags a box from `from` to `to` on the 0..100 axis. The expected range is at least 5
// wide, which is a twentieth of 100, and is centred on the box's centre. It is then shifted to
// stay inside the full range. For "at the start", the centre is 0.5, so 0.5 ± 2.5 gives -2..3,
// shifted up by 2 to 0..5. For "at the end", 99.5 ± 2.5 gives 97..102, shifted down by 2 to
// 95..100.
TEST(GraphWindowRulesTest, ZoomingInNeverGoesBelowATwentiethOfTheFullSpan) {
    const AxisRange full{0, 100};
    struct Case {
        const char* what;
        Extended from, to;
        AxisRange expected;
    };
    const Case cases[] = {
        // A box of 1/100 of the span becomes 1/20 (5) centred on the box's centre 10.5.
        {"a hundredth", 10, 11, {8, 13}},
        {"drawn right to left", 11, 10, {8, 13}},
        {"at the start: shifted up", 0, 1, {0, 5}},
        {"at the end: shifted down", 99, 100, {95, 100}},
        {"wider than a twentieth: as drawn", 20, 60, {20, 60}},
    };
    for (const Case& c : cases) {
        // Labels any failing expectation with the case's name, since the loop otherwise gives no
        // hint which case failed.
        SCOPED_TRACE(c.what);
        const AxisRange range = ZoomInRange(full, c.from, c.to);
        // Compared with a tolerance because the Extended results are converted to double and the
        // centring arithmetic need not come out exact.
        EXPECT_NEAR(static_cast<double>(range.min), static_cast<double>(c.expected.min), 1e-12);
        EXPECT_NEAR(static_cast<double>(range.max), static_cast<double>(c.expected.max), 1e-12);
    }
}

TEST(GraphWindowRulesTest, EachRightClickDoublesTheSpanUpToTheFullRange) {
    const AxisRange full{0, 100};
    // Zoomed in by 4 around the centre: 37.5 .. 62.5; two clicks at the centre restore it all.
    AxisRange range = ZoomOutRange(full, {37.5, 62.5}, 50);
    EXPECT_DOUBLE_EQ(static_cast<double>(range.min), 25);
    EXPECT_DOUBLE_EQ(static_cast<double>(range.max), 75);
    // From 25..75 the doubled span of 100 around 50 equals the full range, so a further click
    // could not widen it.
    range = ZoomOutRange(full, range, 50);
    EXPECT_DOUBLE_EQ(static_cast<double>(range.min), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(range.max), 100);
    // Near an end the doubled range is kept inside: half-width 10 around 90, clamped to 90.
    range = ZoomOutRange(full, {45, 55}, 97);
    // The doubled span of 20 is kept whole by ending it at the full range's maximum of 100, so it
    // starts at 80.
    EXPECT_DOUBLE_EQ(static_cast<double>(range.min), 80);
    EXPECT_DOUBLE_EQ(static_cast<double>(range.max), 100);
}

TEST(GraphWindowRulesTest, PointerReadoutAndClamping) {
    // The expected strings show X rounded to three decimals and Y in exponent form, both for a
    // small Y (1E-06) and a large one (2.5E05).
    EXPECT_EQ(PointerReadout(12.34567L, 0.000001L), "X: 12.346 Y: 1E-06");
    EXPECT_EQ(PointerReadout(-3, 250000), "X: -3 Y: 2.5E05");
    const vorlan::platform::Rect plot{50, 40, 450, 340};
    // Only the coordinate outside the plot is clamped: x 10 rises to the left edge 50, and y 100
    // is already inside and stays.
    EXPECT_EQ(ClampToPlot({10, 100}, plot), (vorlan::platform::Point{50, 100}));
    EXPECT_EQ(ClampToPlot({500, 500}, plot), (vorlan::platform::Point{450, 340}));
    // The bottom edge 340 counts as inside, and one pixel left of the left edge does not.
    EXPECT_TRUE(InsidePlot({50, 340}, plot));
    EXPECT_FALSE(InsidePlot({49, 100}, plot));
}

TEST(GraphWindowRulesTest, LegendListSizeHitsAndPlace) {
    // 3 entries of 16 pixels: 51 high; the widest "name *" 80 wide plus 96 div 4.
    const LegendListSize size = LegendSize(3, 16, 80, 96);
    // Three 16-pixel entries make 48, and the expected height is 3 more, 51. The width is 80 plus
    // 96 div 4 = 24, giving 104.
    EXPECT_EQ(size.height, 51);
    EXPECT_EQ(size.width, 104);
    // With no entries and no text width, only the 24-pixel allowance from 96 div 4 remains.
    EXPECT_EQ(LegendSize(0, 16, 0, 96).width, 24);
    EXPECT_EQ(LegendFontPoints(20, 11), 22);
    EXPECT_EQ(LegendItemHeight(22), 33);
    // Each entry owns 16 rows. Row 47 is in entry 47 div 16 = 2. Row 48 would be entry 3, beyond
    // the 3 entries, so the result is -1.
    EXPECT_EQ(LegendEntryAt(0, 16, 3), 0);
    EXPECT_EQ(LegendEntryAt(47, 16, 3), 2);
    EXPECT_EQ(LegendEntryAt(48, 16, 3), -1);
    // The box sits in the plot's bottom-right corner: 450 - 104 = 346 and 340 - 51 = 289.
    EXPECT_EQ(LegendCornerPosition({50, 40, 450, 340}, 104, 51),
              (vorlan::platform::Point{346, 289}));
    // x 600 would push the 104-wide box past 640, so it moves to 640 - 104 = 536. y -5 is raised
    // to 0.
    EXPECT_EQ(KeepInsideClient({600, -5}, 104, 51, 640, 480), (vorlan::platform::Point{536, 0}));
    // When the client area (50 x 30) is smaller than the box, the expected position is the
    // top-left corner.
    EXPECT_EQ(KeepInsideClient({10, 10}, 104, 51, 50, 30), (vorlan::platform::Point{0, 0}));
    // A true flag appends " *" to the name, which is the "name *" width the legend size allows
    // for.
    EXPECT_EQ(LegendEntryText("Dia=3 ft", true), "Dia=3 ft *");
    EXPECT_EQ(LegendEntryText("Dia=3 ft", false), "Dia=3 ft");
}

// Returns a function-local static graph, so every caller gets the same object. Each call resets it
// to 5 curves, all active, before returning.
TGraphPlot& fiveCurves() {
    static TGraphPlot graph;
    graph.SetCurveCount(5);
    for (int i = 0; i < 5; ++i)
        graph.Curves[i].Active = true;
    return graph;
}

TEST(GraphWindowRulesTest, ActiveCurvesChoiceChangesTheGraphOnlyWhenApplied) {
    TGraphPlot& graph = fiveCurves();
    ActiveCurvesChoice choice(graph);
    EXPECT_EQ(choice.lineText(0), " yes :    Curve #1");
    choice.toggle(1);
    EXPECT_EQ(choice.lineText(1), " no  :    Curve #2");
    // The choice keeps its own copy of the flags: toggling it leaves the graph's curve 1 active
    // until applyTo.
    EXPECT_TRUE(graph.Curves[1].Active);
    // One line selected: the current line toggles; several: each selected line.
    choice.toggleSelected({3}, 3);
    EXPECT_FALSE(choice.isActive(3));
    // Several selected lines toggle each one: 0 goes true→false, 3 goes false→true, and 4 goes
    // true→false.
    choice.toggleSelected({0, 3, 4}, 4);
    EXPECT_FALSE(choice.isActive(0));
    EXPECT_TRUE(choice.isActive(3));
    EXPECT_FALSE(choice.isActive(4));
    // setAll(true) overrides the earlier toggles, so after toggling 1 only curve 1 is inactive
    // when the choice is applied.
    choice.setAll(true);
    choice.toggle(1);
    choice.applyTo(graph);
    EXPECT_FALSE(graph.Curves[1].Active);
    EXPECT_TRUE(graph.Curves[4].Active);
}

TEST(GraphWindowRulesTest, LegendNamesRefuseAnEmptyName) {
    TGraphPlot graph;
    graph.SetCurveCount(2);
    graph.Curves[1].Name = "Dia=4 ft";
    LegendNamesEditing editing(graph);
    EXPECT_EQ(editing.select(1), "Dia=4 ft");
    // An empty name is refused with false, and the stored name stays as it was.
    EXPECT_FALSE(editing.store(""));
    EXPECT_EQ(editing.name(1), "Dia=4 ft");
    EXPECT_TRUE(editing.store("Shaft B"));
    // store only changes the editing copy; the graph's name changes only when applyTo runs.
    EXPECT_EQ(graph.Curves[1].Name, "Dia=4 ft") << "only applied on OK";
    editing.applyTo(graph);
    // Curve 0 was never named, yet after applyTo it reads "Curve #1".
    EXPECT_EQ(graph.Curves[0].Name, "Curve #1");
    EXPECT_EQ(graph.Curves[1].Name, "Shaft B");
}

TEST(PageSetupRulesTest, MarginsNeverPassTheirLeastMargins) {
    TPageSetupDialog page;
    page.SetMarginLeft(500);
    page.SetMinMarginLeft(500);
    // The least margin is 500, so setting 200 is refused and the margin stays 500.
    page.SetMarginLeft(200);
    EXPECT_EQ(page.MarginLeft(), 500);
    // A least margin of 800 would exceed the current margin of 500, so it is refused and the least
    // margin keeps 500.
    page.SetMinMarginLeft(800);
    EXPECT_EQ(page.MinMarginLeft(), 500);
    page.SetMinMarginTop(300);
    EXPECT_EQ(page.MinMarginTop(), 0) << "least margin above a margin of 0";
}

TEST(PageSetupRulesTest, AnAddedOptionDropsItsOpposite) {
    TPageSetupDialog page;
    EXPECT_TRUE(page.Options().has(TPageSetupFlag::poHundredthsOfMillimeters));
    // The test pins the default options to system flags 0x8.
    EXPECT_EQ(page.SystemFlags(), 0x8u);
    // Both units are listed: thousandths of inches is kept and hundredths of millimetres is
    // dropped.
    page.SetOptions({TPageSetupFlag::poDefaultMinMargins, TPageSetupFlag::poHundredthsOfMillimeters,
                     TPageSetupFlag::poThousandthsOfInches});
    EXPECT_FALSE(page.Options().has(TPageSetupFlag::poHundredthsOfMillimeters));
    EXPECT_TRUE(page.Options().has(TPageSetupFlag::poThousandthsOfInches));
    // Of the two minimum-margin options, poMinMargins is kept and poDefaultMinMargins dropped,
    // even though it comes later in the list.
    page.SetOptions({TPageSetupFlag::poMinMargins, TPageSetupFlag::poDefaultMinMargins,
                     TPageSetupFlag::poThousandthsOfInches});
    EXPECT_FALSE(page.Options().has(TPageSetupFlag::poDefaultMinMargins));
    EXPECT_EQ(page.SystemFlags(), 0x1u | 0x4u);
    SetGraphWindowPageDefaults(page);
    // In thousandths of inches, the defaults' margins of 1000 are one inch each.
    EXPECT_EQ(page.MarginLeft(), 1000);
    EXPECT_EQ(page.MarginBottom(), 1000);
    EXPECT_TRUE(page.Options().has(TPageSetupFlag::poDefaultMinMargins));
    EXPECT_TRUE(page.Options().has(TPageSetupFlag::poThousandthsOfInches));
}

TEST(PageSetupRulesTest, PrintedDrawingAreaWithinTheMargins) {
    TPageSetupDialog page;
    SetGraphWindowPageDefaults(page);
    // 600 pixels per inch, unprintable edges of 100 pixels, printable 8.5 x 11 in less the
    // edges: 4900 x 6400. Margins of an inch are 600 pixels: the area starts 500 pixels in.
    PrinterPage printer{600, 600, 100, 100, 4900, 6400};
    // Coordinates start at the unprintable edge. The left margin of 600 pixels less the 100-pixel
    // edge gives 500. The right edge is the full width 4900 + 100 less the 600-pixel margin,
    // giving 4400; the bottom is 6400 + 100 - 600 = 6400.
    EXPECT_EQ(PrintDrawingArea(page, printer),
              (vorlan::platform::Rect{500, 500, 4900 + 100 - 600, 6400 + 100 - 600}));
    // A margin under the unprintable edge prints at the edge.
    page.SetMarginLeft(100); // 60 pixels
    page.SetMarginTop(0);
    // 60 pixels lies inside the 100-pixel unprintable edge, so the area starts at the printable
    // edge, 0.
    EXPECT_EQ(PrintDrawingArea(page, printer).left, 0);
    EXPECT_EQ(PrintDrawingArea(page, printer).top, 0);
    // 300 by 150 pixels per inch: each direction by its own resolution.
    page.SetMarginLeft(1500);
    // 1500 thousandths is 1.5 in, and 1.5 × 300 gives 450.
    EXPECT_EQ(PrintDrawingArea(page, {300, 150, 0, 0, 2400, 1500}).left, 450);
    // The bottom margin is still the default inch, which is 150 pixels at 150 per inch vertically,
    // so 1500 - 150 = 1350.
    EXPECT_EQ(PrintDrawingArea(page, {300, 150, 0, 0, 2400, 1500}).bottom, 1350);
}

} // namespace

TEST(GraphWindowRulesTest, WindowCaptionIsTheGraphsNameOrWhatItsAxesShow) {
    vorlan::toolkit::TGraphPlot graph;
    graph.XCaption = "Axial Load ";
    graph.YCaption = "Settlement";
    // The X caption's trailing space and "vs " join the two axis captions.
    EXPECT_EQ(GraphWindowCaption(graph), "Axial Load vs Settlement");
    graph.Caption = "Axial Load vs Settlement (upper bound)";
    EXPECT_EQ(GraphWindowCaption(graph), "Axial Load vs Settlement (upper bound)");
    // A caption of blanks counts as none, and with no X caption only the Y caption remains.
    graph.Caption = "  ";
    graph.XCaption.clear();
    EXPECT_EQ(GraphWindowCaption(graph), "Settlement");
    graph.YCaption.clear();
    // With no caption of any kind the window falls back to "Graph".
    EXPECT_EQ(GraphWindowCaption(graph), "Graph");
}
