#include "PlotLayout.h"
#include "PlotMapping.h"

#include <gtest/gtest.h>

using namespace vorlan::toolkit;
using vorlan::platform::Rect;

namespace {

// An 800 x 600 window at 96 pixels per inch, 14-pixel font at SizeFont 10: u = 14.
// L = 0 + 2u + 96 div 8 + u div 8 = 28 + 12 + 1 = 41; R = 800 - 96 div 4 - u div 2 = 769.
// XOnTop: T = 28 + 12 + 1 = 41; B = 600 - 24 - 7 = 569.
const Rect kWindow{0, 0, 800, 600};
constexpr int kPpi = 96;
constexpr int kU = 14;

} // namespace

TEST(PlotLayout, FontUnitScalesTheCanvasFont) {
    EXPECT_EQ(fontUnit(14, 10), 14);
    EXPECT_EQ(fontUnit(-14, 15), 21);
    EXPECT_EQ(fontUnit(11, 15), 16); // 16.5 truncated
}

TEST(PlotLayout, ScreenRectangleWithAxisOnTopOrBelow) {
    TGraphPlot graph;
    EXPECT_EQ(screenPlotLayout(graph, kWindow, kPpi, kPpi, kU).plot, (Rect{41, 41, 769, 569}));
    EXPECT_FALSE(screenPlotLayout(graph, kWindow, kPpi, kPpi, kU).layerStrip);

    graph.XOnTop = false; // T = u div 2 + 96 div 4 = 31; B = 600 - 2u - 12 - 1 = 559
    EXPECT_EQ(screenPlotLayout(graph, kWindow, kPpi, kPpi, kU).plot, (Rect{41, 31, 769, 559}));
}

TEST(PlotLayout, TitleMakesRoomAboveOrBelow) {
    TGraphPlot graph;
    graph.Title = "Pier 4";
    graph.TitleOnTop = true; // T moves down by u div 8 + u = 15
    EXPECT_EQ(screenPlotLayout(graph, kWindow, kPpi, kPpi, kU).plot.top, 56);
    graph.TitleOnTop = false; // B moves up by u
    EXPECT_EQ(screenPlotLayout(graph, kWindow, kPpi, kPpi, kU).plot.bottom, 555);
}

TEST(PlotLayout, LayerStripTakesAnInchOnScreenAndHalfAnInchInPictures) {
    TGraphPlot graph;
    graph.ShowLayers = true;
    // Screen: R = 769 - 96 = 673; strip from 673 + 96 div 5 = 692 to 769.
    const PlotLayout screen = screenPlotLayout(graph, kWindow, kPpi, kPpi, kU);
    EXPECT_EQ(screen.plot.right, 673);
    ASSERT_TRUE(screen.layerStrip);
    EXPECT_EQ(*screen.layerStrip, (Rect{692, 41, 769, 569}));
    // Picture: R = 769 - 48 = 721; strip from 740.
    const PlotLayout picture = bitmapPlotLayout(graph, kWindow, kPpi, kPpi, kU);
    EXPECT_EQ(picture.plot.right, 721);
    EXPECT_EQ(*picture.layerStrip, (Rect{740, 41, 769, 569}));
    // A 100-pixel name needs 19 + 100 + 4 = 123 pixels: R = 646, strip from 665.
    const PlotLayout widened = bitmapPlotLayout(graph, kWindow, kPpi, kPpi, kU, 100);
    EXPECT_EQ(widened.plot.right, 646);
    EXPECT_EQ(*widened.layerStrip, (Rect{665, 41, 769, 569}));
    // A short name never narrows the strip.
    EXPECT_EQ(bitmapPlotLayout(graph, kWindow, kPpi, kPpi, kU, 10).plot.right, 721);
}

TEST(PlotLayout, PrintedPageReachesTheMargins) {
    TGraphPlot graph;
    graph.Title = "Pier 4";
    graph.TitleOnTop = true;
    graph.ShowLayers = true;
    // 600 pixels per inch, u = 50: L = 500 + 100 + 75 + 6 = 681; T the same, then + 600 div 4.
    // R and B keep 2u = 100 pixels for half of the last tick labels: 4500 and 6000; the strip
    // then takes an inch off R.
    const PlotLayout page = printPlotLayout(graph, Rect{500, 500, 4600, 6100}, 600, 600, 50);
    EXPECT_EQ(page.plot, (Rect{681, 831, 3900, 6000}));
    EXPECT_EQ(*page.layerStrip, (Rect{4020, 831, 4500, 6000}));
    graph.XOnTop = false;
    graph.TitleOnTop = false; // T = 500 + 100; B = 6100 - 181 - 600 div 2
    EXPECT_EQ(printPlotLayout(graph, Rect{500, 500, 4600, 6100}, 600, 600, 50).plot,
              (Rect{681, 600, 3900, 5619}));
}

TEST(PlotMapping, ValuesToPixelsAndBack) {
    const Rect plot{41, 41, 769, 569}; // 728 x 528 pixels
    const DataRanges ranges{{0, 90}, {0, 60}};
    const PlotMapping depthDown(plot, ranges, true);
    // x = 41 + round(45 / 90 x 728) = 405; f = round(15 / 60 x 528) = 132.
    EXPECT_EQ(depthDown.toPixel({45, 15}), (vorlan::platform::Point{405, 173}));
    EXPECT_EQ(depthDown.toPixel({0, 0}), (vorlan::platform::Point{41, 41}));
    EXPECT_EQ(depthDown.toPixel({90, 60}), (vorlan::platform::Point{769, 569}));
    const PlotMapping upwards(plot, ranges, false);
    EXPECT_EQ(upwards.toPixel({45, 15}), (vorlan::platform::Point{405, 437}));

    const TFloatPoint back = depthDown.toData(405, 173);
    EXPECT_NEAR(static_cast<double>(back.X), 45, 1e-12);
    EXPECT_NEAR(static_cast<double>(back.Y), 15, 1e-12);
    const TFloatPoint backUp = upwards.toData(405, 437);
    EXPECT_NEAR(static_cast<double>(backUp.Y), 15, 1e-12);
    const TFloatPoint outside = depthDown.toData(30, 100); // left of the plot
    EXPECT_EQ(outside.X, 0);
    EXPECT_EQ(outside.Y, 0);
}

TEST(PlotMapping, FarValuesStayWithinPixelRange) {
    const PlotMapping mapping({0, 0, 100, 100}, DataRanges{{0, 1}, {0, 1}}, true);
    const int x = mapping.pixelX(1e30L);
    EXPECT_GT(x, 100);
    EXPECT_LE(x, 10'000'100);
    EXPECT_EQ(mapping.pixelX(std::numeric_limits<long double>::quiet_NaN()), 0);
}
