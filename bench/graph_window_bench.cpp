// Repainting the graph window: 21 curves of 150 points with markers, the soil-layer strip and
// the legend, in a 1200 x 800 window. A repaint after a change (zoom, marker, line width)
// draws the graph afresh; moving the rubber band only copies the last drawing and draws the
// band. The goal is well under a frame (16 ms) for both.
#include "PlotForm.h"
#include "bench_graph.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include <memory>

namespace {

using namespace vorlan::toolkit;

QApplication& application() {
    static int argc = 1;
    static char name[] = "graph_window_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto app = std::make_unique<QApplication>(argc, argv);
    return *app;
}

void fillGraph(TGraphPlot& graph) {
    graph.Caption = "Ultimate Total Capacity";
    vorlan::bench::fillLargeCapacityGraph(graph);
}

struct Window {
    TGraphPlot graph;
    vorlan::platform::ScriptedMessageService messages;
    std::unique_ptr<TPlotForm> form;

    explicit Window(int markers) {
        application();
        fillGraph(graph);
        graph.Markers = markers;
        PlotFormServices services;
        services.messages = &messages;
        form = std::make_unique<TPlotForm>(graph, services);
        form->resize(1200, 800);
        form->show();
        QCoreApplication::processEvents();
    }
};

void send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// A change that needs the graph drawn afresh, then the repaint.
void RepaintGraphWindowOf21Curves(benchmark::State& state) {
    Window window(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        window.form->SetLineWidth(1);
        window.form->repaint();
    }
}
BENCHMARK(RepaintGraphWindowOf21Curves)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Zoom in to a box and back out with two right clicks, each followed by its repaint.
void ZoomInAndOutOf21Curves(benchmark::State& state) {
    Window window(1);
    TPlotForm& form = *window.form;
    const auto& plot = form.Layout().plot;
    const QPoint from(plot.left + (plot.right - plot.left) / 3,
                      plot.top + (plot.bottom - plot.top) / 3);
    const QPoint to(plot.left + (plot.right - plot.left) / 2,
                    plot.top + (plot.bottom - plot.top) / 2);
    for (auto _ : state) {
        send(form, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(form, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        form.repaint();
        for (int click = 0; click < 2; ++click) {
            send(form, QEvent::MouseButtonPress, to, Qt::RightButton, Qt::RightButton);
            send(form, QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
            form.repaint();
        }
    }
}
BENCHMARK(ZoomInAndOutOf21Curves)->Unit(benchmark::kMillisecond);

// The rubber band following the mouse: the last drawing copied and the band drawn over it.
void MoveRubberBandOver21Curves(benchmark::State& state) {
    Window window(1);
    TPlotForm& form = *window.form;
    const auto& plot = form.Layout().plot;
    const QPoint from(plot.left + 20, plot.top + 20);
    send(form, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        const QPoint to(from.x() + 100 + step % 200, from.y() + 80 + step % 150);
        send(form, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        form.repaint();
        ++step;
    }
}
BENCHMARK(MoveRubberBandOver21Curves)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
