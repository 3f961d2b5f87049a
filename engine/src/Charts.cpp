/*
 * Implements the linear chart look-ups and defines the chart data as constant arrays viewed
 * through spans. interpolateCurve holds the end values outside the abscissa range and interpolates
 * inside the segment found by a forward scan. interpolateFamily evaluates the two neighbouring
 * rows at x with that same routine, then interpolates between them on the parameter. Family values
 * are stored row by row, one row of abscissa-size values per parameter, so each table's length
 * equals the product of its two axes (4 × 3, 7 × 6, 8 × 6).
 */
#include "Charts.h"

#include <array>
#include <cstddef>

namespace vorlan::engine {

namespace {

// Index of the segment [i, i + 1] of an ascending list that holds v; v lies inside the list.
std::size_t segmentHolding(std::span<const float> xs, float v) {
    // The scan stops at the first segment whose upper end reaches v; the size test keeps i + 1 in
    // range. For xs {0, 10, 20} and v 15, i ends at 1.
    std::size_t i = 0;
    while (i + 2 < xs.size() && v > xs[i + 1]) {
        ++i;
    }
    return i;
}

float lerp(float x0, float x1, float y0, float y1, float x) {
    // Equal abscissas return the lower value instead of dividing by zero.
    if (x1 == x0) {
        return y0;
    }
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

// Row r starts at r times the width in the flat values, so row 1 of the slump family is entries 3
// to 5.
float curveRowValue(const CurveFamily& family, std::size_t row, float x) {
    const std::size_t width = family.abscissa.size();
    return interpolateCurve(Curve{family.abscissa, family.values.subspan(row * width, width)}, x);
}

} // namespace

float interpolateCurve(const Curve& curve, float x) {
    const std::span<const float> xs = curve.x;
    // An empty curve reads 0; y is read at the same positions as x.
    if (xs.empty()) {
        return 0.0f;
    }
    // A NaN abscissa has no place on a chart; it reads as the first point.
    if (!(x > xs.front())) {
        return curve.y.front();
    }
    // Values at or past the last point return the last value, so the scan only sees interior x.
    if (x >= xs.back()) {
        return curve.y.back();
    }
    const std::size_t i = segmentHolding(xs, x);
    return lerp(xs[i], xs[i + 1], curve.y[i], curve.y[i + 1], x);
}

float interpolateFamily(const CurveFamily& family, float parameter, float x) {
    const std::span<const float> ps = family.parameter;
    // Parameters are compared as in interpolateCurve, NaN taking the first row; there is no empty
    // check here, so the parameter list needs at least one value.
    if (!(parameter > ps.front())) {
        return curveRowValue(family, 0, x);
    }
    if (parameter >= ps.back()) {
        return curveRowValue(family, ps.size() - 1, x);
    }
    // rockAlpha at a ratio of 2.5 and qu 10415 blends 0.34 and 0.45 from the rows for 2 and 3 into
    // 0.395.
    const std::size_t i = segmentHolding(ps, parameter);
    return lerp(ps[i], ps[i + 1], curveRowValue(family, i, x), curveRowValue(family, i + 1, x),
                parameter);
}

namespace charts {

namespace {
constexpr std::array<float, 4> slumpDepths{0.0f, 13.12f, 26.25f, 39.37f};
constexpr std::array<float, 3> slumps{5.0f, 6.89f, 8.86f};
// Rows follow slumpDepths and columns follow slumps; at zc 0 every slump gives 1.
constexpr std::array<float, 12> slumpValues{
    1.0f,  1.0f,  1.0f, // zc 0
    0.52f, 0.96f, 1.0f, // zc 13.12 ft
    0.47f, 0.75f, 1.0f, // zc 26.25 ft
    0.35f, 0.65f, 0.9f, // zc 39.37 ft
};

constexpr std::array<float, 7> normalStressRatios{1, 2, 3, 4, 5, 6, 7};
constexpr std::array<float, 6> rockStrengths{10415, 20830, 41660, 62490, 83320, 104150};
constexpr std::array<float, 42> alphaValues{
    0.2f,  0.145f, 0.107f, 0.085f, 0.07f,  0.066f, // sigma_n / pa = 1
    0.34f, 0.235f, 0.16f,  0.14f,  0.118f, 0.1f,   // 2
    0.45f, 0.3f,   0.208f, 0.16f,  0.14f,  0.122f, // 3
    0.5f,  0.36f,  0.245f, 0.185f, 0.155f, 0.14f,  // 4
    0.5f,  0.4f,   0.26f,  0.21f,  0.16f,  0.15f,  // 5
    0.5f,  0.44f,  0.275f, 0.22f,  0.168f, 0.153f, // 6
    0.5f,  0.47f,  0.29f,  0.225f, 0.172f, 0.156f, // 7
};

constexpr std::array<float, 8> modulusToStress{400, 500, 600, 1000, 1500, 2000, 3000, 4000};
constexpr std::array<float, 6> strengthToPa{5, 14, 24, 28, 36, 48};
// Rows follow modulusToStress and columns follow strengthToPa; from 3000 up, the higher-strength
// entries reach 0.
constexpr std::array<float, 48> nValues{
    0.5f,   0.5f,   0.472f, 0.458f, 0.43f, 0.4f,   // Em / sigma_n = 400
    0.5f,   0.48f,  0.42f,  0.4f,   0.36f, 0.3f,   // 500
    0.5f,   0.45f,  0.375f, 0.345f, 0.29f, 0.21f,  // 600
    0.46f,  0.38f,  0.29f,  0.26f,  0.18f, 0.08f,  // 1000
    0.42f,  0.35f,  0.255f, 0.22f,  0.15f, 0.05f,  // 1500
    0.405f, 0.375f, 0.145f, 0.11f,  0.04f, 0.018f, // 2000
    0.4f,   0.24f,  0.075f, 0.0f,   0.0f,  0.0f,   // 3000
    0.4f,   0.22f,  0.0f,   0.0f,   0.0f,  0.0f,   // 4000
};

// The closed- and open-joint curves share these RQD points.
constexpr std::array<float, 4> rqdPoints{20, 50, 70, 100};
constexpr std::array<float, 4> closedJointRatios{0.05f, 0.15f, 0.7f, 1.0f};
constexpr std::array<float, 4> openJointRatios{0.05f, 0.1f, 0.3f, 0.6f};
constexpr std::array<float, 6> modulusRatios{0.02f, 0.05f, 0.1f, 0.3f, 0.5f, 1.0f};
constexpr std::array<float, 6> jointingFactors{0.3f, 0.45f, 0.55f, 0.7f, 0.8f, 1.0f};

// The three angle curves use their own N points, starting at 0, 6 and 10, so below the first point
// of each its first angle holds.
constexpr std::array<float, 7> blowsB{0, 2, 4, 6, 10, 15, 20};
constexpr std::array<float, 7> phiB{0, 32, 34, 36, 38, 42, 45};
constexpr std::array<float, 11> blowsA{6, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55};
constexpr std::array<float, 11> phiA{30, 32, 34, 36, 37, 39, 40, 41, 42, 44, 45};
constexpr std::array<float, 17> blowsC{10, 15, 20, 25, 30, 35, 40, 45, 50,
                                       55, 60, 65, 70, 75, 80, 85, 90};
constexpr std::array<float, 17> phiC{31, 32, 34, 35, 36, 36, 37, 38, 39,
                                     39, 40, 41, 42, 42, 43, 44, 44};
} // namespace

// constinit requires these objects to be initialized at compile time from the arrays above, so no
// dynamic initialization order applies to them.
constinit const CurveFamily slumpFactor{slumpDepths, slumps, slumpValues};
constinit const CurveFamily rockAlpha{normalStressRatios, rockStrengths, alphaValues};
constinit const CurveFamily rockN{modulusToStress, strengthToPa, nValues};
constinit const Curve modulusRatioClosedJoints{rqdPoints, closedJointRatios};
constinit const Curve modulusRatioOpenJoints{rqdPoints, openJointRatios};
constinit const Curve jointingFactor{modulusRatios, jointingFactors};
constinit const Curve frictionAngleAtZeroStress{blowsB, phiB};
constinit const Curve frictionAngleAt20Psi{blowsA, phiA};
constinit const Curve frictionAngleAt40Psi{blowsC, phiC};

} // namespace charts
} // namespace vorlan::engine
