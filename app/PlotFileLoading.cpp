// Reading the engine's plot data file into the result graphs.
//
// The file is a run of blank-separated numbers: per diameter a header (diameter count, row
// count, settlement-curve count), the capacity rows (the zero row and the first-depth row
// included) and the settlement rows of the shaft head. The front-end takes the counts of the
// first header and, from every later header, the rows and curves of the block that follows.
#include "ResultGraphs.h"

#include "DocumentCommands.h"
#include "GeneralNumberFormat.h"
#include "MessageService.h"
#include "WordRead.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorlan::app {
namespace {

using model::EInOutError;
using model::TWordReader;
using toolkit::Extended;
using toolkit::TFloatPoint;

constexpr int kSettlementRowsPerCurve = 15;
constexpr int kValuesPerSettlementRow = 4;
constexpr int kValuesPerCapacityRow = 7;
constexpr int kValuesPerOlderCapacityRow = 5;
// A last tip resistance below 0.0001 is kept as 0.00001.
constexpr Extended kLeastTipResistance = 0.0001;
constexpr Extended kTipResistanceFloor = 0.00001;
// Diameters step by half a foot; in SI the step is given in metres.
constexpr Extended kEnglishDiameterStep = 0.5;
constexpr Extended kSIDiameterStep = 0.152;

// Tokens the reader has not handed out yet.
long long remainingTokens(const TWordReader& reader) {
    long long remaining = 0;
    for (int line = reader.CurrentLine(); line < reader.LineCount(); ++line)
        remaining += reader.Lines(line).Count();
    if (reader.CurrentLine() < reader.LineCount()) remaining -= reader.CurrentItem();
    return remaining;
}

// A count that the rest of the file cannot possibly supply is an incomplete file, found before
// the graphs are sized for it (a damaged count would otherwise ask for billions of points).
void requireTokens(const TWordReader& reader, long long needed) {
    if (needed > remainingTokens(reader)) throw EInOutError(model::kIncompleteFileMessage);
}

double readReal(TWordReader& reader) {
    const double value = reader.ReadFloat();
    if (!std::isfinite(value))
        throw EInOutError(model::TokenErrorMessage(reader.CurrentLine() + 1, reader.CurrentItem(),
                                                   model::kFloatExpectedMessage),
                          reader.CurrentLine() + 1, reader.CurrentItem());
    return value;
}

// A reduced value of an older-layout file; a factor of safety that is not positive gives no
// value, so the point is left out of the drawing rather than plotted at infinity.
Extended dividedBySafetyFactor(Extended value, double factor) {
    if (!(factor > 0)) return std::numeric_limits<Extended>::quiet_NaN();
    return value / factor;
}

void setCaptions(ResultGraphs& graphs, int designMethod, int loadDirection) {
    if (designMethod == model::kLoadResistanceFactorDesign) {
        graphs.FSpltSkin.XCaption = "LRFD Side Resistance ";
        graphs.FSpltTip.XCaption = "LRFD Tip Resistance ";
        graphs.FSpltTotal.XCaption = "LRFD Total Resistance ";
        graphs.pltCombineD.XCaption = "LRFD Resistance ";
    } else {
        graphs.FSpltSkin.XCaption = "Side Resistance/F.S. ";
        graphs.FSpltTip.XCaption = "Tip Resistance/F.S. ";
        graphs.FSpltTotal.XCaption = "Total Resistance/F.S. ";
        graphs.pltCombineD.XCaption = "Resistance/F.S. ";
    }
    if (loadDirection > model::kCompression) graphs.FSpltTip.XCaption = "Self-Weight";
}

void nameCombinedCurves(ResultGraphs& graphs, int loadDirection) {
    const char* tipName =
        loadDirection == model::kCompression ? "  Tip Resistance" : "  Self-Weight";
    for (TGraphPlot* graph : {&graphs.pltCombine, &graphs.pltCombineD}) {
        graph->Curves[0].Name = "  Skin Friction";
        graph->Curves[1].Name = tipName;
        graph->Curves[2].Name = "  Total Capacity";
    }
    graphs.pltCombinedSettle.Curves[0].Name = "  Trend (Averaged)";
    graphs.pltCombinedSettle.Curves[1].Name = "  Upper Bound";
    graphs.pltCombinedSettle.Curves[2].Name = "  Lower Bound";
}

void setUnits(ResultGraphs& graphs, int unitSystem) {
    for (TGraphPlot* graph : graphs.All())
        graph->SetUnits(unitSystem);
}

// The six capacity graphs of one diameter, in the order their values are read.
struct CapacityCurves {
    std::array<toolkit::TLine*, 6> lines; // skin, tip, total, reduced skin, tip, total
};

CapacityCurves capacityCurves(ResultGraphs& graphs, int curve) {
    return {{&graphs.pltSkin.Curves[curve], &graphs.pltTip.Curves[curve],
             &graphs.pltTotal.Curves[curve], &graphs.FSpltSkin.Curves[curve],
             &graphs.FSpltTip.Curves[curve], &graphs.FSpltTotal.Curves[curve]}};
}

void readSettlementCurve(TWordReader& reader, toolkit::TLine& curve) {
    curve.Points.assign(ResultGraphs::kSettlementPointCount, TFloatPoint{});
    for (int k = 1; k <= kSettlementRowsPerCurve; ++k) {
        const double load = readReal(reader);
        const double settlement = readReal(reader);
        readReal(reader); // load at the tip
        readReal(reader); // movement of the tip
        curve.Points[static_cast<std::size_t>(k)] = {load, settlement};
    }
}

} // namespace

bool ResultGraphs::LoadPlotFile(const std::string& fileName, bool reportErrors) {
    // The measured points are not the run's: off while the run's curves are read, back on
    // after the last of them, whatever the reading gave.
    std::optional<MeasuredLoadTest> measured = std::move(measured_);
    SetMeasuredCurve(std::nullopt);
    bool read = true;
    try {
        readPlotData(fileName);
    } catch (const EInOutError&) {
        if (reportErrors) messages_.ShowInformation(kPlotFileErrorMessage);
        read = false;
    } catch (...) {
        SetMeasuredCurve(std::move(measured));
        throw;
    }
    SetMeasuredCurve(std::move(measured));
    return read;
}

// One pass over the plot data file in its order (longer than a function should be: the blocks
// are read one after the other as the file holds them, and splitting the pass would scatter
// the reader's position across functions).
void ResultGraphs::readPlotData(const std::string& fileName) {
    model::TProgramData& document = commands_.Document();
    TWordReader reader(fileName);
    const bool currentLayout = document.CurrentFormat;
    const int valuesPerRow = currentLayout ? kValuesPerCapacityRow : kValuesPerOlderCapacityRow;
    const int loadDirection = document.LoadDirection;
    const bool uplift = loadDirection > model::kCompression;

    pltSkin.ShowFontWidth = true;
    pltCombine.ShowFontWidth = true;

    const int diameterCount = reader.ReadInteger();
    // every block holds at least one settlement curve
    requireTokens(reader, static_cast<long long>(std::max(diameterCount, 0)) *
                              kSettlementRowsPerCurve * kValuesPerSettlementRow);
    for (TGraphPlot* graph : {&pltSkin, &pltTip, &pltTotal, &FSpltSkin})
        graph->SetCurveCount(diameterCount);
    setCaptions(*this, document.DesignMethod, loadDirection);
    for (TGraphPlot* graph : {&FSpltTip, &FSpltTotal, &pltAxial, &pltUpper, &pltLower})
        graph->SetCurveCount(diameterCount);
    for (TGraphPlot* graph : {&pltCombine, &pltCombineD, &pltCombinedSettle})
        graph->SetCurveCount(3);
    nameCombinedCurves(*this, loadDirection);

    const int firstRows = reader.ReadInteger();
    if (diameterCount > 0)
        requireTokens(reader, static_cast<long long>(std::max(firstRows, 0)) * valuesPerRow +
                                  static_cast<long long>(diameterCount) * kSettlementRowsPerCurve *
                                      kValuesPerSettlementRow);
    pltSkin.SetPointCount(firstRows);
    const int pointCount = pltSkin.PointCount(); // 0 when there is no diameter
    for (TGraphPlot* graph :
         {&pltTip, &pltTotal, &FSpltSkin, &FSpltTip, &FSpltTotal, &pltCombine, &pltCombineD})
        graph->SetPointCount(pointCount);
    // Bound curves that get no rows from this file show the origin, not the last file's values.
    for (TGraphPlot* graph : {&pltUpper, &pltLower})
        graph->SetPointCount(0);
    for (TGraphPlot* graph : {&pltAxial, &pltUpper, &pltLower, &pltCombinedSettle})
        graph->SetPointCount(kSettlementPointCount);

    int settlementCurves = reader.ReadInteger();
    document.SettlementCurveCount = settlementCurves;
    setUnits(*this, document.UnitSystem());

    const bool si = document.UnitSystem() == model::kSIUnitSystem;
    const std::string diameterUnit = si ? " m" : " ft";
    for (int i = 0; i < pltSkin.CurveCount(); ++i) {
        const Extended diameter = static_cast<Extended>(document.MinDiameter) +
                                  i * (si ? kSIDiameterStep : kEnglishDiameterStep);
        const std::string name = "Dia=" + toolkit::formatShortestGeneral(diameter) + diameterUnit;
        for (TGraphPlot* graph : {&pltSkin, &pltTip, &pltTotal, &FSpltSkin, &FSpltTip, &FSpltTotal,
                                  &pltAxial, &pltUpper, &pltLower})
            graph->Curves[i].Name = name;
    }

    int blockRows = pointCount;
    for (int i = 0; i < diameterCount; ++i) {
        // A block with fewer rows repeats its last row down to the first block's depth; one
        // with more rows (a later diameter reaching deeper) keeps all of them.
        requireTokens(reader, static_cast<long long>(std::max(blockRows, 0)) * valuesPerRow);
        const int curvePoints = std::max(pointCount, blockRows);
        const CapacityCurves curves = capacityCurves(*this, i);
        for (toolkit::TLine* line : curves.lines)
            line->Points.resize(static_cast<std::size_t>(curvePoints));
        auto& [skin, tip, total, reducedSkin, reducedTip, reducedTotal] = curves.lines;
        for (int j = 0; j < curvePoints; ++j) {
            const auto at = static_cast<std::size_t>(j);
            if (j >= blockRows) {
                for (toolkit::TLine* line : curves.lines)
                    line->Points[at] = j > 0 ? line->Points[at - 1] : TFloatPoint{};
                continue;
            }
            const Extended depth = readReal(reader);
            const Extended skinFriction = readReal(reader);
            const Extended tipResistance = readReal(reader);
            const Extended totalCapacity = readReal(reader);
            skin->Points[at] = {skinFriction, depth};
            tip->Points[at] = {tipResistance, depth};
            total->Points[at] = {totalCapacity, depth};
            if (currentLayout) {
                const Extended reducedSkinFriction = readReal(reader);
                const Extended reducedTipResistance = readReal(reader);
                const Extended reducedTotalCapacity = readReal(reader);
                reducedSkin->Points[at] = {reducedSkinFriction, depth};
                reducedTip->Points[at] = {uplift ? tipResistance : reducedTipResistance, depth};
                reducedTotal->Points[at] = {reducedTotalCapacity, depth};
            } else {
                readReal(reader); // kept by older versions, not shown
                reducedSkin->Points[at] = {
                    dividedBySafetyFactor(skinFriction, document.SideSafetyFactor), depth};
                reducedTip->Points[at] = {
                    uplift ? tipResistance
                           : dividedBySafetyFactor(tipResistance, document.BaseSafetyFactor),
                    depth};
                reducedTotal->Points[at] = {reducedSkin->Points[at].X + reducedTip->Points[at].X,
                                            depth};
            }
        }
        if (curvePoints > 0 && tip->Points.back().X < kLeastTipResistance)
            tip->Points.back().X = kTipResistanceFloor;

        readSettlementCurve(reader, pltAxial.Curves[i]);
        if (settlementCurves > 2) {
            readSettlementCurve(reader, pltUpper.Curves[i]);
            readSettlementCurve(reader, pltLower.Curves[i]);
        }

        if (i < diameterCount - 1) {
            reader.ReadInteger(); // the diameter count again
            blockRows = reader.ReadInteger();
            // A run whose first diameters end in rock writes one curve per block until a
            // diameter ends in soil, then three: each block is read by its own count.
            settlementCurves = reader.ReadInteger();
            document.SettlementCurveCount =
                std::max(document.SettlementCurveCount, settlementCurves);
        }
    }

    if (pltSkin.CurveCount() > 0) {
        const std::array<std::pair<TGraphPlot*, std::array<const TGraphPlot*, 3>>, 3> combined = {
            {{&pltCombine, {&pltSkin, &pltTip, &pltTotal}},
             {&pltCombineD, {&FSpltSkin, &FSpltTip, &FSpltTotal}},
             {&pltCombinedSettle, {&pltAxial, &pltUpper, &pltLower}}}};
        for (const auto& [target, sources] : combined)
            for (int curve = 0; curve < 3; ++curve)
                target->Curves[curve].Points =
                    sources[static_cast<std::size_t>(curve)]->Curves[0].Points;
    }

    for (TGraphPlot* graph : {&FSpltSkin, &FSpltTip, &FSpltTotal, &pltSkin, &pltTip, &pltTotal,
                              &pltCombine, &pltCombineD})
        AddLayersGraphPlot(*graph);
    setUnits(*this, document.UnitSystem());
}

} // namespace vorlan::app
