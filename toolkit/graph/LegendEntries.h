#pragma once
// The legend: the active curves in curve order, each with its display name (which the graph's
// onGetCaption may change). An entry's position is also its colour slot and marker shape.
#include "GraphPlot.h"

#include <string>
#include <vector>

namespace vorlan::toolkit {

struct LegendEntry {
    int curveIndex = 0;
    std::string text;
};

std::vector<LegendEntry> buildLegendEntries(const TGraphPlot& graph);

} // namespace vorlan::toolkit
