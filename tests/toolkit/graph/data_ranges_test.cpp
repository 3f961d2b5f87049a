/*
 * Checks the axis ranges fitted to a graph's curves: each axis covers zero and every finite
 * coordinate, is opened to -0.01..0.01 when that leaves no span, and has its minimum rounded down
 * and its maximum up to a multiple of a step chosen from the span's power of ten.
 */
#include "DataRanges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vorlan::toolkit;

namespace {

// Grows the curve count only when the index is past the end, then replaces that curve's points.
void setCurve(TGraphPlot& graph, int curve, std::initializer_list<TFloatPoint> points) {
    if (graph.CurveCount() <= curve) graph.SetCurveCount(curve + 1);
    graph.Curves[curve].Points.assign(points);
}

} // namespace

TEST(DataRanges, RoundingStepFollowsTheSpanMagnitude) {
    const struct {
        long double span;
        long double step;
    } cases[] = {
        {87.3L, 10},                          // 10^1, and 87.3 >= 30
        {2.64L, 0.1L},                        // 10^0, and 2.64 < 3: a tenth
        {0.02L, 0.001L}, {3, 1}, {1000, 100}, // exactly a power of ten is below 3 x itself
        {1700, 100},                          // 10^3, and 1700 < 3000
    };
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(roundingStep(c.span)), static_cast<double>(c.step),
                    1e-12 * static_cast<double>(c.step))
            << static_cast<double>(c.span);
    // A zero, negative, infinite or NaN span has no step and yields 0.
    EXPECT_EQ(roundingStep(0), 0);
    EXPECT_EQ(roundingStep(-1), 0);
    EXPECT_EQ(roundingStep(std::numeric_limits<long double>::infinity()), 0);
    EXPECT_EQ(roundingStep(std::numeric_limits<long double>::quiet_NaN()), 0);
}

// Both ranges reach down to zero: X covers 0..87.3, step 10, so the maximum rounds up to 90; Y
// covers 0..2.64, under 3, so the step is 0.1 and the maximum is 2.7.
TEST(DataRanges, AxesRoundAwayFromZero) {
    TGraphPlot graph;
    setCurve(graph, 0, {{10, 0.5L}, {87.3L, 2.64L}});
    const auto ranges = computeDataRanges(graph);
    ASSERT_TRUE(ranges);
    EXPECT_DOUBLE_EQ(static_cast<double>(ranges->x.min), 0);
    EXPECT_NEAR(static_cast<double>(ranges->x.max), 90, 1e-12);
    EXPECT_DOUBLE_EQ(static_cast<double>(ranges->y.min), 0);
    EXPECT_NEAR(static_cast<double>(ranges->y.max), 2.7, 1e-12);
}

// All Y values are 0, so zero alone gives no span and the small one is used; X still runs from
// zero to its largest value.
TEST(DataRanges, FlatDataGetsASmallSpanAroundZero) {
    TGraphPlot graph;
    setCurve(graph, 0, {{0, 0}, {5, 0}, {12, 0}});
    const auto ranges = computeDataRanges(graph);
    ASSERT_TRUE(ranges);
    // Y: 0..0 opens to -0.01..0.01, span 0.02, step 0.001; both ends already multiples.
    EXPECT_NEAR(static_cast<double>(ranges->y.min), -0.01, 1e-15);
    EXPECT_NEAR(static_cast<double>(ranges->y.max), 0.01, 1e-15);
    // X: 0..12, span 12 < 30: step 1 -> 0..12.
    EXPECT_NEAR(static_cast<double>(ranges->x.max), 12, 1e-12);
}

TEST(DataRanges, NegativeValuesRoundDownAndEveryCurveCounts) {
    TGraphPlot graph;
    setCurve(graph, 0, {{-12.5L, 3}, {40, 7}});
    setCurve(graph, 1, {{5, -4.2L}});
    graph.Curves[1].Active = false; // inactive curves still widen the ranges
    const auto ranges = computeDataRanges(graph);
    ASSERT_TRUE(ranges);
    // X span 52.5: step 10; -12.5 -> -20, 40 stays.
    EXPECT_NEAR(static_cast<double>(ranges->x.min), -20, 1e-12);
    EXPECT_NEAR(static_cast<double>(ranges->x.max), 40, 1e-12);
    // Y span 11.2: 10^1, and 11.2 < 30 so a tenth: step 1; -4.2 -> -5, 7 stays.
    EXPECT_NEAR(static_cast<double>(ranges->y.min), -5, 1e-12);
    EXPECT_NEAR(static_cast<double>(ranges->y.max), 7, 1e-12);
}

// The NaN and infinite X values are left out, so X covers only 0..4, stepped by 1.
TEST(DataRanges, ValuesThatAreNotNumbersAreLeftOut) {
    TGraphPlot graph;
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    setCurve(graph, 0, {{nan, 5}, {inf, 1}, {4, 8}});
    const auto ranges = computeDataRanges(graph);
    ASSERT_TRUE(ranges);
    EXPECT_NEAR(static_cast<double>(ranges->x.max), 4, 1e-12); // span 4: step 1
    EXPECT_NEAR(static_cast<double>(ranges->y.max), 8, 1e-12);
}

// With no points, each axis covers only zero and so takes the small span.
TEST(DataRanges, EmptyGraphHasTheSmallSpanOnBothAxes) {
    TGraphPlot graph;
    const auto ranges = computeDataRanges(graph);
    ASSERT_TRUE(ranges);
    EXPECT_NEAR(static_cast<double>(ranges->x.min), -0.01, 1e-15);
    EXPECT_NEAR(static_cast<double>(ranges->y.max), 0.01, 1e-15);
}

TEST(DataRanges, HugeSpanThatCannotBeSteppedGivesNoRanges) {
    TGraphPlot graph;
    const long double largest = std::numeric_limits<long double>::max();
    // An infinite span has no rounding step, so computeDataRanges returns no value rather than an
    // unbounded range.
    setCurve(graph, 0, {{-largest, 0}, {largest, 1}}); // the span overflows to infinity
    EXPECT_FALSE(computeDataRanges(graph));
}
