/*
 * Chooses axis ticks. majorTickCount sizes the count from the pixel span. majorTickStep rounds
 * span/count to 1, 2, 5 or 10 times a power of ten. axisTicksForMajorStep turns that step into the
 * minor-step indices covering the range. nextLargerMajorStep gives the next coarser step.
 */
#include "AxisTicks.h"

#include <cmath>
#include <cstdlib>

namespace vorlan::toolkit {
namespace {

// Keeps tick indices inside a range that any later arithmetic on them can hold.
constexpr Extended kIndexLimit = 1e12L;

} // namespace

int majorTickCount(int pixelSpan, int fontUnit) {
    if (fontUnit <= 0) return 0;
    // 300 pixels at font unit 10 gives 300 / 60 = 5 intervals.
    return std::abs(pixelSpan) / (6 * fontUnit);
}

Extended majorTickStep(AxisRange range, int tickCount) {
    if (tickCount <= 0) return 0;
    const Extended raw = range.span() / tickCount;
    if (!(raw > 0) || !std::isfinite(raw)) return 0;
    // For span 34 and 1 tick, raw 34 gives power 10 and multiple 3, so the step is 20. Raw 1.4
    // gives power 1 and multiple 1, so the step is 1.
    const Extended power = std::pow(10.0L, std::floor(std::log10(raw)));
    const auto multiple = static_cast<long long>(std::trunc(snapToWhole(raw / power)));
    if (multiple < 2) return power;
    if (multiple <= 4) return 2 * power;
    if (multiple <= 8) return 5 * power;
    return 10 * power;
}

AxisTicks computeAxisTicks(AxisRange range, int tickCount) {
    return axisTicksForMajorStep(range, majorTickStep(range, tickCount));
}

Extended nextLargerMajorStep(Extended majorStep) {
    if (!(majorStep > 0) || !std::isfinite(majorStep)) return 0;
    const Extended power = std::pow(10.0L, std::floor(std::log10(majorStep)));
    const Extended multiple = snapToWhole(majorStep / power);
    if (multiple < 2) return 2 * power;
    if (multiple < 5) return 5 * power;
    return 10 * power;
}

AxisTicks axisTicksForMajorStep(AxisRange range, Extended major) {
    AxisTicks ticks;
    if (!(major > 0) || !std::isfinite(major)) return ticks;
    ticks.minorStep = major / 5;
    // Indices count minor steps. Range -3..7 with major 2 gives minor 0.4, first ceil(-7.5) = -7
    // and last floor(17.5) = 17.
    const Extended first = std::ceil(snapToWhole(range.min / ticks.minorStep));
    const Extended last = std::floor(snapToWhole(range.max / ticks.minorStep));
    // Infinite or huge indices give empty ticks instead of overflowing the long long cast.
    if (!std::isfinite(first) || !std::isfinite(last) || std::fabs(first) > kIndexLimit ||
        std::fabs(last) > kIndexLimit)
        return AxisTicks{};
    ticks.firstIndex = static_cast<long long>(first);
    ticks.lastIndex = static_cast<long long>(last);
    return ticks;
}

} // namespace vorlan::toolkit
