/*
 * Implements Canvas on a QPainter that is opened on the device at construction and ended at
 * destruction. The pen reaches the painter lazily: setPen marks it stale, and applyPen sends it
 * with its composition mode only before a line, an outline or a polygon. Fills and text switch the
 * painter back to copy mode and mark the pen stale again. Small convex markers on pixel devices
 * are drawn once into a cached image and then copied. Texts are Windows-1252 bytes, converted to
 * QString on each call.
 */
#include "QtCanvas.h"
#include "QtConversions.h"

#include "LayerTextures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace vorlan::platform {
namespace {

// Code points of bytes 0x80 to 0x9F; the other bytes are Latin-1. Unassigned bytes map to
// the same C1 control code, as Windows does.
constexpr std::array<char16_t, 32> kWindows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

Qt::BrushStyle toQtHatch(HatchStyle hatch) {
    switch (hatch) {
    case HatchStyle::Horizontal:
        return Qt::HorPattern;
    case HatchStyle::Vertical:
        return Qt::VerPattern;
    case HatchStyle::ForwardDiagonal:
        return Qt::FDiagPattern;
    case HatchStyle::BackwardDiagonal:
        return Qt::BDiagPattern;
    case HatchStyle::Cross:
        return Qt::CrossPattern;
    case HatchStyle::DiagonalCross:
        return Qt::DiagCrossPattern;
    }
    // Reached only by a value outside the named hatches.
    return Qt::HorPattern;
}

QRect toQRect(const Rect& rect) {
    // Right and bottom are exclusive, so the width is right - left.
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// True when every turn along the outline goes the same way (a closing repeat of the first
// vertex is allowed).
bool isConvex(const std::vector<Point>& points) {
    const std::size_t count = points.size();
    // Three points or fewer always count as convex; only four or more are checked.
    if (count < 4) return true;
    int sign = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % count];
        const Point& c = points[(i + 2) % count];
        // The cross product of two consecutive edges gives the turn direction. long long keeps the
        // products of large coordinates from overflowing int.
        const long long cross = static_cast<long long>(b.x - a.x) * (c.y - b.y) -
                                static_cast<long long>(b.y - a.y) * (c.x - b.x);
        // Straight runs and a repeated closing vertex give zero and are skipped.
        if (cross == 0) continue;
        const int turn = cross > 0 ? 1 : -1;
        if (sign == 0)
            sign = turn;
        else if (turn != sign)
            return false;
    }
    return true;
}

QFont toQFont(const Font& font) {
    QFont qfont(QString::fromStdString(font.face));
    qfont.setStyleHint(QFont::Serif);
    // A negative height counts by its size, and the result is at least one pixel.
    qfont.setPixelSize(std::max(1, std::abs(font.height)));
    // The weight is clamped to 100..900 before the cast.
    qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
    return qfont;
}

} // namespace

QString fromWindows1252(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        // Only 0x80..0x9F go through the table, so byte 0x80 reads its first entry. Every other
        // byte keeps its value as the code point.
        result.append(code >= 0x80 && code <= 0x9F ? QChar(kWindows1252High[code - 0x80])
                                                   : QChar(code));
    }
    return result;
}

std::string toWindows1252(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    // The loop walks UTF-16 units, so each half of a surrogate pair finds no match and becomes its
    // own '?'.
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            result += static_cast<char>(code);
            continue;
        }
        char replacement = '?';
        // A linear search over the 32 table entries. Unmatched characters keep '?'.
        for (std::size_t i = 0; i < kWindows1252High.size(); ++i)
            if (kWindows1252High[i] == code) replacement = static_cast<char>(0x80 + i);
        result += replacement;
    }
    return result;
}

QtCanvas::QtCanvas(QPaintDevice& device, int pixelsPerInchX, int pixelsPerInchY)
    : painter_(&device), pixelsPerInchX_(pixelsPerInchX), pixelsPerInchY_(pixelsPerInchY) {
    // Sends the default font to the painter, so text metrics work before any setFont.
    setFont(font_);
}

QtCanvas::~QtCanvas() {
    // Ends the painter only if it began on the device.
    if (painter_.isActive()) painter_.end();
}

void QtCanvas::setFont(const Font& font) {
    font_ = font;
    painter_.setFont(toQFont(font));
}

void QtCanvas::applyPen() {
    if (penApplied_) return;
    penApplied_ = true;
    QPen qpen(toQColor(pen_.color));
    // Widths of zero or less become one pixel.
    qpen.setWidth(std::max(1, pen_.width));
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    // The dash pattern counts in pen widths: one unit on, two off.
    if (pen_.style == PenStyle::Dotted) qpen.setDashPattern({1.0, 2.0});
    painter_.setPen(qpen);
    // Not-XOR drawn twice in the same place restores the original pixels, so a line can be erased
    // by drawing it again.
    painter_.setCompositionMode(pen_.mode == PenMode::NotXor
                                    ? QPainter::RasterOp_NotSourceXorDestination
                                    : QPainter::CompositionMode_SourceOver);
}

void QtCanvas::fillWithBrush(const QRect& area) {
    // Fills must not use the pen's NotXor mode.
    useCopyMode();
    switch (brush_.style) {
    case BrushStyle::Clear:
        return;
    case BrushStyle::Solid:
        painter_.fillRect(area, toQColor(brush_.color));
        return;
    case BrushStyle::Hatched:
        // Hatch lines on an opaque white ground, as a hatched band is meant to look.
        painter_.fillRect(area, Qt::white);
        painter_.fillRect(area, QBrush(toQColor(brush_.color), toQtHatch(brush_.hatch)));
        return;
    case BrushStyle::Pattern: {
        const QImage& texture = layerTexture(brush_.texture);
        if (texture.isNull()) return;
        // The texture brush tiles from the brush origin, so neighbouring fills continue one
        // seamless texture. An unknown texture number leaves the area untouched.
        painter_.fillRect(area, QBrush(texture));
        return;
    }
    }
}

void QtCanvas::useCopyMode() {
    // The mode is part of what applyPen set, so changing it marks the pen stale.
    if (painter_.compositionMode() != QPainter::CompositionMode_SourceOver) {
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        penApplied_ = false;
    }
}

void QtCanvas::lineTo(int x, int y) {
    applyPen();
    const QPoint to(x, y);
    painter_.drawLine(current_, to);
    // Moving the current point to the end lets successive lineTo calls chain into a polyline.
    current_ = to;
}

void QtCanvas::rectangle(const Rect& rect) {
    // An empty or inverted rectangle draws neither fill nor outline.
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    fillWithBrush(toQRect(rect));
    applyPen();
    painter_.setBrush(Qt::NoBrush);
    // The outline runs on the rectangle's outermost pixels; right and bottom are exclusive.
    painter_.drawRect(
        QRect(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1));
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtCanvas::fillRect(const Rect& rect) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    fillWithBrush(toQRect(rect));
}

// The polygon draws with this brush; polygon resets the painter to NoBrush afterwards.
void QtCanvas::applyPolygonBrush() {
    switch (brush_.style) {
    case BrushStyle::Solid:
        painter_.setBrush(toQColor(brush_.color));
        break;
    case BrushStyle::Hatched:
        painter_.setBrush(QBrush(toQColor(brush_.color), toQtHatch(brush_.hatch)));
        break;
    case BrushStyle::Pattern:
        painter_.setBrush(QBrush(layerTexture(brush_.texture)));
        break;
    case BrushStyle::Clear:
        painter_.setBrush(Qt::NoBrush);
        break;
    }
}

const QImage& QtCanvas::smallPolygonImage(const std::vector<Point>& points, QPoint& corner) {
    // Needs at least one point, which polygon ensures. The loop finds the bounding box.
    int left = points[0].x, top = points[0].y, right = left, bottom = top;
    for (const Point& point : points) {
        left = std::min(left, point.x);
        top = std::min(top, point.y);
        right = std::max(right, point.x);
        bottom = std::max(bottom, point.y);
    }
    // A margin of one pen width keeps the stroked outline from being clipped at the image edge.
    const int margin = std::max(1, pen_.width);
    corner = QPoint(left - margin, top - margin);
    std::vector<std::pair<int, int>> offsets;
    offsets.reserve(points.size());
    for (const Point& point : points)
        offsets.emplace_back(point.x - left, point.y - top);
    const auto colourKey = [](Color c) {
        return std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
    };
    PolygonKey key{std::move(offsets),
                   pen_.width,
                   static_cast<int>(pen_.style),
                   static_cast<int>(brush_.style),
                   colourKey(pen_.color),
                   brush_.style == BrushStyle::Solid ? colourKey(brush_.color) : 0};
    auto found = smallPolygons_.find(key);
    if (found != smallPolygons_.end()) return found->second;

    // Past 512 shapes the whole cache is dropped. References handed out earlier die with it, so
    // they must be used at once, as polygon does.
    if (smallPolygons_.size() > 512) smallPolygons_.clear();
    QImage image(right - left + 1 + 2 * margin, bottom - top + 1 + 2 * margin,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter sprite(&image);
        sprite.setRenderHints(painter_.renderHints());
        // Copies the pen and brush that polygon has just applied, so the sprite matches a direct
        // draw.
        sprite.setPen(painter_.pen());
        sprite.setBrush(painter_.brush());
        QPolygon outline;
        for (const Point& point : points)
            outline << QPoint(point.x - corner.x(), point.y - corner.y());
        sprite.drawConvexPolygon(outline);
    }
    return smallPolygons_.emplace(std::move(key), std::move(image)).first->second;
}

void QtCanvas::polygon(const std::vector<Point>& points) {
    if (points.empty()) return;
    applyPen();
    applyPolygonBrush();
    constexpr int kSmallSide = 48;
    // NotXor output depends on the pixels underneath, and hatch or texture brushes tile from the
    // device origin, so a copied image would not match in those cases.
    const bool copyMode = pen_.mode == PenMode::Copy;
    const bool plainFill = brush_.style == BrushStyle::Solid || brush_.style == BrushStyle::Clear;
    // Small markers come from a cached bitmap only on pixel devices; a printer or a PDF gets
    // them as vector polygons so they stay sharp at any zoom.
    const QPaintDevice* device = painter_.device();
    const int deviceType = device ? device->devType() : QInternal::UnknownDevice;
    const bool pixelDevice = deviceType == QInternal::Image || deviceType == QInternal::Widget ||
                             deviceType == QInternal::Pixmap;
    if (pixelDevice && copyMode && plainFill && isConvex(points)) {
        const auto [minX, maxX] = std::minmax_element(
            points.begin(), points.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
        const auto [minY, maxY] = std::minmax_element(
            points.begin(), points.end(), [](const Point& a, const Point& b) { return a.y < b.y; });
        // Both sides must be at most 48 pixels; a marker 49 wide takes the vector path.
        if (maxX->x - minX->x <= kSmallSide && maxY->y - minY->y <= kSmallSide) {
            QPoint corner;
            const QImage& image = smallPolygonImage(points, corner);
            painter_.drawImage(corner, image);
            painter_.setBrush(Qt::NoBrush);
            return;
        }
    }
    QPolygon outline;
    outline.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& point : points)
        outline << QPoint(point.x, point.y);
    // Convex outlines use the faster convex drawing. Others use drawPolygon's default odd-even
    // fill.
    if (isConvex(points))
        painter_.drawConvexPolygon(outline);
    else
        painter_.drawPolygon(outline);
    painter_.setBrush(Qt::NoBrush);
}

void QtCanvas::textOut(int x, int y, std::string_view text, std::optional<Color> background) {
    const QString qtext = fromWindows1252(text);
    const QFontMetrics metrics = painter_.fontMetrics();
    useCopyMode();
    // The text colour replaces the pen, so the next line re-applies it.
    penApplied_ = false; // the text colour replaces the pen
    painter_.save();
    painter_.translate(x, y);
    // The rotation and translation also turn the background box; restore undoes both.
    painter_.rotate(-font_.angle); // counter-clockwise on the screen
    if (background)
        painter_.fillRect(QRect(0, 0, metrics.horizontalAdvance(qtext), metrics.height()),
                          toQColor(*background));
    painter_.setPen(toQColor(font_.color));
    // y is the top of the text, so the baseline sits one ascent lower.
    painter_.drawText(QPoint(0, metrics.ascent()), qtext);
    painter_.restore();
}

Size QtCanvas::textExtent(std::string_view text) {
    const QFontMetrics metrics = painter_.fontMetrics();
    // The extent is measured unrotated, whatever the font's angle.
    return {metrics.horizontalAdvance(fromWindows1252(text)), metrics.height()};
}

void QtCanvas::setClipRect(const Rect& rect) {
    // Replaces any earlier clip rather than intersecting with it.
    painter_.setClipRect(toQRect(rect));
}

void QtCanvas::clearClip() {
    painter_.setClipping(false);
}

} // namespace vorlan::platform
