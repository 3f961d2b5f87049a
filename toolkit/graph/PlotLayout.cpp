#include "PlotLayout.h"

#include <algorithm>
#include <cstdlib>

namespace vorlan::toolkit {
namespace {

// The strip takes `shift` pixels off the plot's right side and starts a fifth of an inch
// beyond the plot's new right edge; more when the widest name needs it (names and a pixel of
// outline on each side).
void placeLayerStrip(const TGraphPlot& graph, PlotLayout& layout, int shift, int pixelsPerInchX,
                     int layerNameWidth) {
    if (!graph.ShowLayers) return;
    if (layerNameWidth > 0) shift = std::max(shift, pixelsPerInchX / 5 + layerNameWidth + 4);
    const int oldRight = layout.plot.right;
    layout.plot.right -= shift;
    layout.layerStrip = platform::Rect{layout.plot.right + pixelsPerInchX / 5, layout.plot.top,
                                       oldRight, layout.plot.bottom};
}

platform::Rect screenRectangle(const TGraphPlot& graph, const platform::Rect& area, int px, int py,
                               int u) {
    platform::Rect plot;
    plot.left = area.left + 2 * u + px / 8 + u / 8;
    plot.right = area.right - px / 4 - u / 2;
    if (graph.XOnTop) {
        plot.top = area.top + 2 * u + py / 8 + u / 8;
        plot.bottom = area.bottom - py / 4 - u / 2;
    } else {
        plot.top = area.top + u / 2 + py / 4;
        plot.bottom = area.bottom - 2 * u - py / 8 - u / 8;
    }
    return plot;
}

void makeRoomForTitle(const TGraphPlot& graph, platform::Rect& plot, int u) {
    if (graph.Title.empty()) return;
    if (graph.TitleOnTop)
        plot.top += u / 8 + u;
    else
        plot.bottom -= u;
}

} // namespace

int fontUnit(int canvasFontHeight, int sizeFont) {
    return std::abs(canvasFontHeight) * sizeFont / 10;
}

PlotLayout screenPlotLayout(const TGraphPlot& graph, const platform::Rect& area, int pixelsPerInchX,
                            int pixelsPerInchY, int u, int layerNameWidth) {
    PlotLayout layout{screenRectangle(graph, area, pixelsPerInchX, pixelsPerInchY, u),
                      std::nullopt};
    makeRoomForTitle(graph, layout.plot, u);
    placeLayerStrip(graph, layout, pixelsPerInchX, pixelsPerInchX, layerNameWidth);
    return layout;
}

PlotLayout printPlotLayout(const TGraphPlot& graph, const platform::Rect& area, int pixelsPerInchX,
                           int pixelsPerInchY, int u, int layerNameWidth) {
    const int px = pixelsPerInchX;
    // The tick labels at the far ends of both axes are centred on their ticks: half of each
    // reaches beyond the plot, and a plot reaching the margins had the last depth label cut
    // off at the page's margin. Two font units hold half of the longest label ("1.235E04").
    const int farEndRoom = 2 * u;
    PlotLayout layout;
    layout.plot.left = area.left + 2 * u + px / 8 + u / 8;
    layout.plot.right = area.right - farEndRoom;
    if (graph.XOnTop) {
        layout.plot.top = area.top + 2 * u + px / 8 + u / 8;
        layout.plot.bottom = area.bottom - farEndRoom;
    } else {
        layout.plot.top = area.top + farEndRoom;
        layout.plot.bottom = area.bottom - 2 * u - px / 8 - u / 8;
    }
    if (!graph.Title.empty()) {
        if (graph.TitleOnTop)
            layout.plot.top += pixelsPerInchY / 4;
        else
            layout.plot.bottom -= pixelsPerInchY / 2;
    }
    placeLayerStrip(graph, layout, px, px, layerNameWidth);
    return layout;
}

PlotLayout bitmapPlotLayout(const TGraphPlot& graph, const platform::Rect& area, int pixelsPerInchX,
                            int pixelsPerInchY, int u, int layerNameWidth) {
    PlotLayout layout{screenRectangle(graph, area, pixelsPerInchX, pixelsPerInchY, u),
                      std::nullopt};
    // The title moves the plot as on the screen: without it a title on top would overwrite the
    // horizontal tick labels and one at the bottom the lowest part of the plot.
    makeRoomForTitle(graph, layout.plot, u);
    placeLayerStrip(graph, layout, pixelsPerInchX / 2, pixelsPerInchX, layerNameWidth);
    return layout;
}

} // namespace vorlan::toolkit
