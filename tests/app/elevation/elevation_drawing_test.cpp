// The picture of the elevation view and its printed page, call by call on a recording canvas.
#include "ElevationDrawing.h"
#include "ElevationFixture.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using vorlan::app::ElevationLayer;
using vorlan::platform::CanvasCall;
using vorlan::platform::CanvasCallKind;
using vorlan::platform::RecordingCanvas;

const CanvasCall* textCall(const RecordingCanvas& canvas, const std::string& text) {
    for (const CanvasCall& call : canvas.calls())
        if (call.kind == CanvasCallKind::TextOut && call.text == text) return &call;
    return nullptr;
}

TEST(ElevationDrawing, LayerLabelsNameTheSoilAndItsDepths) {
    const struct {
        int type;
        const char* screen;
        const char* printed;
    } cases[] = {
        {1, "depth= 0 - 12.5; Sand", "depth= 0 - 12.5; Sand"},
        {2, "depth= 0 - 12.5; Clay", "depth= 0 - 12.5; Clay"},
        {3, "depth= 0 - 12.5; Shale", "depth= 0 - 12.5; Shale"},
        {4, "depth= 0 - 12.5; Strong Rock", "depth= 0 - 12.5; Strong Rock"},
        {5, "depth= 0 - 12.5; Decomposed Rock", "depth= 0 - 12.5; Decomposed Rock"},
        {6, "depth= 0 - 12.5; Weak Rock", "depth= 0 - 12.5; Soft Rock"},
        {7, "depth= 0 - 12.5; Strong Rock", "depth= 0 - 12.5; Strong Rock"},
        {8, "depth= 0 - 12.5; Gravelly Sand", "depth= 0 - 12.5; Gravelly Sand"},
        {9, "depth= 0 - 12.5; Gravel", "depth= 0 - 12.5; Gravel"},
    };
    for (const auto& c : cases) {
        const ElevationLayer layer{c.type, 0.0, 12.5};
        EXPECT_EQ(vorlan::app::screenLayerLabel(layer), c.screen) << c.type;
        EXPECT_EQ(vorlan::app::printedLayerLabel(layer), c.printed) << c.type;
    }
}

TEST(ElevationDrawing, TheWindowShowsLinesLabelsAndTheShaftAndNothingWhileInvalid) {
    ElevationFixture f;
    RecordingCanvas blank(96, 96);
    const auto invalid = f.rebuilt(400, 500);
    vorlan::app::paintElevation(blank, invalid, {}, 400, 500, {});
    ASSERT_EQ(blank.calls().size(), 1u); // the background only
    EXPECT_EQ(blank.calls()[0].kind, CanvasCallKind::FillRect);

    f.setLayers({{1, 10.0}, {4, 30.0}});
    f.document().MinDiameter = 2.0;
    f.document().ShaftLength = 20.0;
    const auto g = f.rebuilt(400, 500);
    const auto layers = vorlan::app::elevationLayers(f.commands.Tables().D());
    RecordingCanvas canvas(96, 96, 14);
    vorlan::app::paintElevation(canvas, g, layers, 400, 500, {});
    // ground, 20 strokes, two layer lines; then the depth scale: its line and one tick per
    // depth written beside it, in equal steps from the ground (0) down the profile
    std::vector<const CanvasCall*> marks;
    for (const CanvasCall& call : canvas.calls())
        if (call.kind == CanvasCallKind::TextOut && !call.text.empty() &&
            call.text.find_first_not_of("0123456789.") == std::string::npos)
            marks.push_back(&call);
    ASSERT_GE(marks.size(), 4u);
    const double step = std::stod(marks[1]->text);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        EXPECT_DOUBLE_EQ(std::stod(marks[i]->text), i * step);
        // centred on its tick, 14 high
        EXPECT_EQ(marks[i]->points[0].y, std::clamp(g.ScreenY(i * step + 4.0, 500) - 7, 0, 486));
    }
    EXPECT_GE(std::stod(marks.back()->text) + step, 30.0); // down to the profile's bottom
    EXPECT_EQ(canvas.callsOfKind(CanvasCallKind::LineTo).size(), 23u + 1u + marks.size());
    EXPECT_EQ(canvas.callsOfKind(CanvasCallKind::Polygon).size(), 1u);
    const CanvasCall* sand = textCall(canvas, "depth= 0 - 10; Sand");
    const CanvasCall* rock = textCall(canvas, "depth= 10 - 30; Strong Rock");
    ASSERT_TRUE(sand && rock);
    // each label stands one text height (14) below its layer's top line
    EXPECT_EQ(sand->points[0].y, g.ScreenY(4.0, 500) + 14);
    EXPECT_EQ(rock->points[0].y, g.ScreenY(14.0, 500) + 14);
    EXPECT_EQ(textCall(canvas, "Water table 12 ft"), nullptr); // none given
    // the shaft from the head to the tip at 20 + 4
    const auto shaft = canvas.callsOfKind(CanvasCallKind::Polygon)[0].points;
    EXPECT_EQ(shaft[0].y, 0);
    EXPECT_EQ(shaft[2].y, g.ScreenY(24.0, 500));
    EXPECT_EQ(shaft[1].x - shaft[0].x, g.ScreenX(1.0, 400) - g.ScreenX(-1.0, 400));
}

TEST(ElevationDrawing, TheWaterTableIsDrawnWhereItLiesWithinTheProfile) {
    ElevationFixture f;
    f.setLayers({{1, 10.0}, {4, 30.0}});
    f.document().MinDiameter = 2.0;
    f.document().ShaftLength = 20.0;
    const auto g = f.rebuilt(400, 500);
    const auto layers = vorlan::app::elevationLayers(f.commands.Tables().D());
    RecordingCanvas canvas(96, 96, 14);
    vorlan::app::paintElevation(canvas, g, layers, 400, 500, {}, {12.0, "ft"});
    const CanvasCall* water = textCall(canvas, "Water table 12 ft");
    ASSERT_NE(water, nullptr);
    EXPECT_LT(water->points[0].y, g.ScreenY(16.0, 500)); // above its line at 12 + 4
    EXPECT_NE(textCall(canvas, "0 ft"), nullptr);          // the scale names its unit once
    // below the profile: not drawn
    RecordingCanvas deep(96, 96, 14);
    vorlan::app::paintElevation(deep, g, layers, 400, 500, {}, {45.0, "ft"});
    EXPECT_EQ(textCall(deep, "Water table 45 ft"), nullptr);
}

TEST(ElevationDrawing, DepthScaleStepsAreOneTwoOrFiveTimesAPowerOfTen) {
    using V = std::vector<double>;
    EXPECT_EQ(vorlan::app::depthScaleMarks(30.0, 6), (V{0, 5, 10, 15, 20, 25, 30}));
    EXPECT_EQ(vorlan::app::depthScaleMarks(30.0, 10), (V{0, 5, 10, 15, 20, 25, 30}));
    EXPECT_EQ(vorlan::app::depthScaleMarks(30.0, 15), (V{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20,
                                                         22, 24, 26, 28, 30}));
    EXPECT_EQ(vorlan::app::depthScaleMarks(9.0, 4), (V{0, 5}));
    EXPECT_EQ(vorlan::app::depthScaleMarks(0.0, 4), V{});
}

TEST(ElevationDrawing, ThePrintedPageSpreadsTheProfileBetweenTenAndNinetyPercent) {
    ElevationFixture f;
    f.setLayers({{2, 20.0}, {6, 36.0}});
    f.document().MinDiameter = 2.0;
    f.document().ShaftLength = 30.0;
    const auto g = f.rebuilt(400, 500);
    const auto layers = vorlan::app::elevationLayers(f.commands.Tables().D());
    ASSERT_DOUBLE_EQ(vorlan::app::printedDepth(g, layers), 40.0); // 36 + G of 4
    RecordingCanvas page(300, 300, 50);
    vorlan::platform::Font font;
    font.height = 50;
    const int W = 3300, H = 2550;
    vorlan::app::printElevation(page, g, layers, W, H, font, {});
    // y_page = round(y / 40 x 0.8 H) + round(0.1 H): ground (4) at 204 + 255 = 459,
    // the clay bottom (24) at 1224 + 255 = 1479, the rock bottom (40) at 2040 + 255 = 2295
    std::vector<int> fullLines;
    for (const CanvasCall& call : page.callsOfKind(CanvasCallKind::LineTo)) {
        EXPECT_EQ(call.pen.width, 12);
        if (call.points[0].x == 2970) fullLines.push_back(call.points[0].y);
    }
    EXPECT_EQ(fullLines, (std::vector<int>{459, 1479, 2295}));
    // the clay label at x = round(0.15 H) = 383, one text height (50) under the ground line
    const CanvasCall* clay = textCall(page, "depth= 0 - 20; Clay");
    const CanvasCall* rock = textCall(page, "depth= 20 - 36; Soft Rock");
    ASSERT_TRUE(clay && rock);
    EXPECT_EQ(clay->points[0].x, 383);
    EXPECT_EQ(clay->points[0].y, 459 + 50);
    EXPECT_EQ(rock->points[0].y, 1479 + 50);
    // the shaft's x from the screen's view spread over the whole page width
    const auto shaft = page.callsOfKind(CanvasCallKind::Polygon).at(0).points;
    EXPECT_EQ(shaft[0].y, 255);        // the head at y = 0
    EXPECT_EQ(shaft[2].y, 1734 + 255); // the tip at 30 + 4 = 34: round(34 / 40 x 2040) = 1734
    EXPECT_NEAR(shaft[1].x - shaft[0].x, W * 2.0 / (g.View().xMax - g.View().xMin), 1.0);
}

TEST(ElevationDrawing, APageOfANewDocumentHasNoDepthAndIsNotDrawn) {
    ElevationFixture f;
    const auto g = f.rebuilt();
    const auto layers = vorlan::app::elevationLayers(f.commands.Tables().D());
    EXPECT_DOUBLE_EQ(vorlan::app::printedDepth(g, layers), 0.0);
    RecordingCanvas page(300, 300);
    vorlan::app::printElevation(page, g, layers, 3300, 2550, {}, {});
    EXPECT_TRUE(page.calls().empty());
}

} // namespace
