/*
 * Window-free rules of the graph window: zoom ranges, clamping and hit tests against the plot
 * rectangle, the pointer readout, the window caption, and the legend list's font, size, entry hit
 * test and position. Every function is stateless; the window passes in pixel rectangles, data
 * ranges or graph settings and applies the results.
 */
#include "GraphWindowRules.h"

#include "GeneralNumberFormat.h"

#include <algorithm>

namespace vorlan::toolkit {

AxisRange ZoomInRange(const AxisRange& full, Extended from, Extended to) {
    AxisRange range{std::min(from, to), std::max(from, to)};
    // Full 0..100 and a drag from 12 to 10: 100 > 20 x 2, so half is 2.5 and the range becomes
    // 8.5..13.5. A drag from 0 to 1 first gives -2..3, which is shifted to 0..5.
    if (full.span() > kMostZoom * range.span()) {
        const Extended centre = (range.min + range.max) / 2;
        const Extended half = full.span() / (2 * kMostZoom);
        range = {centre - half, centre + half};
        if (range.min < full.min) {
            range.max += full.min - range.min;
            range.min = full.min;
        } else if (range.max > full.max) {
            range.min -= range.max - full.max;
            range.max = full.max;
        }
    }
    return range;
}

AxisRange ZoomOutRange(const AxisRange& full, const AxisRange& current, Extended at) {
    // Full 0..100, current 10..20 and a click at 95: half is 10, the centre is held to 90, and the
    // result is 80..100.
    const Extended half = std::min(current.span(), full.span() / 2);
    const Extended low = full.min + half;
    const Extended high = full.max - half;
    const Extended centre = at < low ? low : (at > high ? high : at);
    return {centre - half, centre + half};
}

platform::Point ClampToPlot(platform::Point point, const platform::Rect& plot) {
    // Raising each upper bound to its lower one keeps std::clamp's lo <= hi precondition for an
    // inverted rectangle.
    return {std::clamp(point.x, plot.left, std::max(plot.left, plot.right)),
            std::clamp(point.y, plot.top, std::max(plot.top, plot.bottom))};
}

bool InsidePlot(platform::Point point, const platform::Rect& plot) {
    return point.x >= plot.left && point.x <= plot.right && point.y >= plot.top &&
           point.y <= plot.bottom;
}

std::string PointerReadout(Extended x, Extended y) {
    return "X: " + formatGeneral(x, 5, 2) + " Y: " + formatGeneral(y, 5, 2);
}

namespace {
// Only spaces are stripped, so a caption made only of tabs still counts as set.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
} // namespace

std::string GraphWindowCaption(const TGraphPlot& graph) {
    if (!trimmed(graph.Caption).empty()) return graph.Caption;
    const std::string x = trimmed(graph.XCaption);
    const std::string y = trimmed(graph.YCaption);
    // One axis caption alone is used as it is; with neither, the caption is "Graph".
    if (x.empty() || y.empty()) return x.empty() ? (y.empty() ? "Graph" : y) : x;
    return x + " vs " + y;
}

LegendListSize LegendSize(int entryCount, int itemHeight, int widestMarkedTextWidth,
                          int pixelsPerInch, int width) {
    LegendListSize size;
    size.height = std::max(0, entryCount) * itemHeight + 3;
    size.width = std::max(width, widestMarkedTextWidth + pixelsPerInch / 4);
    return size;
}

int LegendFontPoints(int sizeFont, int legendFont) {
    // At the defaults, 10 x 11 div 10 gives 11 points, and 11 x 3 div 2 gives an item height of
    // 16.
    return std::max(1, sizeFont * legendFont / 10);
}

int LegendItemHeight(int fontPoints) {
    return std::max(1, fontPoints * 3 / 2);
}

int LegendEntryAt(int y, int itemHeight, int entryCount) {
    if (y < 0 || itemHeight <= 0) return -1;
    const int entry = y / itemHeight;
    return entry < entryCount ? entry : -1;
}

platform::Point LegendCornerPosition(const platform::Rect& plot, int width, int height) {
    return {plot.right - width, plot.bottom - height};
}

platform::Point KeepInsideClient(platform::Point topLeft, int width, int height, int clientWidth,
                                 int clientHeight) {
    // The min is taken before the max, so a list larger than the client area ends at 0.
    return {std::max(0, std::min(topLeft.x, clientWidth - width)),
            std::max(0, std::min(topLeft.y, clientHeight - height))};
}

std::string LegendEntryText(const std::string& name, bool visible) {
    return visible ? name + " *" : name;
}

} // namespace vorlan::toolkit
