// The design charts and tables of the side and base methods, held as data and defined once.
//
// A Curve is a list of (x, y) points; a value between two points is interpolated linearly,
// below the first abscissa the first value is used and above the last the last value.
// A CurveFamily is a set of curves over the same abscissa points, one per value of a family
// parameter; the result is interpolated linearly between the two neighbouring curves, the
// first curve is used at or below the first parameter and the last at or above the last.
// Look-ups never allocate.
#pragma once

#include <span>

namespace vorlan::engine {

struct Curve {
    std::span<const float> x;
    std::span<const float> y;
};

struct CurveFamily {
    std::span<const float> parameter; // one value per curve, ascending
    std::span<const float> abscissa;  // shared by every curve, ascending
    std::span<const float> values;    // parameter.size() rows of abscissa.size() values
};

float interpolateCurve(const Curve& curve, float x);
float interpolateFamily(const CurveFamily& family, float parameter, float x);

namespace charts {

// Weak rock: factor M of the fluid concrete pressure against slump (in) for a depth zc (ft).
extern const CurveFamily slumpFactor;
// Weak rock: alpha against rock strength qu (psf) for a normal stress sigma_n / pa.
extern const CurveFamily rockAlpha;
// Weak rock: n against qu / pa for a ratio Em / sigma_n.
extern const CurveFamily rockN;
// Weak rock: Em / Ei against RQD (%), closed and open joints.
extern const Curve modulusRatioClosedJoints;
extern const Curve modulusRatioOpenJoints;
// Weak rock: jointing factor alpha_E against Em / Ei.
extern const Curve jointingFactor;
// Sand: friction angle (degrees) against SPT N at an effective stress of 0 (B),
// 20 psi (A) and 40 psi or more (C).
extern const Curve frictionAngleAtZeroStress;
extern const Curve frictionAngleAt20Psi;
extern const Curve frictionAngleAt40Psi;

} // namespace charts
} // namespace vorlan::engine
