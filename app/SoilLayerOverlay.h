#pragma once
// The soil-layer overlay of a depth graph: one layer line per row of the soil layer table,
// named for the soil type, whose single point carries the fill pattern of the layer strip
// (X) and the depth of the layer's bottom (Y).
#include "GraphPlot.h"

#include <optional>
#include <string>

namespace vorlan::toolkit {
class TGridTable;
}

namespace vorlan::app {

struct SoilLayerLabel {
    std::string name;
    int patternCode = 0;
};

// The strip's name and pattern of a soil type item (1 to 9); nothing for any other item.
std::optional<SoilLayerLabel> soilLayerLabel(int soilType);

// Nothing happens unless the graph has a first curve with at least one point. Otherwise the
// graph gets one layer line per row of `layers`; a row of an unknown soil type keeps the
// name "LAYER n" and its point as it was.
void addSoilLayerOverlay(toolkit::TGraphPlot& graph, const toolkit::TGridTable& layers);

} // namespace vorlan::app
