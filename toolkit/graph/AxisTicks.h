#pragma once
// Tick steps of an axis: a major step of 1, 2, 5 or 10 times a power of ten giving about one
// major tick per six font units, and five minor ticks per major one.
#include "DataRanges.h"

namespace vorlan::toolkit {

struct AxisTicks {
    Extended minorStep = 0;
    long long firstIndex = 0; // smallest i with i x minorStep >= min
    long long lastIndex = 0;  // largest i with i x minorStep <= max
    bool drawn() const { return lastIndex > firstIndex; }
    Extended value(long long index) const { return static_cast<Extended>(index) * minorStep; }
    static bool isMajor(long long index) { return index % 5 == 0; }
};

// How many major intervals fit a side of the plot: |pixels| div (6 u).
int majorTickCount(int pixelSpan, int fontUnit);

Extended majorTickStep(AxisRange range, int tickCount);

// No ticks (drawn() false) when tickCount is not positive.
AxisTicks computeAxisTicks(AxisRange range, int tickCount);

// The ticks of a given major step (five minor steps to a major one).
AxisTicks axisTicksForMajorStep(AxisRange range, Extended majorStep);

// The next step of the 1, 2, 5, 10 sequence above a major step.
Extended nextLargerMajorStep(Extended majorStep);

} // namespace vorlan::toolkit
