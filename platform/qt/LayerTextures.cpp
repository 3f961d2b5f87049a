/*
 * Paints each numbered texture into a white RGB32 image of the size layerTextureSize gives.
 * makeTexture picks a motif for the number, and drawWrapped paints it so that a shape leaving one
 * edge comes back on the opposite one. layerTexture builds all fourteen in a function-local static
 * on its first call and hands out references to them afterwards. Antialiasing is off, so the
 * pixels stay pure black on white.
 */
#include "LayerTextures.h"

#include <QPainter>

#include <array>
#include <functional>
#include <mutex>

namespace vorlan::platform {
namespace {

using Motif = std::function<void(QPainter&)>;

// Draws the motif nine times, shifted by a tile in each direction, so a shape crossing an edge
// continues on the opposite edge and the tiles join without seams.
void drawWrapped(QPainter& painter, QSize size, const Motif& motif) {
    // The offsets are minus one, zero and plus one tile on each axis. Painting outside the image
    // is clipped, so only the parts that wrap back in show.
    for (int dx : {-size.width(), 0, size.width()}) {
        for (int dy : {-size.height(), 0, size.height()}) {
            // save and restore undo the translation and any pen the motif set, so each of the nine
            // copies starts from the untranslated painter.
            painter.save();
            painter.translate(dx, dy);
            motif(painter);
            painter.restore();
        }
    }
}

void solidPen(QPainter& painter, int width) {
    QPen pen(Qt::black);
    pen.setWidth(width);
    // Flat caps end lines exactly at their end points, so brick joints and strokes do not
    // overshoot by half a pen width.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
}

// Dots on a grid with every other row shifted by half a spacing.
void staggeredDots(QPainter& painter, QSize size, int spacing, int dotSize) {
    // Rows sit at spacing/2 below multiples of the spacing. For 80 pixels and spacing 10 that
    // gives 8 rows at y = 5, 15, …, 75, with odd rows shifted by 5. x runs one spacing past the
    // right edge.
    for (int row = 0; row * spacing < size.height(); ++row) {
        const int shift = (row % 2) * spacing / 2;
        for (int x = shift; x < size.width() + spacing; x += spacing)
            painter.fillRect(QRect(x, row * spacing + spacing / 2, dotSize, dotSize), Qt::black);
    }
}

// The tops of `courses` courses spread evenly over the height (courses of uneven height when
// it does not divide: 69 pixels make courses of 11 and 12).
int courseTop(int course, int courses, int height) {
    // Integer division spreads the remainder. For 69 pixels and 6 courses the tops are 0, 11, 23,
    // 34, 46, 57, and course 6 returns exactly 69, so the last course ends on the tile edge.
    return course * height / courses;
}

// Dashes in `rows` rows, period `period`, every other row shifted by half a period.
void staggeredDashes(QPainter& painter, QSize size, int rows, int period, int length,
                     int thickness) {
    for (int row = 0; row < rows; ++row) {
        // The dash sits in the middle of an even share of the height: 42/6/2 = 3 gives y = 3, 10,
        // 17, …, and for 69 pixels the offset is 11/2 = 5.
        const int y = courseTop(row, rows, size.height()) + size.height() / rows / 2;
        const int shift = (row % 2) * period / 2;
        // Dashes start only inside the tile. One that starts near the right edge runs past it, and
        // the copy shifted a tile to the left continues it. Period 15 on 30 pixels gives x = 0 and
        // 15, shifted rows 7 and 22.
        for (int x = shift; x < size.width(); x += period)
            painter.fillRect(QRect(x, y, length, thickness), Qt::black);
    }
}

// Brick courses with joints half a brick apart from course to course; `stroke` adds a
// diagonal stroke across each brick.
void brickBond(QPainter& painter, QSize size, int courses, int brickLength, int lineWidth,
               bool stroke) {
    // The pen is set inside the motif because drawWrapped restores the painter after each copy.
    solidPen(painter, lineWidth);
    for (int course = 0; course < courses; ++course) {
        const int top = courseTop(course, courses, size.height());
        const int bottom = courseTop(course + 1, courses, size.height());
        // Only each course's top line is drawn. The last course's bottom is the first line of the
        // tile below.
        painter.drawLine(0, top, size.width(), top);
        // The brick lengths 30 and 48 divide the widths 30 and 96, so joints line up across tiles.
        // Odd courses are shifted by 15 or 24.
        const int shift = (course % 2) * brickLength / 2;
        for (int x = shift; x < size.width() + brickLength; x += brickLength) {
            painter.drawLine(x, top, x, bottom);
            if (stroke) {
                // The stroke spans the middle half of the brick: for a 30-pixel brick at x = 0 it
                // runs from 7 to 22.
                const int from = x + brickLength / 4;
                const int to = x + brickLength * 3 / 4;
                // The stroke rises from bottom left to top right and stays lineWidth + 1 pixels
                // inside the course lines, so it never touches them.
                painter.drawLine(from, bottom - lineWidth - 1, to, top + lineWidth + 1);
            }
        }
    }
}

struct Pebble {
    int x, y, width, height;
};

// The white brush fills each pebble and covers the dots drawn before it, which is why the dotted
// motifs draw dots first. The brush is cleared afterwards so later painting does not fill.
void pebbles(QPainter& painter, const std::vector<Pebble>& stones, int lineWidth) {
    solidPen(painter, lineWidth);
    painter.setBrush(Qt::white);
    for (const Pebble& stone : stones)
        painter.drawEllipse(QRect(stone.x, stone.y, stone.width, stone.height));
    painter.setBrush(Qt::NoBrush);
}

// Lines rising to the right, `spacing` apart along each edge; the spacing divides the tile.
void diagonalLines(QPainter& painter, QSize size, int spacing, int lineWidth) {
    solidPen(painter, lineWidth);
    // Each line starts at (c, 0) on the top edge and ends one height lower and one height to the
    // left, so start points up to width + height cover the whole tile. For 80 pixels at spacing 8
    // that is 21 lines.
    const int reach = size.width() + size.height();
    for (int c = 0; c <= reach; c += spacing)
        painter.drawLine(c, 0, c - size.height(), size.height());
}

// Fixed stone positions: scattered by eye, kept clear of each other.
const std::vector<Pebble> kSmallPebblesWithDots{{6, 8, 10, 7},  {44, 4, 8, 6}, {24, 34, 12, 8},
                                                {60, 44, 9, 7}, {8, 60, 8, 6}, {40, 64, 11, 8}};
// The large sets are placed for the 96 x 192 tiles of 10 and 12, the small sets for the 80 x 80
// tiles of 9 and 11.
const std::vector<Pebble> kLargePebblesWithDots{
    {6, 10, 18, 12},   {56, 22, 14, 10},  {24, 62, 20, 14}, {70, 86, 16, 12},
    {10, 118, 14, 10}, {48, 134, 22, 14}, {8, 168, 16, 11}, {66, 170, 14, 10}};
const std::vector<Pebble> kSmallPebbles{
    {4, 4, 14, 9},  {34, 8, 9, 7},  {56, 2, 16, 11},  {16, 26, 10, 8}, {44, 28, 18, 12},
    {4, 48, 12, 9}, {28, 52, 9, 7}, {60, 54, 13, 10}, {40, 68, 10, 8}, {14, 68, 8, 6}};
const std::vector<Pebble> kLargePebbles{
    {4, 6, 26, 16},    {42, 4, 16, 12},   {66, 14, 24, 18},  {14, 36, 18, 13},
    {46, 42, 28, 18},  {4, 70, 22, 15},   {34, 80, 15, 11},  {62, 76, 26, 17},
    {12, 104, 16, 12}, {38, 106, 30, 20}, {76, 108, 16, 12}, {4, 136, 24, 17},
    {40, 140, 18, 13}, {66, 138, 24, 16}, {16, 166, 20, 14}, {52, 168, 28, 18}};

QImage makeTexture(int number) {
    const QSize size = layerTextureSize(number);
    // RGB32 has no alpha, and the white fill is the ground the black motif is painted on.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The lambdas capture the size by value and are used only within this call. The pebble motifs
    // need no size because their positions are fixed.
    Motif motif;
    switch (number) {
    case 1:
        motif = [size](QPainter& p) { staggeredDots(p, size, 10, 2); };
        break;
    case 2:
        motif = [size](QPainter& p) { staggeredDots(p, size, 16, 3); };
        break;
    case 3:
        motif = [size](QPainter& p) { staggeredDashes(p, size, 6, 15, 6, 1); };
        break;
    case 4:
        motif = [size](QPainter& p) { staggeredDashes(p, size, 6, 32, 14, 2); };
        break;
    case 5:
        motif = [size](QPainter& p) { brickBond(p, size, 6, 30, 1, false); };
        break;
    case 6:
        motif = [size](QPainter& p) { brickBond(p, size, 6, 48, 2, false); };
        break;
    case 7:
        motif = [size](QPainter& p) { brickBond(p, size, 6, 30, 1, true); };
        break;
    case 8:
        motif = [size](QPainter& p) { brickBond(p, size, 6, 48, 2, true); };
        break;
    case 9:
        motif = [size](QPainter& p) {
            staggeredDots(p, size, 8, 1);
            pebbles(p, kSmallPebblesWithDots, 1);
        };
        break;
    case 10:
        motif = [size](QPainter& p) {
            staggeredDots(p, size, 12, 2);
            pebbles(p, kLargePebblesWithDots, 2);
        };
        break;
    case 11:
        motif = [](QPainter& p) { pebbles(p, kSmallPebbles, 1); };
        break;
    case 12:
        motif = [](QPainter& p) { pebbles(p, kLargePebbles, 2); };
        break;
    case 13:
        motif = [size](QPainter& p) { diagonalLines(p, size, 8, 1); };
        break;
    case 14:
        motif = [size](QPainter& p) { diagonalLines(p, size, 16, 2); };
        break;
    // An unknown number leaves the motif empty, so the check below skips painting and the image
    // stays blank.
    default:
        break;
    }
    if (motif) drawWrapped(painter, size, motif);
    return image;
}

} // namespace

// Each size holds whole periods of its motif. 96 x 69 fits three 32-pixel dash periods or two
// 48-pixel bricks, and 30 x 42 fits two 15-pixel dash periods or one 30-pixel brick over six
// 7-pixel courses.
QSize layerTextureSize(int number) {
    switch (number) {
    case 1:
    case 9:
    case 11:
    case 13:
        return {80, 80};
    case 2:
    case 14:
        return {96, 96};
    case 3:
    case 5:
    case 7:
        return {30, 42};
    case 4:
    case 6:
    case 8:
        return {96, 69};
    case 10:
    case 12:
        return {96, 192};
    default:
        return {};
    }
}

const QImage& layerTexture(int number) {
    // The lambda runs once, on the first call; C++ makes that first initialisation of a local
    // static thread-safe. Texture n is stored at index n - 1.
    static const std::array<QImage, kLayerTextureCount> textures = [] {
        std::array<QImage, kLayerTextureCount> made;
        for (int n = 1; n <= kLayerTextureCount; ++n)
            made[static_cast<std::size_t>(n - 1)] = makeTexture(n);
        return made;
    }();
    // A default QImage is null. Returning a static keeps the returned reference valid for
    // out-of-range numbers.
    static const QImage none;
    if (number < 1 || number > kLayerTextureCount) return none;
    return textures[static_cast<std::size_t>(number - 1)];
}

} // namespace vorlan::platform
