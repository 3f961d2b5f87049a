#pragma once
// Where the plot rectangle and the soil-layer strip sit inside a drawing area. The margins
// leave room for the axis captions and tick labels and scale with the font unit u (the font
// height at the graph's text size) and the device's pixels per inch.
#include "Canvas.h"
#include "GraphPlot.h"

#include <optional>

namespace vorlan::toolkit {

struct PlotLayout {
    platform::Rect plot;                      // L, T, R, B
    std::optional<platform::Rect> layerStrip; // with ShowLayers
};

// The canvas font's height in pixels scaled by SizeFont / 10, truncated.
int fontUnit(int canvasFontHeight, int sizeFont);

// The layer strip takes an inch (half an inch in pictures) off the plot's right side and
// starts a fifth of an inch right of the plot. `layerNameWidth` (the widest layer name in
// pixels, 0 when not measured) widens the strip when a name would not fit: a clipped
// " WEAK ROCK " tells the reader nothing.

// The window's layout.
PlotLayout screenPlotLayout(const TGraphPlot& graph, const platform::Rect& area, int pixelsPerInchX,
                            int pixelsPerInchY, int fontUnit, int layerNameWidth = 0);

// A page within the printer margins: the plot reaches to two font units from the right and
// the far edge of the area, room for half of the last tick label of each axis.
PlotLayout printPlotLayout(const TGraphPlot& graph, const platform::Rect& area, int pixelsPerInchX,
                           int pixelsPerInchY, int fontUnit, int layerNameWidth = 0);

// A saved picture: the window's layout with a layer strip half as wide.
PlotLayout bitmapPlotLayout(const TGraphPlot& graph, const platform::Rect& area, int pixelsPerInchX,
                            int pixelsPerInchY, int fontUnit, int layerNameWidth = 0);

} // namespace vorlan::toolkit
