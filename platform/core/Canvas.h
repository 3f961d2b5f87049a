#pragma once
// The drawing surface shared by the graph window, the printer and pictures. Coordinates are
// device pixels; rectangles include their left and top edges and exclude their right and bottom
// edges, as window-system rectangles do. Texts are single-byte Windows-1252 strings, like every
// text of the document.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan::platform {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class PenStyle { Solid, Dotted };
// NotXor draws a line that a second drawing of the same line removes (rubber bands).
enum class PenMode { Copy, NotXor };

struct Pen {
    Color color = kBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid, Clear, Hatched, Pattern };
enum class HatchStyle {
    Horizontal,
    Vertical,
    ForwardDiagonal,
    BackwardDiagonal,
    Cross,
    DiagonalCross
};

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Color color = kWhite;
    HatchStyle hatch = HatchStyle::Horizontal; // with BrushStyle::Hatched; lines in `color`
    int texture = 0; // with BrushStyle::Pattern: the layer texture number, 1 to 14
    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
    std::string face = "Times New Roman";
    int height = 14;  // character height in pixels
    int weight = 400; // 400 normal, 700 bold
    int angle = 0;    // degrees counter-clockwise; 90 reads upwards
    Color color = kBlack;
    friend bool operator==(const Font&, const Font&) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setPen(const Pen& pen) = 0;
    virtual const Pen& pen() const = 0;
    virtual void setBrush(const Brush& brush) = 0;
    virtual const Brush& brush() const = 0;
    virtual void setFont(const Font& font) = 0;
    virtual const Font& font() const = 0;

    virtual void moveTo(int x, int y) = 0;
    // A line in the pen from the current position to (x, y), which becomes the current position.
    virtual void lineTo(int x, int y) = 0;
    // Outline in the pen (none with a zero-width pen is not offered: callers use fillRect),
    // inside filled with the brush.
    virtual void rectangle(const Rect& rect) = 0;
    // Fills with the brush, no outline.
    virtual void fillRect(const Rect& rect) = 0;
    // A closed polygon: outline in the pen, inside filled with the brush.
    virtual void polygon(const std::vector<Point>& points) = 0;

    // Text whose unrotated box has its top-left corner at (x, y); a rotated font turns the box
    // about that corner. Transparent unless a background colour is given.
    virtual void textOut(int x, int y, std::string_view text,
                         std::optional<Color> background = std::nullopt) = 0;
    // Width and height of the text's unrotated box in the current font.
    virtual Size textExtent(std::string_view text) = 0;

    virtual void setClipRect(const Rect& rect) = 0;
    virtual void clearClip() = 0;

    virtual int pixelsPerInchX() const = 0;
    virtual int pixelsPerInchY() const = 0;
};

} // namespace vorlan::platform
