// Unit side resistance at a depth step, by soil type, with the weak-rock and
// intermediate-geomaterial methods and the friction angle of sand from its blow count.
//
// Internal units: depths ft, stresses and strengths psf, f in tsf, base resistance in tons.
// The step's interpolated values must already be in pass.atStep[layer] (computeStep in
// StepComputation.h does that and then calls sideResistanceAtStep).
#pragma once

#include "EngineConstants.h"
#include "MethodMessages.h"
#include "PassState.h"
#include "Problem.h"

#include <cmath>

namespace vorlan::engine {

// Friction angle (degrees) of sand from SPT N and the vertical effective stress (psf).
float frictionAngleFromBlows(float blows, float verticalStress);

// Shear strength s (psf) along the socket and the step's base resistance (tons).
struct SocketResult {
    float shearStrength = 0;
    float baseResistance = 0;
};

// The weak-rock method for a socket of length Ls (ft) moved by wt (ft), with the layer's
// values v interpolated where it is evaluated. Adds v.modulus to the pass's running mean of
// the intact modulus. fa, qb in psf; n and theta as in Kf; the base resistance in tons.
// The load-settlement curve of a weak-rock tip calls it with its own Ls and wt.
struct WeakRockEvaluation {
    float fa = 0;
    float n = 0;
    float theta = 0;
    float qb = 0;
    float shearStrength = 0;  // s = fa * Kf (rough) or fa (smooth)
    float baseResistance = 0; // qb * Ds^2 * 0.7854 / 2000
};
// Kf of the weak-rock method: theta up to n, then the hyperbola towards 1; never below 0,
// and n itself where the hyperbola has no meaning (n above 1).
float weakRockKf(float theta, float n);

WeakRockEvaluation evaluateWeakRock(const ProblemValues& problem, const Profile& profile, int layer,
                                    const StepValues& v, float socketLength, float socketMovement,
                                    PassState& pass, Messages& messages);

// Weak rock (type 6) at a step dz feet below the layer top: Ls from dz (not less than the
// bottom socket diameter of the first layer of type above 5), wt = 0.05 Ds.
SocketResult weakRockMethod(const ProblemValues& problem, const Profile& profile, int layer,
                            float dz, PassState& pass, Messages& messages);

// Whether a depth lies within the zone where a granular geomaterial takes the stress at the
// depth itself rather than at the middle of its layer: above the design depth plus two
// socket diameters. A depth on that bottom lies outside. Worked in single precision the
// bottom can come out a few bits either side of a whole foot (10 + 2 x 7/6.5 x 9.75 gives
// 31.0000019), so a depth within a millionth of it (some ten times the rounding) counts as
// on it.
inline bool withinGeomaterialStressZone(float z, float designDepth, float socketDiameter) {
    constexpr float kZoneBottomRounding = 1e-6f;
    const float bottom = designDepth + 2.0f * socketDiameter;
    return z < bottom - kZoneBottomRounding * std::fabs(bottom);
}

// Decomposed rock or gravel (type 5), at step depth z.
SocketResult intermediateGeomaterialMethod(const Profile& profile, int layer, float z, float WTD,
                                           PassState& pass, Messages& messages);

// The side coefficient at a step: the interpolated value, recomputed for a layer whose
// coefficient was entered as zero (with the blow-count warning of computed gravel betas).
float sideCoefficientAtStep(const Profile& profile, int layer, float z, float dz, float blows,
                            Messages& messages);

// Which 2018 rational method computes the side coefficient of a layer at its steps: sand or
// clay under method set 2 whose coefficient was entered as 0 at both ends; None otherwise
// (the coefficient of today's methods).
enum class RationalSide { None, Sand, Clay };
RationalSide rationalSideOf(const ProblemValues& problem, const Profile& profile, int layer);

struct SideResult {
    float shearStrength = 0; // psf, before the beta formulation replaces it
    float f = 0;             // unit side resistance, tsf
    float perimeter = 0;     // ft
    float socketBase = 0;    // tons: the base resistance of the weak-rock or geomaterial method
};

SideResult sideResistanceAtStep(const ProblemValues& problem, const Profile& profile, int layer,
                                float z, float dz, PassState& pass, Messages& messages);

} // namespace vorlan::engine
