#pragma once
// Draws one graph onto a canvas: white background, axis captions with unit labels, dotted grid
// and tick labels, the curves in palette colours with markers, the legend box of printed and
// saved pictures, the soil-layer strip and the frame. The same procedure serves the window, the
// printer and pictures; only the drawing state differs.
#include "Canvas.h"
#include "DataRanges.h"
#include "GraphPlot.h"
#include "LegendEntries.h"
#include "PlotLayout.h"

#include <vector>

// The legend box of printed and saved pictures lists the visible curves, each with its marker
// and its name in its colour. It goes in the plot's bottom-right corner, or in the first other
// corner that the curves cross less (bottom-left, top-right, top-left).

namespace vorlan::toolkit {

struct GraphDrawingState {
    platform::Rect area; // the drawing area in canvas pixels
    int pixelsPerInchX = 96;
    int pixelsPerInchY = 96;
    PlotLayout layout;
    DataRanges ranges;
    bool pictureMode = false; // printing or saving: the legend box is drawn into the picture
    bool bitmapMode = false;  // saving: the smaller layer textures
};

// The font unit of a canvas for a graph: the canvas font's height scaled by SizeFont.
int canvasFontUnit(const platform::Canvas& canvas, const TGraphPlot& graph);

// The widest layer name in the canvas font (the layer strip writes names in it), for the
// layouts' layerNameWidth.
int widestLayerNameWidth(platform::Canvas& canvas, const TGraphPlot& graph);

// Draws the graph. The canvas's own font gives the base text height; the canvas's pen, brush,
// font and clip are left as drawing leaves them (the clip is the drawing area).
void paintGraph(platform::Canvas& canvas, const TGraphPlot& graph, const GraphDrawingState& state,
                const std::vector<LegendEntry>& legend);

} // namespace vorlan::toolkit
