#pragma once
// Where a legend box goes in the plot: the graph window's legend list and the legend box of
// printed and saved pictures follow the same rule.
#include "Canvas.h"
#include "DataRanges.h"
#include "GraphPlot.h"

namespace vorlan::toolkit {

// The corner of the plot for a legend box of `width` x `height` pixels: the bottom-right one
// unless the drawn curves run through it and another corner is freer. A legend over the ends
// of the curves would hide the capacities at the deepest shafts. Corners are tried
// bottom-right, bottom-left, top-right, top-left; the one crossed by the fewest samples of the
// active, visible curves (mapped with `ranges` onto `plot`) wins, the earliest on ties.
platform::Rect FreestLegendCorner(const TGraphPlot& graph, const platform::Rect& plot,
                                  const DataRanges& ranges, int width, int height);

} // namespace vorlan::toolkit
