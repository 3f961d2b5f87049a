/*
 * Keeps the curve and layer lists of a TGraphPlot in shape. A count change grows or shrinks a list
 * at its end, and each new line gets the point count of the list's first line. A point-count
 * change resizes every line in the list, and the display names and activation are derived from
 * each curve's fields.
 */
#include "GraphPlot.h"

#include "GeneralNumberFormat.h"

#include <algorithm>

namespace vorlan::toolkit {

void TGraphPlot::SetUnits(int units) {
    // Out-of-range units are clamped: 0 becomes 1 and 7 becomes 3.
    units_ = std::clamp(units, 1, 3);
}

void TGraphPlot::resizeLines(TLineList& list, int count, int pointsOfNewLine) {
    count = std::max(count, 0);
    auto& lines = list.lines_;
    // Lines are removed from the end, so the first lines keep their data and Numbers.
    while (static_cast<int>(lines.size()) > count)
        lines.pop_back();
    while (static_cast<int>(lines.size()) < count) {
        auto line = std::make_unique<TLine>();
        line->Points.resize(static_cast<std::size_t>(pointsOfNewLine));
        // New lines are numbered by position from 1. Example: growing 2 curves to 4 adds Numbers 3
        // and 4, each with PointCount points.
        line->Number = static_cast<Extended>(lines.size() + 1);
        line->owner = this;
        lines.push_back(std::move(line));
    }
}

void TGraphPlot::resizePoints(TLineList& list, int count) {
    count = std::max(count, 0);
    for (auto& line : list.lines_)
        line->Points.resize(static_cast<std::size_t>(count));
}

void TGraphPlot::SetCurveCount(int count) {
    resizeLines(Curves, count, PointCount());
}

int TGraphPlot::PointCount() const {
    // Only the first curve is read; with no curves the count is 0.
    return Curves.empty() ? 0 : static_cast<int>(Curves[0].Points.size());
}

void TGraphPlot::SetPointCount(int count) {
    resizePoints(Curves, count);
}

void TGraphPlot::SetLayerCount(int count) {
    // New layers take the first layer's point count, or 0 when there are no layers yet.
    const int pointsOfNewLine = Layers.empty() ? 0 : static_cast<int>(Layers[0].Points.size());
    resizeLines(Layers, count, pointsOfNewLine);
}

void TGraphPlot::SetLayerPointCount(int count) {
    resizePoints(Layers, count);
}

std::string TGraphPlot::displayName(int index) const {
    const TLine& line = Curves[index];
    if (!line.Name.empty()) return line.Name;
    if (static_cast<int>(Names.size()) > index) return Names[static_cast<std::size_t>(index)];
    // If the curve has no Name and Names has no entry at its index, CurveName is joined with the
    // Number in 15-digit general form, so Number 3 adds "3".
    return CurveName + formatShortestGeneral(line.Number);
}

void TGraphPlot::activateCurvesWithLimit() {
    // Example: with limitActiveCurves set, every curve at index kActiveCurveLimit or beyond is
    // deactivated, unless it is PointsOnly.
    for (int index = 0; index < Curves.size(); ++index) {
        // Measured points are compared with the computed curves, never left out by the limit.
        Curves[index].Active =
            Curves[index].PointsOnly || !(limitActiveCurves && index >= kActiveCurveLimit);
    }
}

} // namespace vorlan::toolkit
