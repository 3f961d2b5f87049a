#include "ResultGraphs.h"

#include "DocumentCommands.h"
#include "SoilLayerOverlay.h"

namespace vorlan::app {
namespace {

struct GraphSettings {
    const char* caption;
    const char* xCaption;
    const char* yCaption;
    const char* yUnits;
};

// What every result graph starts with; captions and units differ per graph.
void applyCommonSettings(TGraphPlot& graph, const GraphSettings& settings) {
    graph.Caption = settings.caption;
    graph.CurveName = "Curve #";
    graph.XCaption = settings.xCaption;
    graph.XUnits = "F2";
    graph.YCaption = settings.yCaption;
    graph.YUnits = settings.yUnits;
    graph.ShowLegend = true;
    graph.ShowLayers = false;
    graph.ShowWall = false;
    graph.ShowThree = false;
    graph.ShowFontWidth = true;
    graph.WallLineCount = 0;
    graph.Markers = 1;
    graph.SizeFont = 10;
    graph.LegendFont = 11;
    graph.WidthLine = 1;
    graph.SetUnits(1);
    // the force axis along the top and depth (or settlement) growing downwards
    graph.XOnTop = true;
}

} // namespace

ResultGraphs::ResultGraphs(model::DocumentCommands& commands, platform::MessageService& messages)
    : commands_(commands), messages_(messages) {
    // Depth in ft or m ("L2"); settlement of the shaft head in in or m ("L").
    applyCommonSettings(
        pltSkin, {"Ultimate Skin Friction vs Depth", "Ultimate Skin Friction ", "Depth ", "L2"});
    applyCommonSettings(
        pltTip, {"Ultimate Tip Resistance vs Depth", "Ultimate Tip Resistance ", "Depth ", "L2"});
    applyCommonSettings(
        pltTotal, {"Ultimate Total Capacity vs Depth", "Ultimate Total Capacity ", "Depth ", "L2"});
    // The reduced graphs get their force captions when a plot data file is read: they depend
    // on the design method and the load direction of the document.
    applyCommonSettings(FSpltSkin, {"Skin Friction vs Depth (w/F.S.)", "", "Depth", "L2"});
    applyCommonSettings(FSpltTip, {"Tip Resistance vs Depth (w/F.S.)", "", "Depth", "L2"});
    applyCommonSettings(FSpltTotal, {"Total Capacity vs Depth (w/F.S.)", "", "Depth", "L2"});
    applyCommonSettings(pltCombine, {"Axial Capacity vs Depth (Ultimate)",
                                     "Ultimate Axial Capacity", "Depth", "L2"});
    applyCommonSettings(pltCombineD,
                        {"Axial Capacity vs Depth (w/Factor of Safety)", "", "Depth", "L2"});
    applyCommonSettings(pltAxial, {"Axial Load vs Settlement", "Axial Load ", "Settlement ", "L"});
    // Every graph window and printed page is named after what it shows.
    applyCommonSettings(pltUpper, {"Axial Load vs Settlement (upper bound)",
                                   "Axial Load (upper bound)", "Settlement", "L"});
    applyCommonSettings(pltLower, {"Axial Load vs Settlement (lower bound)",
                                   "Axial Load (lower bound)", "Settlement", "L"});
    applyCommonSettings(pltCombinedSettle,
                        {"Axial Load vs Settlement (averaged, upper and lower bound)", "Axial Load",
                         "Settlement", "L"});
}

std::array<TGraphPlot*, ResultGraphs::kGraphCount> ResultGraphs::All() {
    return {&pltSkin,    &pltTip,      &pltTotal, &FSpltSkin, &FSpltTip, &FSpltTotal,
            &pltCombine, &pltCombineD, &pltAxial, &pltUpper,  &pltLower, &pltCombinedSettle};
}

std::array<const TGraphPlot*, ResultGraphs::kGraphCount> ResultGraphs::All() const {
    return {&pltSkin,    &pltTip,      &pltTotal, &FSpltSkin, &FSpltTip, &FSpltTotal,
            &pltCombine, &pltCombineD, &pltAxial, &pltUpper,  &pltLower, &pltCombinedSettle};
}

void ResultGraphs::AddLayersGraphPlot(TGraphPlot& graph) {
    addSoilLayerOverlay(graph, commands_.Tables().D());
}

} // namespace vorlan::app
