#pragma once
// The twelve result graphs of a run: capacity against depth for every diameter (ultimate and
// reduced by factors of safety or resistance factors), the load-settlement curves of the
// shaft head (averaged, upper and lower bound) and the combined graphs of the first
// diameter. The main window owns one set for the life of the process; the graph windows
// and the command-line pictures draw them. No widgets here.
#include "GraphPlot.h"
#include "MeasuredCurve.h"

#include <array>
#include <optional>
#include <string>

namespace vorlan::platform {
class MessageService;
}
namespace vorlan::model {
class DocumentCommands;
}

namespace vorlan::app {

using toolkit::TGraphPlot;

// "An error occurred in running the main program.": what the user sees when a plot data file
// cannot be read after a run.
inline constexpr const char* kPlotFileErrorMessage =
    "An error occurred in running the main program.";

class ResultGraphs {
public:
    // The graphs read the document of `commands` (units, design method, load direction,
    // diameters, factors of safety, layout, soil layers) at each reading, and report
    // unreadable files through `messages`.
    ResultGraphs(model::DocumentCommands& commands, platform::MessageService& messages);
    ResultGraphs(const ResultGraphs&) = delete;
    ResultGraphs& operator=(const ResultGraphs&) = delete;

    // Reads the plot data file written by the engine into the graphs and stores the number
    // of settlement curves in the document. False when the file cannot be opened, holds a
    // token that is not a number where one is expected, or ends before the reading is done;
    // then "An error occurred in running the main program." is shown when `reportErrors` is
    // set, and the graphs keep what was filled before the fault.
    bool LoadPlotFile(const std::string& fileName, bool reportErrors);

    // The soil-layer overlay of the document's layer table on one graph: a line per layer
    // named for its soil type, whose one point holds the fill pattern code and the depth of
    // the layer's bottom. Nothing happens to a graph without a first curve with points.
    void AddLayersGraphPlot(TGraphPlot& graph);

    TGraphPlot pltSkin;
    TGraphPlot pltTip;
    TGraphPlot pltTotal;
    TGraphPlot FSpltSkin;
    TGraphPlot FSpltTip;
    TGraphPlot FSpltTotal;
    TGraphPlot pltCombine;
    TGraphPlot pltCombineD;
    TGraphPlot pltAxial;
    TGraphPlot pltUpper;
    TGraphPlot pltLower;
    TGraphPlot pltCombinedSettle;

    static constexpr int kGraphCount = 12;
    // The twelve in the order of the Graphics menu.
    std::array<TGraphPlot*, kGraphCount> All();
    std::array<const TGraphPlot*, kGraphCount> All() const;

    // Points of every load-settlement curve: the origin and 15 points of the curve.
    static constexpr int kSettlementPointCount = 16;

    // The measured load test shown on the load-settlement graphs (averaged and combined) as
    // points with their own marker and legend entry, kept through later readings of the plot
    // data; nothing takes it off.
    void SetMeasuredCurve(std::optional<MeasuredLoadTest> test);
    const std::optional<MeasuredLoadTest>& MeasuredCurve() const { return measured_; }

private:
    void readPlotData(const std::string& fileName);
    void placeMeasuredCurve();
    std::optional<MeasuredLoadTest> measured_;

    model::DocumentCommands& commands_;
    platform::MessageService& messages_;
};

} // namespace vorlan::app
