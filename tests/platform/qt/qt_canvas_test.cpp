/*
 * Draws through QtCanvas onto a white 100 x 80 RGB32 image and checks the resulting pixels for
 * outlines, clipping, not-xor and dotted pens, rotated and backed text, and hatched and textured
 * fills. It also compares polygons against the same shapes drawn with QPainter directly. Each
 * canvas lives in its own block, so it is destroyed before the image is inspected. A separate test
 * checks the Windows-1252 text conversion the canvas module provides.
 */
#include "GuiTestApplication.h"
#include "QtCanvas.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace vorlan::platform;

namespace {

// Each test gets a fresh white image and an existing GUI application. black and white match exact
// colours, while darkPixels counts pixels whose gray is below 128.
class QtCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureGuiApplication();
        image = QImage(100, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    bool black(int x, int y) const { return image.pixel(x, y) == qRgb(0, 0, 0); }
    bool white(int x, int y) const { return image.pixel(x, y) == qRgb(255, 255, 255); }
    // QRect's right() and bottom() are the last column and row inside the rectangle, so the
    // inclusive loops cover exactly width x height pixels.
    int darkPixels(const QRect& area) const {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128) ++count;
        return count;
    }
    QImage image;
};

} // namespace

// rectangle takes left, top, right, bottom: {10, 10, 20, 20} outlines pixels 10 to 19 with the
// black pen and fills the inside with the red brush.
TEST_F(QtCanvasTest, RectangleOutlineExcludesRightAndBottom) {
    {
        QtCanvas canvas(image, 96, 96);
        canvas.setBrush(Brush{BrushStyle::Solid, Color{255, 0, 0}, HatchStyle::Horizontal, 0});
        canvas.rectangle({10, 10, 20, 20});
    }
    EXPECT_TRUE(black(10, 10));
    EXPECT_TRUE(black(19, 19));
    EXPECT_TRUE(black(19, 15));
    EXPECT_TRUE(white(20, 15)); // the right edge is outside
    EXPECT_TRUE(white(15, 20));
    EXPECT_EQ(image.pixel(15, 15), qRgb(255, 0, 0));
}

TEST_F(QtCanvasTest, ClipKeepsLinesInsideAndClearClipReleasesIt) {
    {
        QtCanvas canvas(image, 96, 96);
        canvas.setClipRect({10, 10, 50, 50});
        canvas.moveTo(0, 30);
        canvas.lineTo(99, 30);
        // After clearClip, the second line runs across the full width.
        canvas.clearClip();
        canvas.moveTo(0, 60);
        canvas.lineTo(99, 60);
    }
    EXPECT_TRUE(white(5, 30));
    EXPECT_TRUE(black(30, 30));
    EXPECT_TRUE(white(50, 30)); // right edge of the clip is outside
    EXPECT_TRUE(black(5, 60));
    EXPECT_TRUE(black(90, 60));
}

// Not-xor turns white to black and black back to white. A second canvas drawing the same line must
// therefore leave no dark pixel anywhere.
TEST_F(QtCanvasTest, NotXorLineDrawnTwiceLeavesNoTrace) {
    {
        QtCanvas canvas(image, 96, 96);
        canvas.setPen(Pen{kBlack, 1, PenStyle::Solid, PenMode::NotXor});
        canvas.moveTo(5, 40);
        canvas.lineTo(95, 40);
    }
    EXPECT_TRUE(black(50, 40)); // white under not-xor turns black
    {
        QtCanvas canvas(image, 96, 96);
        canvas.setPen(Pen{kBlack, 1, PenStyle::Solid, PenMode::NotXor});
        canvas.moveTo(5, 40);
        canvas.lineTo(95, 40);
    }
    EXPECT_EQ(darkPixels(image.rect()), 0);
}

TEST_F(QtCanvasTest, DottedPenLeavesGaps) {
    {
        QtCanvas canvas(image, 96, 96);
        canvas.setPen(Pen{kBlack, 1, PenStyle::Dotted, PenMode::Copy});
        canvas.moveTo(0, 10);
        canvas.lineTo(90, 10);
    }
    // A 90-pixel dotted line must ink between 16 and 59 pixels: more than a few dots, and clearly
    // fewer than a solid line's 90.
    const int dots = darkPixels(QRect(0, 10, 90, 1));
    EXPECT_GT(dots, 15);
    EXPECT_LT(dots, 60);
}

// An angle of 90 makes the text read upwards. textExtent still measures along the text, so its
// width becomes the height on the image.
TEST_F(QtCanvasTest, UpwardTextStandsAboveItsStartPoint) {
    Size extent;
    {
        QtCanvas canvas(image, 96, 96);
        Font font = canvas.font();
        font.height = 14;
        font.angle = 90;
        canvas.setFont(font);
        extent = canvas.textExtent("Depth");
        canvas.textOut(30, 70, "Depth");
    }
    EXPECT_GT(extent.width, extent.height);
    // Reading upwards from (30, 70): the ink lies in x 30..30+h and y 70-w..70.
    EXPECT_GT(darkPixels(QRect(30, 70 - extent.width, extent.height, extent.width)), 20);
    // No ink left of x 29 and none below y 70: the text extends only right of and above its start
    // point.
    EXPECT_EQ(darkPixels(QRect(0, 0, 29, 80)), 0);
    EXPECT_EQ(darkPixels(QRect(0, 71, 100, 9)), 0);
}

// textOut's last argument paints a background behind the text. On a black image the leading blank
// shows it as white, and the font colour sets the ink.
TEST_F(QtCanvasTest, TextBackgroundAndColour) {
    image.fill(Qt::black);
    {
        QtCanvas canvas(image, 96, 96);
        Font font = canvas.font();
        font.color = Color{0, 0, 255};
        canvas.setFont(font);
        canvas.textOut(10, 10, " CLAY ", kWhite);
    }
    EXPECT_TRUE(white(11, 11)); // the leading blank is on the white background
    bool blueInk = false;
    for (int x = 10; x < 90 && !blueInk; ++x)
        for (int y = 10; y < 30 && !blueInk; ++y) {
            const QRgb pixel = image.pixel(x, y);
            blueInk = qBlue(pixel) > 200 && qRed(pixel) < 80;
        }
    EXPECT_TRUE(blueInk);
}

// A Pattern brush takes its texture from the brush's last number; 99 names no texture, so that
// area stays white.
TEST_F(QtCanvasTest, HatchAndTextureFillsAreBlackOnWhite) {
    {
        QtCanvas canvas(image, 96, 96);
        canvas.setBrush(Brush{BrushStyle::Hatched, kBlack, HatchStyle::Horizontal, 0});
        canvas.fillRect({0, 0, 40, 40});
        canvas.setBrush(Brush{BrushStyle::Pattern, kBlack, HatchStyle::Horizontal, 5});
        canvas.fillRect({50, 0, 100, 80});
        canvas.setBrush(Brush{BrushStyle::Pattern, kBlack, HatchStyle::Horizontal, 99});
        canvas.fillRect({0, 50, 40, 80}); // no such texture: left unfilled
    }
    const int hatched = darkPixels(QRect(0, 0, 40, 40));
    EXPECT_GT(hatched, 40);
    EXPECT_LT(hatched, 1000);
    EXPECT_GT(darkPixels(QRect(50, 0, 50, 80)), 50);
    EXPECT_EQ(darkPixels(QRect(0, 50, 40, 30)), 0);
}

// The text converts both ways without loss, and a character the code page lacks becomes a question
// mark.
TEST(Windows1252, ConvertsBothWays) {
    const std::string bytes = "Area m\xB2 \x80 \xB7 \x93q\x94";
    const QString text = fromWindows1252(bytes);
    EXPECT_EQ(text, QString::fromUtf8("Area m\u00B2 \u20AC \u00B7 \u201Cq\u201D"));
    EXPECT_EQ(toWindows1252(text), bytes);
    EXPECT_EQ(toWindows1252(QString::fromUtf8("\u4E2D")), "?");
}

TEST_F(QtCanvasTest, RepeatedSmallPolygonsMatchDirectDrawing) {
    // A marker drawn many times through the canvas must give the pixels a direct polygon gives.
    const std::vector<Point> square{{23, 19}, {23, 23}, {19, 23}, {19, 19}, {23, 19}};
    // The copy is taken before any drawing, so both images start equally white.
    QImage direct = image.copy();
    {
        QtCanvas canvas(image, 96, 96);
        canvas.setPen(Pen{Color{255, 0, 0}, 2, PenStyle::Solid, PenMode::Copy});
        canvas.setBrush(Brush{BrushStyle::Solid, Color{255, 0, 0}, HatchStyle::Horizontal, 0});
        // Three squares 20 pixels apart, so each marker lands on its own pixels.
        for (int shift = 0; shift < 60; shift += 20) {
            std::vector<Point> moved = square;
            for (Point& point : moved)
                point.x += shift;
            canvas.polygon(moved);
        }
    }
    {
        QPainter painter(&direct);
        QPen pen(QColor(255, 0, 0));
        pen.setWidth(2);
        // Flat caps and miter joins are the settings the canvas output must match; any single
        // differing pixel fails the comparison.
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(QColor(255, 0, 0));
        for (int shift = 0; shift < 60; shift += 20) {
            QPolygon outline;
            for (const Point& point : square)
                outline << QPoint(point.x + shift, point.y);
            painter.drawConvexPolygon(outline);
        }
    }
    EXPECT_EQ(image, direct);
}
