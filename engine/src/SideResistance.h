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
