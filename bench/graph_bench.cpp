// Drawing a full graph window's worth of curves into a picture: 21 curves of 150 points with a
// marker at every point, the soil-layer strip and the legend box, into a 1200 x 800 image.
// The goal is well under 20 ms a drawing.
#include "DataRanges.h"
#include "GraphPainter.h"
#include "GraphPlot.h"
#include "LegendEntries.h"
#include "PlotLayout.h"
#include "QtCanvas.h"
#include "bench_graph.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <memory>

namespace {

using namespace vorlan::toolkit;

void fillGraph(TGraphPlot& graph) {
    vorlan::bench::fillLargeCapacityGraph(graph);
}

void DrawGraphOf21CurvesInto1200x800(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "graph_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto application = std::make_unique<QGuiApplication>(argc, argv);

    TGraphPlot graph;
    fillGraph(graph);
    graph.Markers = static_cast<int>(state.range(0));
    graph.ShowLayers = state.range(1) != 0;
    QImage image(1200, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        vorlan::platform::QtCanvas canvas(image, 96, 96);
        GraphDrawingState drawing;
        drawing.area = {0, 0, 1200, 800};
        drawing.layout =
            bitmapPlotLayout(graph, drawing.area, 96, 96, canvasFontUnit(canvas, graph),
                             widestLayerNameWidth(canvas, graph));
        drawing.ranges = *computeDataRanges(graph);
        drawing.pictureMode = true;
        drawing.bitmapMode = true;
        paintGraph(canvas, graph, drawing, buildLegendEntries(graph));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(DrawGraphOf21CurvesInto1200x800)
    ->ArgNames({"markers", "layers"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
