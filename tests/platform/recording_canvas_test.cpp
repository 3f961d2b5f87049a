/*
 * Checks the recording canvas. It stores each drawing call with the pen, brush, clip and text
 * background in force at that moment. It measures text with a fixed pitch set by the font height.
 */
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace vorlan::platform;

TEST(RecordingCanvas, RecordsCallsWithTheStateInForce) {
    RecordingCanvas canvas(96, 72, 14);
    EXPECT_EQ(canvas.pixelsPerInchX(), 96);
    EXPECT_EQ(canvas.pixelsPerInchY(), 72);
    canvas.setPen(Pen{Color{255, 0, 0}, 3, PenStyle::Dotted, PenMode::NotXor});
    canvas.moveTo(1, 2);
    canvas.lineTo(10, 20);
    canvas.setClipRect({0, 0, 50, 50});
    canvas.setBrush(Brush{BrushStyle::Pattern, kBlack, HatchStyle::Horizontal, 5});
    canvas.rectangle({1, 1, 9, 9});
    canvas.clearClip();
    canvas.textOut(4, 5, " SAND ", kWhite);

    const auto& calls = canvas.calls();
    // The eight calls leave six records: the LineTo at index 1, the rectangle at 3 and the text at
    // 5.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[1].kind, CanvasCallKind::LineTo);
    EXPECT_EQ(calls[1].points[0], (Point{10, 20}));
    EXPECT_EQ(calls[1].pen.width, 3);
    EXPECT_EQ(calls[1].pen.mode, PenMode::NotXor);
    EXPECT_FALSE(calls[1].clip);
    EXPECT_EQ(calls[3].brush.texture, 5);
    EXPECT_EQ(calls[3].clip, (Rect{0, 0, 50, 50}));
    EXPECT_FALSE(calls[5].clip);
    EXPECT_EQ(calls[5].textBackground, kWhite);
    EXPECT_EQ(canvas.callsOfKind(CanvasCallKind::TextOut).size(), 1u);
}

TEST(RecordingCanvas, FixedPitchTextMetric) {
    RecordingCanvas canvas(96, 96, 14);
    // At height 14 each character is 7 pixels wide, so five letters give 35 by 14. At height 15,
    // two letters give 16, and an empty text keeps the height with zero width.
    EXPECT_EQ(canvas.textExtent("Depth"), (Size{35, 14}));
    Font font = canvas.font();
    font.height = -15; // a character height given as negative still measures by its size
    canvas.setFont(font);
    EXPECT_EQ(canvas.textExtent("ab"), (Size{16, 15}));
    EXPECT_EQ(canvas.textExtent(""), (Size{0, 15}));
}
