/*
 * Every drawing call goes through record, which appends a CanvasCall stamped with the current pen,
 * brush, font and clip; the caller then fills in points, rectangle or text. The setters only
 * change state and record nothing.
 */
#include "RecordingCanvas.h"

#include <cstdlib>

namespace vorlan::platform {

RecordingCanvas::RecordingCanvas(int pixelsPerInchX, int pixelsPerInchY, int fontHeight)
    : pixelsPerInchX_(pixelsPerInchX), pixelsPerInchY_(pixelsPerInchY) {
    // The height is kept as given. textExtent uses its absolute value, so a negative height
    // measures the same as a positive one.
    font_.height = fontHeight;
}

CanvasCall& RecordingCanvas::record(CanvasCallKind kind) {
    CanvasCall& call = calls_.emplace_back();
    call.kind = kind;
    call.pen = pen_;
    call.brush = brush_;
    call.font = font_;
    call.clip = clip_;
    return call;
}

void RecordingCanvas::moveTo(int x, int y) {
    record(CanvasCallKind::MoveTo).points = {{x, y}};
}

void RecordingCanvas::lineTo(int x, int y) {
    record(CanvasCallKind::LineTo).points = {{x, y}};
}

void RecordingCanvas::rectangle(const Rect& rect) {
    record(CanvasCallKind::Rectangle).rect = rect;
}

void RecordingCanvas::fillRect(const Rect& rect) {
    record(CanvasCallKind::FillRect).rect = rect;
}

void RecordingCanvas::polygon(const std::vector<Point>& points) {
    record(CanvasCallKind::Polygon).points = points;
}

void RecordingCanvas::textOut(int x, int y, std::string_view text,
                              std::optional<Color> background) {
    CanvasCall& call = record(CanvasCallKind::TextOut);
    call.points = {{x, y}};
    call.text = std::string(text);
    call.textBackground = background;
}

Size RecordingCanvas::textExtent(std::string_view text) {
    const int height = std::abs(font_.height);
    // With height 14 each character is 7 wide, so "abc" measures 21 by 14. Height 15 gives 8 per
    // character.
    const int characterWidth = (height + 1) / 2;
    return {static_cast<int>(text.size()) * characterWidth, height};
}

void RecordingCanvas::setClipRect(const Rect& rect) {
    // clip_ is set before recording, so the SetClip entry already carries the new clip. ClearClip
    // likewise records with no clip.
    clip_ = rect;
    record(CanvasCallKind::SetClip).rect = rect;
}

void RecordingCanvas::clearClip() {
    clip_.reset();
    record(CanvasCallKind::ClearClip);
}

std::vector<CanvasCall> RecordingCanvas::callsOfKind(CanvasCallKind kind) const {
    std::vector<CanvasCall> matching;
    // Returns copies, which later drawing calls or clearCalls leave unchanged.
    for (const CanvasCall& call : calls_)
        if (call.kind == kind) matching.push_back(call);
    return matching;
}

} // namespace vorlan::platform
