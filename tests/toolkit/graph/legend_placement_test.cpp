// The corner a legend box takes in the plot: the bottom-right one unless the curves run
// through it and another corner is freer.
#include "LegendPlacement.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vorlan::toolkit;
using vorlan::platform::Rect;

namespace {

struct Segment {
    Extended x1, y1, x2, y2;
    bool visible = true;
};

// Curves of two points each over ranges 0..100 on both axes.
void fillGraph(TGraphPlot& graph, const std::vector<Segment>& segments, bool xOnTop) {
    graph.XOnTop = xOnTop;
    graph.SetCurveCount(static_cast<int>(segments.size()));
    graph.SetPointCount(2);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        TLine& curve = graph.Curves[static_cast<int>(i)];
        curve.Points[0] = {segments[i].x1, segments[i].y1};
        curve.Points[1] = {segments[i].x2, segments[i].y2};
        curve.Visible = segments[i].visible;
    }
}

TEST(LegendPlacement, TheBoxTakesTheFreestCornerBottomRightFirst) {
    // plot 400 x 300 pixels, box 80 x 50: the corners are
    // bottom-right {320, 250, 400, 300}, bottom-left {0, 250, 80, 300},
    // top-right {320, 0, 400, 50} and top-left {0, 0, 80, 50}
    const Rect plot{0, 0, 400, 300};
    const DataRanges ranges{{0, 100}, {0, 100}};
    const struct {
        const char* what;
        std::vector<Segment> curves;
        bool xOnTop;
        Rect expected;
    } cases[] = {
        // depth downwards: (0, 0) is the top-left pixel, (100, 100) the bottom-right one
        {"a capacity curve ending bottom-right", {{0, 0, 100, 100}}, true, {0, 250, 80, 300}},
        {"y upwards: the same curve leaves bottom-right free",
         {{0, 0, 100, 100}},
         false,
         {320, 250, 400, 300}},
        {"a hidden curve crosses nothing", {{0, 0, 100, 100, false}}, true, {320, 250, 400, 300}},
        // both diagonals: bottom-right is crossed as little as top-right, and comes first
        {"both diagonals", {{0, 0, 100, 100}, {0, 100, 100, 0}}, true, {320, 250, 400, 300}},
        // one diagonal, and a curve along the bottom edge: the top-right corner is freest
        {"the bottom crossed too", {{0, 0, 100, 100}, {0, 99, 100, 99}}, true, {320, 0, 400, 50}},
    };
    for (const auto& c : cases) {
        TGraphPlot graph;
        fillGraph(graph, c.curves, c.xOnTop);
        const Rect box = FreestLegendCorner(graph, plot, ranges, 80, 50);
        EXPECT_EQ(box.left, c.expected.left) << c.what;
        EXPECT_EQ(box.top, c.expected.top) << c.what;
        EXPECT_EQ(box.right, c.expected.right) << c.what;
        EXPECT_EQ(box.bottom, c.expected.bottom) << c.what;
    }
}

} // namespace
