/*
 * Computes axis ranges by starting each axis at [0, 0], widening it over every finite point of
 * every curve, opening a range that is still [0, 0] to ±0.01, then rounding both ends outward on a
 * power-of-ten step. The helpers run in that order, and the public ones are also used alone.
 */
#include "DataRanges.h"

#include <cmath>

namespace vorlan::toolkit {
namespace {

void widen(AxisRange& range, Extended value) {
    // Since both ends start at 0 and only move outward, min <= max always holds, so a value can
    // pass only one of the two tests.
    if (value < range.min)
        range.min = value;
    else if (value > range.max)
        range.max = value;
}

void openIfEmpty(AxisRange& range) {
    // Because the origin is always inside, equal ends mean both are 0; they become [-0.01, 0.01],
    // span 0.02, step 0.001, and round back to ±0.01.
    if (range.max == range.min) {
        range.max += 0.01L;
        range.min -= 0.01L;
    }
}

std::optional<AxisRange> rounded(AxisRange range) {
    const Extended step = roundingStep(range.span());
    if (step == 0) return std::nullopt;
    return roundAwayFromZero(range, step);
}

} // namespace

Extended snapToWhole(Extended quotient) {
    const Extended whole = std::round(quotient);
    // The tolerance grows with the quotient, so large quotients are snapped as readily as small
    // ones.
    const Extended tolerance = 1e-9L * std::fmax(1.0L, std::fabs(quotient));
    return std::fabs(quotient - whole) < tolerance ? whole : quotient;
}

Extended roundingStep(Extended span) {
    // A NaN span fails span > 0 as well.
    if (!(span > 0) || !std::isfinite(span)) return 0;
    const Extended magnitude = std::floor(std::log10(span));
    Extended step = std::pow(10.0L, magnitude);
    // Example: span 250 gives magnitude 2 and step 100; 250 < 300, so the step is 10. Data up to
    // 237 then rounds the max to 240.
    if (span < 3 * step) step /= 10;
    return std::isfinite(step) ? step : 0;
}

AxisRange roundAwayFromZero(AxisRange range, Extended step) {
    auto roundValue = [step](Extended value) {
        const Extended quotient = snapToWhole(value / step);
        return (value > 0 ? std::ceil(quotient) : std::floor(quotient)) * step;
    };
    return {roundValue(range.min), roundValue(range.max)};
}

std::optional<DataRanges> computeDataRanges(const TGraphPlot& graph) {
    DataRanges ranges; // both start at 0: the origin is always inside
    for (int curve = 0; curve < graph.Curves.size(); ++curve) {
        for (const TFloatPoint& point : graph.Curves[curve].Points) {
            if (!std::isfinite(point.X) || !std::isfinite(point.Y)) continue;
            widen(ranges.x, point.X);
            widen(ranges.y, point.Y);
        }
    }
    openIfEmpty(ranges.x);
    openIfEmpty(ranges.y);
    const auto x = rounded(ranges.x);
    const auto y = rounded(ranges.y);
    if (!x || !y) return std::nullopt;
    return DataRanges{*x, *y};
}

} // namespace vorlan::toolkit
