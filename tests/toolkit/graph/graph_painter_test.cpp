#include "GraphPainter.h"
#include "GraphPalette.h"
#include "LayerFill.h"
#include "PageSetupRules.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

using namespace vorlan::toolkit;
using vorlan::platform::BrushStyle;
using vorlan::platform::CanvasCall;
using vorlan::platform::CanvasCallKind;
using vorlan::platform::Color;
using vorlan::platform::HatchStyle;
using vorlan::platform::PenStyle;
using vorlan::platform::Point;
using vorlan::platform::RecordingCanvas;
using vorlan::platform::Rect;

namespace {

// An 800 x 600 window at 96 pixels per inch with the window's 14-pixel font: u = 14 and the
// plot rectangle is (41, 41, 769, 569), 728 x 528 pixels (see the layout tests).
const Rect kArea{0, 0, 800, 600};
const Rect kPlot{41, 41, 769, 569};

GraphDrawingState stateFor(const TGraphPlot& graph, RecordingCanvas& canvas, bool picture = false,
                           bool bitmap = false) {
    GraphDrawingState state;
    state.area = kArea;
    state.pixelsPerInchX = canvas.pixelsPerInchX();
    state.pixelsPerInchY = canvas.pixelsPerInchY();
    state.layout = screenPlotLayout(graph, kArea, 96, 96, canvasFontUnit(canvas, graph));
    state.ranges = *computeDataRanges(graph);
    state.pictureMode = picture;
    state.bitmapMode = bitmap;
    return state;
}

void paint(RecordingCanvas& canvas, const TGraphPlot& graph, bool picture = false,
           bool bitmap = false) {
    paintGraph(canvas, graph, stateFor(graph, canvas, picture, bitmap), buildLegendEntries(graph));
}

// Curves of 16 points from (0, 0) to (150, 60): ranges 0..150 and 0..60.
void diagonalCurves(TGraphPlot& graph, int count) {
    graph.SetCurveCount(count);
    graph.SetPointCount(16);
    for (int c = 0; c < count; ++c)
        for (int j = 0; j < 16; ++j)
            graph.Curves[c].Points[j] = {j * 10.0L, j * 4.0L};
}

std::vector<CanvasCall> clippedTo(const RecordingCanvas& canvas, CanvasCallKind kind,
                                  const Rect& clip) {
    std::vector<CanvasCall> calls;
    for (const CanvasCall& call : canvas.callsOfKind(kind))
        if (call.clip && *call.clip == clip) calls.push_back(call);
    return calls;
}

const CanvasCall* findText(const RecordingCanvas& canvas, const std::string& text, int angle = 0) {
    for (const CanvasCall& call : canvas.calls())
        if (call.kind == CanvasCallKind::TextOut && call.text == text && call.font.angle == angle)
            return &call;
    return nullptr;
}

} // namespace

TEST(GraphPainter, MarkersAtTheFirstPointAndEveryMultiple) {
    const struct {
        int markers;
        std::vector<Point> centres;
    } cases[] = {
        // point j maps to x = 41 + round(j x 10 / 150 x 728), y = 41 + round(j x 4 / 60 x 528)
        {5, {{41, 41}, {284, 217}, {526, 393}, {769, 569}}},
        {0, {}},
        {20, {{41, 41}}},
    };
    for (const auto& c : cases) {
        TGraphPlot graph;
        diagonalCurves(graph, 1);
        graph.Markers = c.markers;
        RecordingCanvas canvas(96, 96);
        paint(canvas, graph);
        const auto markers = clippedTo(canvas, CanvasCallKind::Polygon, kPlot);
        ASSERT_EQ(markers.size(), c.centres.size()) << "Markers " << c.markers;
        for (std::size_t i = 0; i < markers.size(); ++i) {
            // Curve 0 has the triangle on a vertex: first vertex 1/32 inch (3 px) below the point.
            ASSERT_EQ(markers[i].points.size(), 4u);
            EXPECT_EQ(markers[i].points[0], (Point{c.centres[i].x, c.centres[i].y + 3}));
        }
    }
    TGraphPlot every;
    diagonalCurves(every, 1);
    RecordingCanvas canvas(96, 96);
    paint(canvas, every);
    EXPECT_EQ(clippedTo(canvas, CanvasCallKind::Polygon, kPlot).size(), 16u);
    EXPECT_EQ(clippedTo(canvas, CanvasCallKind::LineTo, kPlot).size(), 15u);
}

TEST(GraphPainter, MarkerShapesByCurveIndex) {
    TGraphPlot graph;
    diagonalCurves(graph, 4);
    graph.Markers = 100; // first point only
    RecordingCanvas canvas(96, 96);
    paint(canvas, graph);
    const auto markers = clippedTo(canvas, CanvasCallKind::Polygon, kPlot);
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_EQ(markers[0].points.size(), 4u); // triangle, closed
    EXPECT_EQ(markers[1].points.size(), 5u); // square, closed
    EXPECT_EQ(markers[2].points.size(), 4u); // shape 2: three corners, vertex on top, closed
    EXPECT_EQ(markers[2].points[0], (Point{41, 38}));
    EXPECT_EQ(markers[3].points.size(), 5u); // shape 3: four corners, closed
    // The square stands on its side: corners at +-round(sin 45 x 3) = +-2.
    EXPECT_EQ(markers[1].points[0], (Point{43, 39}));
}

TEST(GraphPainter, MeasuredPointsAreMarkersOnlyWithTheirOwnShapeInPlotAndLegend) {
    TGraphPlot graph;
    diagonalCurves(graph, 2);
    graph.Markers = 100; // the computed curves: a marker at the first point only
    TLine& measured = graph.Curves[1];
    measured.PointsOnly = true;
    measured.MarkerShape = 7; // an octagon: eight corners, closed
    measured.Name = "Measured";
    measured.Points.resize(4);
    RecordingCanvas canvas(96, 96);
    paint(canvas, graph, true);
    // Curve 0: 15 line segments and one triangle; the measured points: four octagons in the
    // second colour and no line.
    const auto lines = clippedTo(canvas, CanvasCallKind::LineTo, kPlot);
    EXPECT_EQ(lines.size(), 15u);
    for (const CanvasCall& line : lines)
        EXPECT_EQ(line.pen.color, paletteColor(0));
    const auto markers = clippedTo(canvas, CanvasCallKind::Polygon, kPlot);
    ASSERT_EQ(markers.size(), 5u);
    EXPECT_EQ(markers[0].points.size(), 4u);
    for (std::size_t i = 1; i < markers.size(); ++i) {
        EXPECT_EQ(markers[i].points.size(), 9u);
        EXPECT_EQ(markers[i].brush.color, paletteColor(1));
    }
    // The legend box shows the octagon beside "Measured".
    const auto all = clippedTo(canvas, CanvasCallKind::Polygon, kArea);
    ASSERT_EQ(all.size(), 2u); // the two legend markers, outside the curve clip
    EXPECT_EQ(all[1].points.size(), 9u);
    EXPECT_NE(findText(canvas, "Measured"), nullptr);
}

TEST(GraphPainter, HiddenCurveKeepsItsColourSlotInactiveOneDoesNot) {
    auto lineColours = [](const TGraphPlot& graph) {
        RecordingCanvas canvas(96, 96);
        paint(canvas, graph);
        std::vector<Color> colours;
        for (const CanvasCall& call : clippedTo(canvas, CanvasCallKind::LineTo, kPlot))
            if (colours.empty() || !(colours.back() == call.pen.color))
                colours.push_back(call.pen.color);
        return colours;
    };
    TGraphPlot graph;
    diagonalCurves(graph, 3);
    graph.Curves[1].Visible = false;
    EXPECT_EQ(lineColours(graph),
              (std::vector<Color>{paletteColor(0), paletteColor(2)})); // black, red
    graph.Curves[1].Visible = true;
    graph.Curves[1].Active = false;
    EXPECT_EQ(lineColours(graph),
              (std::vector<Color>{paletteColor(0), paletteColor(1)})); // black, blue
    EXPECT_EQ(paletteColor(2), (Color{255, 0, 0}));
    EXPECT_EQ(paletteColor(18), (Color{0, 0, 255}));
}

TEST(GraphPainter, OnePointFirstCurveSuppressesAllCurves) {
    TGraphPlot graph;
    diagonalCurves(graph, 2);
    graph.Curves[0].Points.resize(1);
    RecordingCanvas canvas(96, 96);
    paint(canvas, graph);
    EXPECT_TRUE(clippedTo(canvas, CanvasCallKind::LineTo, kPlot).empty());
    EXPECT_TRUE(clippedTo(canvas, CanvasCallKind::Polygon, kPlot).empty());
}

TEST(GraphPainter, AreaUnderAnInchShowsOnlyItsBackground) {
    TGraphPlot graph;
    diagonalCurves(graph, 1);
    RecordingCanvas canvas(96, 96);
    GraphDrawingState state = stateFor(graph, canvas);
    state.area = {0, 0, 95, 600};
    paintGraph(canvas, graph, state, buildLegendEntries(graph));
    const auto fills = canvas.callsOfKind(CanvasCallKind::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brush.color, (Color{255, 255, 255}));
    EXPECT_TRUE(canvas.callsOfKind(CanvasCallKind::TextOut).empty());
    EXPECT_TRUE(canvas.callsOfKind(CanvasCallKind::LineTo).empty());
    EXPECT_TRUE(canvas.callsOfKind(CanvasCallKind::Rectangle).empty());
}

TEST(GraphPainter, CaptionsTickLabelsGridAndFrame) {
    TGraphPlot graph;
    diagonalCurves(graph, 1);
    graph.XCaption = "Load";
    graph.XUnits = "F2";
    graph.YCaption = "Depth";
    graph.YUnits = "L2";
    RecordingCanvas canvas(96, 96); // 7-pixel characters at u = 14
    paint(canvas, graph);

    const CanvasCall* xCaption = findText(canvas, "Load (tons)");
    ASSERT_NE(xCaption, nullptr);
    EXPECT_EQ(xCaption->font.weight, 700);
    EXPECT_EQ(xCaption->points[0], (Point{(800 - 77) / 2, 0})); // centred, on the top edge
    const CanvasCall* yCaption = findText(canvas, "Depth (ft)", 90);
    ASSERT_NE(yCaption, nullptr);
    EXPECT_EQ(yCaption->font.angle, 90);
    EXPECT_EQ(yCaption->points[0], (Point{0, (600 + 70) / 2}));

    // X: 0..150 over 8 intervals -> major 10; "150" (21 px) centred on 769 with its bottom
    // 96 div 32 = 3 above T: top = 41 - 3 - 14 = 24.
    const CanvasCall* lastX = findText(canvas, "150");
    ASSERT_NE(lastX, nullptr);
    EXPECT_EQ(lastX->points[0], (Point{769 - 10, 24}));
    EXPECT_EQ(lastX->font.weight, 400);
    // Y: 0..60 over 6 intervals -> major 10; "60" upright at x = 41 - 14 - 3 = 24,
    // starting 14 / 2 = 7 below its tick at 569.
    const CanvasCall* lastY = findText(canvas, "60", 90);
    ASSERT_NE(lastY, nullptr);
    EXPECT_EQ(lastY->font.angle, 90);
    EXPECT_EQ(lastY->points[0], (Point{24, 576}));

    // 16 vertical and 7 horizontal dotted grid lines; 76 + 31 ticks of one pixel.
    int dotted = 0;
    int ticks = 0;
    for (const CanvasCall& line : canvas.callsOfKind(CanvasCallKind::LineTo)) {
        if (line.pen.style == PenStyle::Dotted)
            ++dotted;
        else if (line.clip && *line.clip == kArea && line.pen.width == 1)
            ++ticks;
    }
    EXPECT_EQ(dotted, 16 + 7);
    EXPECT_EQ(ticks, 76 + 31);

    const auto rectangles = canvas.callsOfKind(CanvasCallKind::Rectangle);
    ASSERT_FALSE(rectangles.empty());
    EXPECT_EQ(rectangles.back().rect, (Rect{41, 41, 770, 570}));
    EXPECT_EQ(rectangles.back().brush.style, BrushStyle::Clear);
}

TEST(GraphPainter, HorizontalLabelsBelowThePlotWhenAxisIsAtTheBottom) {
    TGraphPlot graph;
    diagonalCurves(graph, 1);
    graph.XOnTop = false; // plot (41, 31, 769, 559); labels' tops 96 div 16 = 6 below B
    RecordingCanvas canvas(96, 96);
    paint(canvas, graph);
    const CanvasCall* label = findText(canvas, "150");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->points[0].y, 565);
}

TEST(GraphPainter, LegendBoxOnlyInPicturesBottomRightWhenFree) {
    TGraphPlot graph;
    graph.SetCurveCount(2);
    graph.SetPointCount(16);
    for (int j = 0; j < 16; ++j) {
        graph.Curves[0].Points[j] = {j * 10.0L, j * 0.2L}; // near the top
        graph.Curves[1].Points[j] = {0, j * 4.0L};         // down the left edge
    }
    RecordingCanvas window(96, 96);
    paint(window, graph);
    EXPECT_EQ(window.callsOfKind(CanvasCallKind::Rectangle).size(), 1u); // the frame only

    RecordingCanvas picture(96, 96);
    paint(picture, graph, true, true);
    const auto rectangles = picture.callsOfKind(CanvasCallKind::Rectangle);
    ASSERT_EQ(rectangles.size(), 2u);
    // W = 8 characters x 7 = 56, h = 14: left = 769 - 56 - 288 div 16 = 695;
    // top = 569 - (3 + 14) x 2 - 3 = 532.
    EXPECT_EQ(rectangles[0].rect, (Rect{695, 532, 769, 569}));
    const CanvasCall* first = findText(picture, "Curve #1");
    const CanvasCall* second = findText(picture, "Curve #2");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->points[0], (Point{707, 535}));
    EXPECT_EQ(second->points[0], (Point{707, 552}));
    EXPECT_EQ(second->font.color, paletteColor(1));
}

TEST(GraphPainter, LegendTallerThanThePlotWrapsIntoColumns) {
    TGraphPlot graph;
    graph.SetCurveCount(40);
    graph.SetPointCount(16);
    for (int j = 0; j < 16; ++j) {
        graph.Curves[0].Points[j] = {j * 10.0L, j * 0.2L}; // near the top
        for (int c = 1; c < 40; ++c)
            graph.Curves[c].Points[j] = {0, j * 4.0L}; // down the left edge
    }
    RecordingCanvas picture(96, 96);
    paint(picture, graph, true, true);
    const auto rectangles = picture.callsOfKind(CanvasCallKind::Rectangle);
    ASSERT_EQ(rectangles.size(), 2u);
    // Rows of 96 div 32 + 14 = 17 pixels: (528 - 3) div 17 = 30 fit the plot, so 40 entries
    // take two columns of W + 288 div 16 = 9 x 7 + 18 = 81 pixels ("Curve #10" is the widest).
    // Box: left 769 - 2 x 81 = 607, top 569 - (17 x 30 + 3) = 56, inside the plot.
    EXPECT_EQ(rectangles[0].rect, (Rect{607, 56, 769, 569}));
    const struct {
        const char* name;
        Point at;
    } entries[] = {
        {"Curve #1", {607 + 6 + 6, 56 + 3}},
        {"Curve #30", {607 + 6 + 6, 56 + 3 + 29 * 17}},
        {"Curve #31", {607 + 81 + 6 + 6, 56 + 3}},
        {"Curve #40", {607 + 81 + 6 + 6, 56 + 3 + 9 * 17}},
    };
    for (const auto& entry : entries) {
        const CanvasCall* text = findText(picture, entry.name);
        ASSERT_NE(text, nullptr) << entry.name;
        EXPECT_EQ(text->points[0], entry.at) << entry.name;
    }
}

TEST(GraphPainter, LegendBoxLeavesACornerTheCurvesRunThrough) {
    TGraphPlot graph;
    diagonalCurves(graph, 1); // from the top-left to the bottom-right corner
    RecordingCanvas picture(96, 96);
    paint(picture, graph, true, true);
    const auto rectangles = picture.callsOfKind(CanvasCallKind::Rectangle);
    ASSERT_EQ(rectangles.size(), 2u);
    EXPECT_EQ(rectangles[0].rect.left, kPlot.left);
    EXPECT_EQ(rectangles[0].rect.bottom, kPlot.bottom);
}

TEST(GraphPainter, LegendCountsHiddenEntriesForColourAndShape) {
    TGraphPlot graph;
    diagonalCurves(graph, 2);
    graph.Curves[0].Visible = false;
    RecordingCanvas picture(96, 96);
    paint(picture, graph, true, true);
    const CanvasCall* entry = findText(picture, "Curve #2");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->font.color, paletteColor(1));
    EXPECT_EQ(findText(picture, "Curve #1"), nullptr);
    // The legend marker (outside the curve clip) is the square of position 1.
    const auto markers = clippedTo(picture, CanvasCallKind::Polygon, kArea);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].points.size(), 5u);
    EXPECT_EQ(markers[0].pen.color, (Color{0, 0, 0}));
}

TEST(GraphPainter, LayerStripBandsFillsAndNames) {
    TGraphPlot graph;
    diagonalCurves(graph, 1); // depth 0..60
    graph.ShowLayers = true;
    graph.SetLayerCount(3);
    graph.SetLayerPointCount(1);
    graph.Layers[0] = {};
    graph.Layers[0].Points = {{7, 10}};
    graph.Layers[0].Name = " SAND ";
    graph.Layers[1].Points = {{1, 30}};
    graph.Layers[1].Name = " CLAY ";
    graph.Layers[2].Points = {{9, 90}}; // below the plotted depths: ends at B
    graph.Layers[2].Name = " ROCK ";

    auto bands = [&](bool picture, bool bitmap) {
        RecordingCanvas canvas(96, 96);
        paint(canvas, graph, picture, bitmap);
        const Rect strip{692, 41, 769, 569}; // screen layout: R = 673
        return std::make_pair(clippedTo(canvas, CanvasCallKind::Rectangle, strip),
                              clippedTo(canvas, CanvasCallKind::TextOut, strip));
    };
    const auto [windowBands, names] = bands(false, false);
    ASSERT_EQ(windowBands.size(), 3u);
    // Layer bottoms: 41 + round(10 / 60 x 528) = 129, 41 + 264 = 305, then B.
    EXPECT_EQ(windowBands[0].rect, (Rect{692, 41, 768, 130}));
    EXPECT_EQ(windowBands[1].rect, (Rect{692, 129, 768, 306}));
    EXPECT_EQ(windowBands[2].rect, (Rect{692, 305, 768, 569}));
    EXPECT_EQ(windowBands[0].brush.style, BrushStyle::Pattern);
    EXPECT_EQ(windowBands[0].brush.texture, 1);  // sand: small dots
    EXPECT_EQ(windowBands[1].brush.texture, 13); // clay: thin diagonal lines
    EXPECT_EQ(windowBands[2].brush.texture, 5);  // rock: brick bond
    ASSERT_EQ(names.size(), 3u);
    // " SAND " is 6 x 7 = 42 pixels at the canvas font's own 14 pixels, centred in its band.
    EXPECT_EQ(names[0].text, " SAND ");
    EXPECT_EQ(names[0].points[0], (Point{(692 + 768 - 42) / 2, (41 + 130 - 14) / 2}));
    EXPECT_EQ(names[0].textBackground, (Color{255, 255, 255}));

    const auto [printedBands, printedNames] = bands(true, false); // printing: larger textures
    ASSERT_EQ(printedBands.size(), 3u);
    EXPECT_EQ(printedBands[0].brush.texture, 2);
    EXPECT_EQ(printedBands[1].brush.texture, 14);
    EXPECT_EQ(printedBands[2].brush.texture, 6);
    const auto [savedBands, savedNames] = bands(true, true); // saving: the smaller ones
    EXPECT_EQ(savedBands[0].brush.texture, 1);
}

TEST(GraphPainter, PatternCodesPickHatchesAndTextures) {
    const struct {
        long double code;
        BrushStyle style;
        HatchStyle hatch;
        int texture;
    } cases[] = {
        {2, BrushStyle::Hatched, HatchStyle::ForwardDiagonal, 0},
        {3, BrushStyle::Hatched, HatchStyle::Cross, 0},
        {4, BrushStyle::Hatched, HatchStyle::DiagonalCross, 0},
        {5, BrushStyle::Hatched, HatchStyle::Horizontal, 0},
        {6, BrushStyle::Hatched, HatchStyle::Vertical, 0},
        {8, BrushStyle::Pattern, HatchStyle::Horizontal, 3},
        {10, BrushStyle::Pattern, HatchStyle::Horizontal, 7},
        {11, BrushStyle::Pattern, HatchStyle::Horizontal, 9},
        {12, BrushStyle::Pattern, HatchStyle::Horizontal, 11},
        {0, BrushStyle::Clear, HatchStyle::Horizontal, 0},
        {13, BrushStyle::Clear, HatchStyle::Horizontal, 0},
        {7.5L, BrushStyle::Clear, HatchStyle::Horizontal, 0},
    };
    for (const auto& c : cases) {
        const auto brush = layerFillBrush(c.code, false);
        EXPECT_EQ(brush.style, c.style) << static_cast<double>(c.code);
        if (c.style == BrushStyle::Hatched) {
            EXPECT_EQ(brush.hatch, c.hatch);
            EXPECT_EQ(brush.color, (Color{0, 0, 0}));
        }
        if (c.style == BrushStyle::Pattern) {
            EXPECT_EQ(brush.texture, c.texture);
        }
    }
}

TEST(GraphPainter, WildValuesAndSettingsDrawWithoutHarm) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    TGraphPlot graph;
    graph.SetCurveCount(2);
    graph.Curves[0].Points = {{0, 0}, {nan, 3}, {5, 5}, {inf, 6}, {1e30L, 7}, {8, 8}};
    graph.Curves[1].Points = {{-4, -4}, {2, 1}};
    graph.Markers = 1'000'000;
    graph.WidthLine = 0;
    graph.ShowLayers = true;
    graph.SetLayerCount(3);
    graph.SetLayerPointCount(1);
    graph.Layers[0].Points[0] = {nan, nan};
    graph.Layers[1].Points[0] = {3, -50}; // above the strip's top: nothing to draw
    graph.Layers[2].Points[0] = {1e300L, 1e300L};
    for (const int sizeFont : {0, 1, 10, 400}) {
        graph.SizeFont = sizeFont;
        RecordingCanvas canvas(96, 96);
        ASSERT_TRUE(computeDataRanges(graph));
        const GraphDrawingState state = stateFor(graph, canvas, true, true);
        paintGraph(canvas, graph, state, buildLegendEntries(graph));
        // The line breaks at the two non-finite points: three pieces, so three moves.
        int moves = 0;
        for (const CanvasCall& call : clippedTo(canvas, CanvasCallKind::MoveTo, state.layout.plot))
            if (call.pen.color == paletteColor(0)) ++moves;
        EXPECT_GE(moves, 3) << sizeFont;
        for (const CanvasCall& call : canvas.calls())
            for (const Point& point : call.points) {
                EXPECT_LT(std::abs(point.x), 20'000'000);
                EXPECT_LT(std::abs(point.y), 20'000'000);
            }
    }
}

TEST(GraphPainter, LongTickLabelsGetAWiderStep) {
    // kN capacities up to 22000 on a 426-pixel axis: 426 div 84 = 5 intervals, raw 4400 ->
    // major 2000. Labels such as "1.2E04" are 6 x 7 = 42 pixels wide.
    TGraphPlot graph;
    graph.SetCurveCount(1);
    graph.Curves[0].Points = {{0, 0}, {21700, 20}};
    RecordingCanvas canvas(96, 96);
    GraphDrawingState state;
    state.area = {0, 0, 800, 600};
    state.layout = screenPlotLayout(graph, state.area, 96, 96, 14);
    state.layout.plot.right = state.layout.plot.left + 426; // 5 intervals: raw 4400 -> 2000
    state.ranges = *computeDataRanges(graph);
    ASSERT_NEAR(static_cast<double>(state.ranges.x.max), 22000, 1e-9);
    paintGraph(canvas, graph, state, buildLegendEntries(graph));
    // 2000 apart would be 426 x 2000 / 22000 = 38.7 pixels, less than 42 + 7: the step
    // grows to 5000 (96.8 pixels).
    EXPECT_EQ(findText(canvas, "2000"), nullptr);
    EXPECT_NE(findText(canvas, "5000"), nullptr);
    EXPECT_NE(findText(canvas, "1.5E04"), nullptr);
    EXPECT_NE(findText(canvas, "2E04"), nullptr);
}

// --- every caption and label inside the printed page, whatever the paper

namespace {

// The box a text call covers, measured as the recording canvas measures: every character half
// the font height wide (rounded up), a line the font height tall. Upward text runs up from its
// origin with its line height to the right.
Rect textBox(const CanvasCall& call) {
    const int height = std::abs(call.font.height);
    const int width = static_cast<int>(call.text.size()) * ((height + 1) / 2);
    const Point at = call.points.front();
    if (call.font.angle == 90) return Rect{at.x, at.y - width, at.x + height, at.y};
    return Rect{at.x, at.y, at.x + width, at.y + height};
}

bool inside(const Rect& box, const Rect& area) {
    return box.left >= area.left && box.right <= area.right && box.top >= area.top &&
           box.bottom <= area.bottom;
}

// A capacity-against-depth graph as a run fills it: four diameters down to 87.3 ft with
// capacities up to `largest`, the soil layers shown and a title.
void depthGraphDownTo(TGraphPlot& graph, double largest) {
    graph.Caption = "Ultimate Total Capacity vs Depth";
    graph.XCaption = "Ultimate Total Capacity ";
    graph.XUnits = "F2";
    graph.YCaption = "Depth ";
    graph.YUnits = "L2";
    graph.Title = "Pier 4: ultimate total capacity";
    graph.SetCurveCount(4);
    graph.SetPointCount(30);
    for (int c = 0; c < 4; ++c)
        for (int j = 0; j < 30; ++j)
            graph.Curves[c].Points[j] = {largest * (c + 1) / 4 * j / 29, 87.3L * j / 29};
    graph.SetLayerCount(2);
    graph.SetLayerPointCount(1);
    graph.Layers[0].Name = " CLAY ";
    graph.Layers[0].Points[0] = {1, 30};
    graph.Layers[1].Name = " WEAK ROCK ";
    graph.Layers[1].Points[0] = {10, 87.3L};
    graph.ShowLayers = true;
}

} // namespace

TEST(GraphPainterPage, EveryCaptionAndLabelStaysOnTheSmallestAndLargestPaper) {
    // Papers in inches, portrait and landscape: A6 (the smallest a printer offers here), Letter,
    // and A3 and Tabloid landscape (the largest). Printed at 600 pixels per inch with the
    // window's page setup (an inch of margin) and the picture font: 14 x 600 / 96 = 88 pixels.
    struct Paper {
        const char* name;
        double width;
        double height;
        // On A6 the plot beside an inch of soil strip is narrower than six font units: no
        // ticks and no tick labels are drawn there, only captions, title, names and legend.
        bool tickLabels;
    };
    const Paper papers[] = {{"A6", 4.13, 5.83, false},
                            {"A6 landscape", 5.83, 4.13, false},
                            {"Letter", 8.5, 11, true},
                            {"A3 landscape", 16.54, 11.69, true},
                            {"Tabloid landscape", 17, 11, true}};
    constexpr int kPpi = 600;
    for (const Paper& paper : papers)
        for (const double largest : {87.3, 1234.5, 123456.0})
            for (const bool xOnTop : {true, false})
                for (const int sizeFont : {10, 15}) {
                    SCOPED_TRACE(::testing::Message()
                                 << paper.name << ", capacities to " << largest << ", x axis "
                                 << (xOnTop ? "on top" : "at the bottom") << ", text size "
                                 << sizeFont);
                    TGraphPlot graph;
                    depthGraphDownTo(graph, largest);
                    graph.XOnTop = xOnTop;
                    graph.SizeFont = sizeFont;
                    TPageSetupDialog pageSetup;
                    SetGraphWindowPageDefaults(pageSetup);
                    PrinterPage page;
                    page.pixelsPerInchX = page.pixelsPerInchY = kPpi;
                    page.offsetX = page.offsetY = 100;
                    page.width = static_cast<int>(paper.width * kPpi) - 200;
                    page.height = static_cast<int>(paper.height * kPpi) - 200;

                    RecordingCanvas canvas(kPpi, kPpi, 88);
                    GraphDrawingState state;
                    state.area = PrintDrawingArea(pageSetup, page);
                    state.pixelsPerInchX = state.pixelsPerInchY = kPpi;
                    state.layout = printPlotLayout(graph, state.area, kPpi, kPpi,
                                                   canvasFontUnit(canvas, graph),
                                                   widestLayerNameWidth(canvas, graph));
                    state.ranges = *computeDataRanges(graph);
                    state.pictureMode = true;
                    paintGraph(canvas, graph, state, buildLegendEntries(graph));

                    const auto texts = canvas.callsOfKind(CanvasCallKind::TextOut);
                    EXPECT_GE(texts.size(), 6u); // captions, title, tick labels, names
                    // Depth labels reach down the axis (the range runs to 90 ft): the
                    // deepest is drawn, whole (below), not cut to its last digit.
                    double deepest = -1;
                    for (const CanvasCall& call : texts)
                        if (call.font.angle == 90 &&
                            call.text.find_first_not_of("0123456789") == std::string::npos)
                            deepest = std::max(deepest, std::stod(call.text));
                    if (paper.tickLabels) {
                        EXPECT_GE(deepest, 50);
                    }
                    for (const CanvasCall& call : texts) {
                        const Rect box = textBox(call);
                        EXPECT_TRUE(inside(box, state.area))
                            << "\"" << call.text << "\" at (" << box.left << ", " << box.top << ", "
                            << box.right << ", " << box.bottom << ") outside (" << state.area.left
                            << ", " << state.area.top << ", " << state.area.right << ", "
                            << state.area.bottom << ")";
                    }
                }
}
