#pragma once
// A canvas that draws nothing and keeps a list of what was asked of it, so drawing procedures
// can be checked call by call without a window system. Text is measured with a fixed pitch:
// every character is half the font height wide (rounded up) and a line is the font height tall.
#include "Canvas.h"

#include <optional>
#include <string>
#include <vector>

namespace vorlan::platform {

enum class CanvasCallKind {
    MoveTo,
    LineTo,
    Rectangle,
    FillRect,
    Polygon,
    TextOut,
    SetClip,
    ClearClip
};

struct CanvasCall {
    CanvasCallKind kind = CanvasCallKind::MoveTo;
    std::vector<Point> points; // MoveTo/LineTo: the point; Polygon: its vertices; TextOut: origin
    Rect rect;                 // Rectangle, FillRect, SetClip
    std::string text;          // TextOut
    std::optional<Color> textBackground;
    Pen pen; // state in force when the call was made
    Brush brush;
    Font font;
    std::optional<Rect> clip;
};

class RecordingCanvas final : public Canvas {
public:
    RecordingCanvas(int pixelsPerInchX, int pixelsPerInchY, int fontHeight = 14);

    void setPen(const Pen& pen) override { pen_ = pen; }
    const Pen& pen() const override { return pen_; }
    void setBrush(const Brush& brush) override { brush_ = brush; }
    const Brush& brush() const override { return brush_; }
    void setFont(const Font& font) override { font_ = font; }
    const Font& font() const override { return font_; }

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void rectangle(const Rect& rect) override;
    void fillRect(const Rect& rect) override;
    void polygon(const std::vector<Point>& points) override;
    void textOut(int x, int y, std::string_view text,
                 std::optional<Color> background = std::nullopt) override;
    Size textExtent(std::string_view text) override;
    void setClipRect(const Rect& rect) override;
    void clearClip() override;

    int pixelsPerInchX() const override { return pixelsPerInchX_; }
    int pixelsPerInchY() const override { return pixelsPerInchY_; }

    const std::vector<CanvasCall>& calls() const { return calls_; }
    std::vector<CanvasCall> callsOfKind(CanvasCallKind kind) const;
    void clearCalls() { calls_.clear(); }

private:
    CanvasCall& record(CanvasCallKind kind);

    int pixelsPerInchX_;
    int pixelsPerInchY_;
    Pen pen_;
    Brush brush_;
    Font font_;
    std::optional<Rect> clip_;
    std::vector<CanvasCall> calls_;
};

} // namespace vorlan::platform
