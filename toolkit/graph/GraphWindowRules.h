#pragma once
// What the graph window decides without a window: zooming in to a dragged box and out around
// a clicked point, the pointer readout in the caption, and where the legend list sits and how
// big it is.
#include "Canvas.h"
#include "DataRanges.h"
#include "GraphPlot.h"

#include <string>

namespace vorlan::toolkit {

// A zoom never shows less than a twentieth of the full span of an axis.
inline constexpr int kMostZoom = 20;

// The range between two values of a dragged box. A range narrower than 1/20 of the full span
// becomes 1/20 of it, centred on the box and shifted to stay inside the full range.
AxisRange ZoomInRange(const AxisRange& full, Extended from, Extended to);

// Doubles the visible span around the clicked value, up to the full range.
AxisRange ZoomOutRange(const AxisRange& full, const AxisRange& current, Extended at);

// A point clamped into the plot rectangle (edges included).
platform::Point ClampToPlot(platform::Point point, const platform::Rect& plot);

// True when the point lies inside the plot rectangle, edges included.
bool InsidePlot(platform::Point point, const platform::Rect& plot);

// The pointer readout "X: <x> Y: <y>", each value with 5 significant digits. It goes to a
// status line, never into the window's caption or the Window menu.
std::string PointerReadout(Extended x, Extended y);

// The caption of a graph's window from the moment it opens: the graph's Caption, or, for a
// graph without one, what its axes show ("Axial Load vs Settlement").
std::string GraphWindowCaption(const TGraphPlot& graph);

// --- the legend list of the window

inline constexpr int kLegendItemHeight = 16;     // the list's item height at creation
inline constexpr int kLegendNarrowestWidth = 21; // width before it grows to its texts

struct LegendListSize {
    int width = kLegendNarrowestWidth;
    int height = 3;
};

// Entries x item height + 3 high; as wide as the widest "name *" text plus a quarter inch,
// never narrower than `width`.
LegendListSize LegendSize(int entryCount, int itemHeight, int widestMarkedTextWidth,
                          int pixelsPerInch, int width = kLegendNarrowestWidth);

// The legend's font size in points at a text size: SizeFont x LegendFont div 10; its item
// height is that size x 3 div 2.
int LegendFontPoints(int sizeFont, int legendFont);
int LegendItemHeight(int fontPoints);

// The entry under a y position inside the list; -1 when none.
int LegendEntryAt(int y, int itemHeight, int entryCount);

// The list's top-left corner that puts its bottom-right corner on the plot's.
platform::Point LegendCornerPosition(const platform::Rect& plot, int width, int height);

// The list's top-left corner moved left or up as far as needed to stay in the client area,
// never beyond 0.
platform::Point KeepInsideClient(platform::Point topLeft, int width, int height, int clientWidth,
                                 int clientHeight);

// The text of a legend entry: its name, with " *" while its curve is drawn.
std::string LegendEntryText(const std::string& name, bool visible);

} // namespace vorlan::toolkit
