#pragma once
// The ranges of a graph's axes: from the origin and every point of every curve, widened when
// empty, and rounded away from zero to a step of the span's order of magnitude.
#include "GraphPlot.h"

#include <optional>

namespace vorlan::toolkit {

struct AxisRange {
    Extended min = 0;
    Extended max = 0;
    Extended span() const { return max - min; }
};

struct DataRanges {
    AxisRange x;
    AxisRange y;
};

// A quotient within a hair of a whole number is that number, so 0.01 / 0.001 stays 10 and
// does not round up to 11 through the binary representation of the decimals.
Extended snapToWhole(Extended quotient);

// 10^floor(log10 span), a tenth of that when the span is below 3 x 10^floor(log10 span);
// 0 when the span is not a positive finite number.
Extended roundingStep(Extended span);

// min down and max up to multiples of step for positive values; other values go down (floor).
AxisRange roundAwayFromZero(AxisRange range, Extended step);

// The rounded ranges of every point of every curve (active or not), the origin always inside.
// Points that are not finite numbers are left out. No ranges when a rounding step is 0.
std::optional<DataRanges> computeDataRanges(const TGraphPlot& graph);

} // namespace vorlan::toolkit
