#include "Charts.h"
#include "SideResistance.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace vorlan::engine {
namespace {

TEST(Charts, CurveInterpolatesBetweenPointsAndHoldsItsEnds) {
    constexpr std::array<float, 3> xs{0, 10, 20};
    constexpr std::array<float, 3> ys{1, 3, 2};
    const Curve curve{xs, ys};
    EXPECT_FLOAT_EQ(interpolateCurve(curve, -5.0f), 1.0f);
    EXPECT_FLOAT_EQ(interpolateCurve(curve, 5.0f), 2.0f); // 1 + 2 * 5/10
    EXPECT_FLOAT_EQ(interpolateCurve(curve, 10.0f), 3.0f);
    EXPECT_FLOAT_EQ(interpolateCurve(curve, 15.0f), 2.5f); // 3 - 1 * 5/10
    EXPECT_FLOAT_EQ(interpolateCurve(curve, 99.0f), 2.0f);
    EXPECT_FLOAT_EQ(interpolateCurve(curve, NAN), 1.0f);
}

TEST(Charts, FamilyInterpolatesBetweenCurvesAndHoldsTheOuterCurves) {
    // Slump chart at slump 7 in: curve zc 0 gives 1.0; curve zc 13.12 gives
    // 0.96 + 0.04 * (7 - 6.89) / (8.86 - 6.89) = 0.962234.
    const float at13 = 0.96f + 0.04f * 0.11f / 1.97f;
    EXPECT_NEAR(interpolateFamily(charts::slumpFactor, 13.12f, 7.0f), at13, 1e-6);
    // zc 10: 1 + (0.962234 - 1) * 10 / 13.12 = 0.971215
    EXPECT_NEAR(interpolateFamily(charts::slumpFactor, 10.0f, 7.0f), 0.971215f, 1e-5);
    // Above the last parameter and beyond the last abscissa: last curve, last point.
    EXPECT_FLOAT_EQ(interpolateFamily(charts::slumpFactor, 60.0f, 12.0f), 0.9f);
    EXPECT_FLOAT_EQ(interpolateFamily(charts::slumpFactor, -1.0f, 3.0f), 1.0f);
    // Alpha chart, sigma_n/pa 1.5 at qu 20830: (0.145 + 0.235) / 2 = 0.19
    EXPECT_NEAR(interpolateFamily(charts::rockAlpha, 1.5f, 20830.0f), 0.19f, 1e-6);
    // n chart: Em/sigma_n 4000 at qu/pa 28 is 0; 450 at 5 is 0.5
    EXPECT_FLOAT_EQ(interpolateFamily(charts::rockN, 4000.0f, 28.0f), 0.0f);
    EXPECT_FLOAT_EQ(interpolateFamily(charts::rockN, 450.0f, 5.0f), 0.5f);
    // 800 at 14: 0.45 + (0.38 - 0.45) * 200/400 = 0.415
    EXPECT_NEAR(interpolateFamily(charts::rockN, 800.0f, 14.0f), 0.415f, 1e-6);
}

TEST(Charts, WeakRockTables) {
    EXPECT_FLOAT_EQ(interpolateCurve(charts::modulusRatioClosedJoints, 10.0f), 0.05f);
    EXPECT_NEAR(interpolateCurve(charts::modulusRatioClosedJoints, 60.0f), 0.425f, 1e-6);
    EXPECT_NEAR(interpolateCurve(charts::modulusRatioOpenJoints, 85.0f), 0.45f, 1e-6);
    EXPECT_FLOAT_EQ(interpolateCurve(charts::jointingFactor, 0.01f), 0.3f);
    EXPECT_NEAR(interpolateCurve(charts::jointingFactor, 0.425f), 0.7625f, 1e-6);
}

struct FrictionCase {
    float blows;
    float stressPsi;
    float expectedDegrees;
};

class FrictionAngleFromBlows : public ::testing::TestWithParam<FrictionCase> {};

TEST_P(FrictionAngleFromBlows, FollowsTheChartRows) {
    const FrictionCase c = GetParam();
    EXPECT_NEAR(frictionAngleFromBlows(c.blows, c.stressPsi * 144.0f), c.expectedDegrees, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FrictionAngleFromBlows,
    ::testing::Values(FrictionCase{4, 10, 32},           // B(4)=34: 34 - (34-30)*10/20
                      FrictionCase{0, 0, 0},             // B(0) at zero stress
                      FrictionCase{10, 10, 35},          // B=38, A=32: 38 - 6*0.5
                      FrictionCase{20, 8.3333f, 41.25f}, // B=45, A=36: 45 - 9*8.3333/20
                      FrictionCase{30, 10, 42},          // A=39: 39 + 6*0.5
                      FrictionCase{60, 5, 45},           // above 55 at low stress
                      FrictionCase{3, 30, 15},           // 30*3/6
                      FrictionCase{8, 30, 31},           // 30 + 2*2/4
                      FrictionCase{30, 30, 37.5f},       // A=39, C=36: 39 - 3*0.5
                      FrictionCase{70, 30, 43.5f},       // C=42: 42 + 3*0.5
                      FrictionCase{95, 30, 45},          // above 90 between 20 and 40 psi
                      FrictionCase{5, 50, 15},           // 30*5/10
                      FrictionCase{42, 50, 37.4f},       // C(40)=37, C(45)=38: 37 + 0.4
                      FrictionCase{120, 50, 44})); // beyond the chart: the last point of curve C

} // namespace
} // namespace vorlan::engine
