/*
 * Maps a soil type code to the name and fill pattern of a layer strip. It then writes one layer
 * line per soil-table row onto a depth graph.
 */
#include "SoilLayerOverlay.h"

#include "SoilTables.h"

#include <vorlan/SoilType.h>

#include <array>

namespace vorlan::app {

std::optional<SoilLayerLabel> soilLayerLabel(int soilType) {
    // The strip shows both strong rocks alike; decomposed rock or gravel (5) and gravelly
    // sand (8) share the "GW" label but not the pattern; 6 is the weak rock.
    static const std::array<SoilLayerLabel, 9> labels = {{{" SAND ", 7},
                                                          {" CLAY ", 1},
                                                          {" SHALE ", 8},
                                                          {" ROCK ", 9},
                                                          {" GW ", 12},
                                                          {" WEAK ROCK ", 10},
                                                          {" ROCK ", 9},
                                                          {" GW ", 11},
                                                          {" GRAVEL ", 12}}};
    if (!isSoilTypeCode(soilType)) return std::nullopt;
    // The table is indexed from kFirstSoilTypeCode, so entry n belongs to the n-th soil type code.
    // Codes rejected by isSoilTypeCode get no label.
    return labels[static_cast<std::size_t>(soilType - kFirstSoilTypeCode)];
}

void addSoilLayerOverlay(toolkit::TGraphPlot& graph, const toolkit::TGridTable& layers) {
    if (graph.CurveCount() < 1 || graph.Curves[0].Points.empty()) return;
    // The layer count and one point per layer are set before the loop, which writes
    // graph.Layers[row] and Points[0] for every row.
    graph.SetLayerCount(layers.RowCount());
    graph.SetLayerPointCount(1);
    for (int row = 0; row < layers.RowCount(); ++row) {
        toolkit::TLine& layer = graph.Layers[row];
        // Every row first gets a 1-based "LAYER n" name, which is what remains when its soil type
        // has no label.
        layer.Name = "LAYER " + std::to_string(row + 1);
        const auto label =
            soilLayerLabel(layers.Cells(toolkit::SoilTables::kSoilTypeColumn, row).AsInteger());
        if (!label) continue;
        layer.Name = label->name;
        layer.Points[0].X = label->patternCode;
        // X holds the pattern code, not a plot coordinate; Y is the bottom depth read from the
        // layer table.
        layer.Points[0].Y = layers.Cells(toolkit::SoilTables::kBottomDepthColumn, row).AsFloat();
    }
}

} // namespace vorlan::app
