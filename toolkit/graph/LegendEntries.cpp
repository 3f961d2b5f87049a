/*
 * Collects a legend entry for each active curve in curve order, takes its display name and lets
 * the graph's onGetCaption rewrite that name before it is stored.
 */
#include "LegendEntries.h"

namespace vorlan::toolkit {

std::vector<LegendEntry> buildLegendEntries(const TGraphPlot& graph) {
    std::vector<LegendEntry> entries;
    for (int index = 0; index < graph.CurveCount(); ++index) {
        if (!graph.Curves[index].Active) continue;
        std::string name = graph.displayName(index);
        if (graph.onGetCaption) graph.onGetCaption(index, name);
        entries.push_back({index, std::move(name)});
    }
    return entries;
}

} // namespace vorlan::toolkit
