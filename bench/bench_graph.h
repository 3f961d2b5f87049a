#pragma once
// The graph both graph benchmarks draw: 21 capacity curves of 150 points against depth and
// seven soil layers beside them, the size of a large run's total-capacity graph.
#include "GraphPlot.h"

#include <string>

namespace vorlan::bench {

inline void fillLargeCapacityGraph(toolkit::TGraphPlot& graph) {
    graph.XCaption = "Ultimate Total Capacity ";
    graph.XUnits = "F2";
    graph.YCaption = "Depth ";
    graph.YUnits = "L2";
    graph.ShowLayers = true;
    graph.SetCurveCount(21);
    graph.SetPointCount(150);
    for (int c = 0; c < 21; ++c) {
        graph.Curves[c].Name = "Dia=" + std::to_string(3 + c) + " ft";
        for (int j = 0; j < 150; ++j) {
            const long double depth = j * 0.5L;
            graph.Curves[c].Points[j] = {(1 + 0.2L * c) * (8 * depth + 0.1L * depth * depth),
                                         depth};
        }
    }
    const int codes[] = {7, 1, 8, 9, 10, 11, 12};
    graph.SetLayerCount(7);
    graph.SetLayerPointCount(1);
    for (int i = 0; i < 7; ++i) {
        graph.Layers[i].Name = " LAYER " + std::to_string(i + 1) + " ";
        graph.Layers[i].Points[0] = {static_cast<long double>(codes[i]), 11.0L * (i + 1)};
    }
}

} // namespace vorlan::bench
