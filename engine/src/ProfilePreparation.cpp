/*
 * Readies a run's problem values and layer profile for analysis. prepareProfile runs its parts in
 * a fixed order because each one reads units or depths that an earlier step set: it normalises the
 * shaft limits, converts the input to feet, psf, pcf and tsf, rounds TOPLENG to whole feet, and
 * then fills in side coefficients, Nc and cohesive friction angles. During the passes,
 * roundLayerBottom rounds the bottoms below TOPLENG and stacks each layer's top on the bottom
 * above. startLayer then adds the overburden at TOPLENG for the layer that holds it. Layer tables
 * are visited from index 2 up to NLAY, never past kTablePositions.
 */
#include "ProfilePreparation.h"

#include "SideCoefficients.h"
#include "Stress.h"

#include <algorithm>
#include <cmath>

namespace vorlan::engine {

namespace {

// A side coefficient whose magnitude is below this counts as not entered, so an entered 0 and tiny
// values alike get the defaults.
constexpr float kEnteredAsZero = 1e-5f;

// Multiplies both ends of layers 2 to layers in place; entries below 2 and past layers keep their
// values.
void scale(TopBottom& property, int layers, float factor) {
    for (int i = 2; i <= layers; ++i) {
        property.top[i] *= factor;
        property.bottom[i] *= factor;
    }
}

// Clamping NLAY to the table size keeps every loop bounded by it inside the arrays.
int lastLayer(const Profile& profile) {
    return std::min(profile.NLAY, kTablePositions);
}

} // namespace

// A value within 0.01 ft of its nearest whole foot snaps to that foot, which absorbs conversion
// error: 4.995 gives 5 because the difference is 0.005. Any other value is taken up by ceil, so
// 4.2 gives 5 and 5.3 gives 6.
float topLengthInWholeFeet(float topLength) {
    const float nearest = std::round(topLength);
    if (std::fabs(topLength - nearest) <= 0.01f) {
        return nearest;
    }
    return std::ceil(topLength);
}

void roundTopLength(ProblemValues& problem) {
    // The saved value is already in feet, because prepareProfile calls this after
    // convertToInternalUnits.
    problem.topLengthEntered = problem.TOPLENG;
    problem.TOPLENG = topLengthInWholeFeet(problem.TOPLENG);
}

void normaliseShaftGeometry(ProblemValues& problem) {
    // The comparison is exact, so only a ratio of exactly 1 is zeroed.
    if (problem.RATIO == 1.0f) {
        problem.RATIO = 0.0f;
    }
    // Both values are still in the units of entry here, which is enough for the comparison because
    // they share a unit.
    if (problem.DIALIM < problem.DSTART) {
        problem.DIALIM = problem.DSTART;
    }
}

void convertToInternalUnits(ProblemValues& problem, Profile& profile) {
    const int layers = lastLayer(profile);
    // The modulus as entered is kept before scaling; the shaft block echoes this value instead of
    // the tsf one.
    problem.EcEntered = problem.Ec;
    // Moduli are held in tsf in both systems: lb/in2 and kN/m2 are turned into lb/ft2 first.
    const float modulusToTsf =
        (problem.si ? kPsfPerKilopascal : kSquareInchesPerSquareFoot) / kPsfPerTsf;
    problem.Ec *= modulusToTsf;
    scale(profile.EL, layers, modulusToTsf);
    // English lengths, loads and strengths are already in the internal units, so only the moduli
    // needed scaling.
    if (!problem.si) {
        return;
    }
    for (float* length : {&problem.WTD, &problem.DSTART, &problem.DIALIM, &problem.TOPLENG,
                          &problem.BS, &problem.DGH, &problem.proposedDepth}) {
        *length *= kFeetPerMetre;
    }
    problem.P *= kTonsPerKilonewton;
    // Both ends of every layer are moved to feet, so the rounding and default coefficients that
    // follow work in feet.
    for (int i = 2; i <= layers; ++i) {
        profile.DEPTH[i] *= kFeetPerMetre;
        profile.topDepth[i] *= kFeetPerMetre;
    }
    for (TopBottom* length : {&profile.CS, &profile.DISCT, &profile.BDS}) {
        scale(*length, layers, kFeetPerMetre);
    }
    scale(profile.GAMMA, layers, kPcfPerKnPerCubicMetre);
    for (TopBottom* strength :
         {&profile.CU, &profile.TRANLM, &profile.maxEndBearing, &profile.QUR, &profile.QUCON}) {
        scale(*strength, layers, kPsfPerKilopascal);
    }
}

// Only sand with KOPT above 1 starts from sandBeta; every other type starts from 0. Non-cohesive
// results are clamped. Gravelly sand and gravel then replace the result with a depth-only beta, so
// their blow count is never used. A cohesive layer gets 0 from here.
float defaultSideCoefficient(const Profile& profile, int layer, float z, float blows) {
    const int type = profile.soilType[layer];
    float coefficient = 0.0f;
    if (soil::isSand(type) && profile.KOPT[layer] > 1) {
        coefficient = sandBeta(z, blows);
    }
    if (!soil::isCohesive(type)) { // sand, rock, geomaterial and the gravels
        coefficient = clampedSideCoefficient(coefficient);
    }
    if (soil::is(type, SoilType::GravellySand)) {
        coefficient = gravellySandBeta(z);
    } else if (soil::is(type, SoilType::Gravel)) {
        coefficient = gravelBeta(z);
    }
    return coefficient;
}

void setDefaultSideCoefficients(const ProblemValues& problem, Profile& profile,
                                Messages& messages) {
    for (int i = 2; i <= lastLayer(profile); ++i) {
        const int type = profile.soilType[i];
        if (soil::isGravel(type)) {
            profile.KOPT[i] = 2; // gravels always use the beta formulation
        }
        TopBottom& coefficient = profile.sideCoefficient;
        const bool topEntered = std::fabs(coefficient.top[i]) >= kEnteredAsZero;
        const bool bottomEntered = std::fabs(coefficient.bottom[i]) >= kEnteredAsZero;
        // The warning covers soil types only. The layer keeps its values as entered, and the blank
        // end stays near 0 for interpolation.
        if (topEntered != bottomEntered && soil::isSoil(type)) {
            writeLayerWarning(messages.notes, i,
                              "THE SIDE COEFFICIENT IS ENTERED AT ONE END OF THE LAYER ONLY.",
                              "IT IS INTERPOLATED BETWEEN THE TWO VALUES AS ENTERED.");
        }
        // An entry at either end keeps the whole layer as entered; defaults fill only layers with
        // both ends blank.
        if (topEntered || bottomEntered) {
            continue;
        }
        // The flag is set before the rational-method skip, so sand and clay left at 0 are still
        // marked as computed.
        profile.coefficientComputed[i] = true;
        // Under the 2018 methods the coefficient of sand and clay is computed at every step
        // from the step's own values; the layer keeps 0 at its ends (and shows 0).
        if (problem.rationalMethods() && (soil::isSand(type) || soil::isClay(type))) {
            continue;
        }
        // Cohesive ends take alpha from the undrained strength at that end. Other types are
        // evaluated at topDepth and DEPTH with the blow count of the same end.
        if (soil::isCohesive(type)) {
            coefficient.top[i] = cohesiveAlpha(profile.CU.top[i]);
            coefficient.bottom[i] = cohesiveAlpha(profile.CU.bottom[i]);
        } else {
            coefficient.top[i] =
                defaultSideCoefficient(profile, i, profile.topDepth[i], profile.BLOWS.top[i]);
            coefficient.bottom[i] =
                defaultSideCoefficient(profile, i, profile.DEPTH[i], profile.BLOWS.bottom[i]);
        }
    }
}

// For cohesive layers whose Nc is blank at both ends, Nc is 6(1 + 0.2 z / DSTART), capped at 9 for
// clay and 7 for other cohesive types. For example, with DSTART 4 ft and z 10 ft it is 6 × 1.5 =
// 9, so clay gets 9 and shale 7; z 0 gives 6.
void setDefaultBearingFactors(const ProblemValues& problem, Profile& profile) {
    for (int i = 2; i <= lastLayer(profile); ++i) {
        const int type = profile.soilType[i];
        if (!soil::isCohesive(type)) {
            continue;
        }
        if (std::fabs(profile.NC.top[i]) > 1e-9f || std::fabs(profile.NC.bottom[i]) > 1e-9f) {
            continue;
        }
        const float limit = soil::isClay(type) ? 9.0f : 7.0f;
        auto factorAt = [&](float z) {
            // Without a diameter the depth ratio is unbounded and the factor reaches its limit.
            if (problem.DSTART <= 0.0f) {
                return limit;
            }
            return std::min(6.0f * (1.0f + 0.2f * z / problem.DSTART), limit);
        };
        profile.NC.top[i] = factorAt(profile.topDepth[i]);
        profile.NC.bottom[i] = factorAt(profile.DEPTH[i]);
    }
}

// Whatever angle was entered, cohesive layers are set to phi 0 at both ends.
void clearCohesiveFrictionAngles(Profile& profile) {
    for (int i = 2; i <= lastLayer(profile); ++i) {
        if (soil::isCohesive(profile.soilType[i])) {
            profile.PHI.top[i] = 0.0f;
            profile.PHI.bottom[i] = 0.0f;
        }
    }
}

void prepareProfile(ProblemValues& problem, Profile& profile, Messages& messages) {
    // Conversion must come before the TOPLENG rounding and the defaults, since those work in feet
    // and psf.
    normaliseShaftGeometry(problem);
    convertToInternalUnits(problem, profile);
    roundTopLength(problem);
    setDefaultSideCoefficients(problem, profile, messages);
    setDefaultBearingFactors(problem, profile);
    clearCohesiveFrictionAngles(profile);
}

// A fraction below 0.5 is dropped and any other is raised, so 12.49 gives 12 and 12.5 gives 13. A
// whole number maps to itself, so rounding twice changes nothing.
float roundedLayerBottom(float depth) {
    const float whole = std::floor(depth);
    return depth - whole < 0.5f ? whole : whole + 1.0f;
}

void roundLayerBottom(const ProblemValues& problem, Profile& profile, int layer) {
    // Bottoms at or above TOPLENG keep their fraction.
    if (profile.DEPTH[layer] > problem.TOPLENG) {
        profile.DEPTH[layer] = roundedLayerBottom(profile.DEPTH[layer]);
    }
    // Every layer starts where the one above ends as rounded, so it is stepped in whole feet.
    profile.topDepth[layer] = layer > 2 ? profile.DEPTH[layer - 1] : 0.0f;
}

void roundLayerBottoms(const ProblemValues& problem, Profile& profile) {
    for (int layer = 2; layer <= lastLayer(profile); ++layer) {
        roundLayerBottom(problem, profile, layer);
    }
}

bool holdsTopLength(const ProblemValues& problem, const Profile& profile, int layer) {
    // The test is top ≤ TOPLENG < bottom, so a layer whose bottom equals TOPLENG does not hold it.
    return profile.topDepth[layer] <= problem.TOPLENG && profile.DEPTH[layer] > problem.TOPLENG;
}

void startLayer(const ProblemValues& problem, Profile& profile, int layer, PassState& pass) {
    // Rounding comes first so the test sees the layer's final top and bottom.
    roundLayerBottom(problem, profile, layer);
    if (holdsTopLength(problem, profile, layer)) {
        pass.verticalStress += overburdenAtTopLength(problem, profile, layer);
    }
}

float interpolateInLayer(const Profile& profile, const TopBottom& property, int layer, float dz) {
    const float top = property.top[layer];
    const float thickness = profile.DEPTH[layer] - profile.topDepth[layer];
    // A layer with zero or negative thickness returns its top value and avoids dividing by zero.
    if (thickness <= 0.0f) {
        return top;
    }
    // For example, a top value of 100, a bottom of 200, thickness 10 ft and dz 2.5 give 100 + 100
    // × 2.5 / 10 = 125.
    return top + (property.bottom[layer] - top) * dz / thickness;
}

float interpolateGuarded(const Profile& profile, const TopBottom& property, int layer, float dz) {
    // At the ends of the layer the stored values themselves: single-precision interpolation
    // gives the bottom value less one unit in the last place there, which the guard below
    // would take for a value under both ends.
    constexpr float kAtEnd = 1e-4f; // ft
    const float thickness = profile.DEPTH[layer] - profile.topDepth[layer];
    // dz at 0 returns the top value even when the thickness is 0; the bottom test below needs a
    // positive thickness.
    if (std::fabs(dz) <= kAtEnd) {
        return property.top[layer];
    }
    if (thickness > 0.0f && std::fabs(dz - thickness) <= kAtEnd) {
        return property.bottom[layer];
    }
    const float value = interpolateInLayer(profile, property, layer, dz);
    // This guard catches values outside the layer. For example, a top of 100, a bottom of 200,
    // thickness 10 and dz −1 interpolate to 90, which is below both ends, so 100 is returned.
    if (value < property.top[layer] && value < property.bottom[layer]) {
        return property.top[layer];
    }
    return value;
}

} // namespace vorlan::engine
