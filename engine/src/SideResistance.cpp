/*
 * Computes the unit side resistance of one depth step and, for the socket methods, that step's
 * base resistance. sideResistanceAtStep is the entry point. It takes the side coefficient from the
 * rational methods (rationalSideOf) or from sideCoefficientAtStep. It gets the shear strength s
 * from the rational sand angle or, by soil type, from shearStrengthAtStep, and applies uplift. It
 * then turns s into f in tsf by the beta rule, the socket rule or s times the coefficient, capped
 * by the side limit. Everything works on pass.atStep[layer], so the step's interpolated values and
 * stresses must already be there. The writes to v.phi, v.coefficient and pass.designDepth are seen
 * by later reads of the same step.
 */
#include "SideResistance.h"

#include "Charts.h"
#include "RationalMethods.h"
#include "ProfilePreparation.h"
#include "SideCoefficients.h"
#include "Stress.h"

#include <algorithm>
#include <cmath>

namespace vorlan::engine {

namespace {

// Called by sideCoefficientAtStep on each step with a computed gravel beta and N of 25 or less, so
// a long gravel layer repeats it once per step, in both the report and the notes.
void writeGravelBlowCountWarning(FixedWriter& out) {
    out.emptyLines(2);
    out.line("*****************WARNING*********************");
    out.spaces(7).line("Blow counts should be greater than 25 for this criterion.");
    out.spaces(7).line("Select other soil criteria and do not use this output data.");
    out.emptyLines(1);
}

// Written to the report only, on each step where a clay without cohesion takes its strength from
// N.
void writeClayBlowCountWarning(FixedWriter& out) {
    out.emptyLines(2);
    out.line("*********************WARNING**********************");
    out.line("THE PREDICTED LOAD TRANSFER IN CLAY BASED ON THE N-VALUE");
    out.line("FROM STANDARD PENETRATION TESTS IS NOT RECOMMENDED FOR");
    out.line("THE FINAL DESIGN.  PLEASE INPUT THE UNDRAIDED SHEAR");
    out.line("STRENGTH FOR CLAY LAYERS IN THE FINAL DESIGN.");
    out.emptyLines(2);
}

} // namespace

// Picks the chart curves at 0, 20 and 40 psi by stress band and interpolates linearly in stress
// between them. The curves are lambdas, so a branch reads only the curves it needs. Negative N or
// stress is raised to 0, and the stress is turned from psf to psi. For example, at 10 psi with N =
// 15 the result is b - (b - a) / 2, halfway between the zero and 20 psi curves.
float frictionAngleFromBlows(float blows, float verticalStress) {
    using charts::frictionAngleAt20Psi;
    using charts::frictionAngleAt40Psi;
    using charts::frictionAngleAtZeroStress;
    const float n = std::max(blows, 0.0f);
    const float sigma = std::max(verticalStress / kSquareInchesPerSquareFoot, 0.0f); // psi
    const auto b = [&] { return interpolateCurve(frictionAngleAtZeroStress, n); };
    const auto a = [&] { return interpolateCurve(frictionAngleAt20Psi, n); };
    const auto c = [&] { return interpolateCurve(frictionAngleAt40Psi, n); };
    if (sigma <= 20.0f) {
        if (n < 6.0f) {
            // Below N = 6 the angle falls from the zero-stress curve to 30 degrees at 20 psi.
            return b() - (b() - 30.0f) * sigma / 20.0f;
        }
        if (n <= 20.0f) {
            return b() - (b() - a()) * sigma / 20.0f;
        }
        if (n <= 55.0f) {
            // For 20 < N <= 55 the angle rises from the 20 psi curve at 20 psi to 45 degrees at
            // zero stress.
            return a() + (45.0f - a()) * (20.0f - sigma) / 20.0f;
        }
        return 45.0f;
    }
    if (sigma < 40.0f) {
        if (n <= 6.0f) {
            // In the 20 to 40 psi band, N up to 6 gives 0 to 30 degrees whatever the stress. N
            // from 6 to 10 then rises from 30 to 32 degrees, since (10 - 6) x 2 / 4 = 2.
            return 30.0f * n / 6.0f;
        }
        if (n < 10.0f) {
            return 30.0f + (n - 6.0f) * 2.0f / 4.0f;
        }
        if (n <= 55.0f) {
            return a() - (a() - c()) * (sigma - 20.0f) / 20.0f;
        }
        if (n <= 90.0f) {
            // Just above 20 psi this gives 45 degrees, falling to the 40 psi curve at 40 psi.
            return c() + (45.0f - c()) * (40.0f - sigma) / 20.0f;
        }
        return 45.0f;
    }
    // At 40 psi and above, N up to 10 scales from 0 to 30 degrees; N = 5, for example, gives 15.
    if (n <= 10.0f) {
        return 30.0f * n / 10.0f;
    }
    // Beyond N = 90 the 40 psi curve is continued at its last value.
    return n <= 90.0f ? c() : 44.0f;
}

// Inside the zone above the design depth plus two socket diameters, the stress is the step's own.
// Below that zone it is the stress at the middle of the layer. The socket diameter is the layer's,
// scaled by the pass's diameter ratio.
SocketResult intermediateGeomaterialMethod(const Profile& profile, int layer, float z, float WTD,
                                           PassState& pass, Messages& messages) {
    const StepValues& v = pass.atStep[layer];
    const float socketDiameter = pass.diameterRatio * v.socketDiameter;
    const float blows = v.blows;
    const float stress = withinGeomaterialStressZone(z, pass.designDepth, socketDiameter)
                             ? v.verticalStress
                             : midLayerStress(profile, layer, WTD);
    // Both checks come before the division by stress in the OCR. When either fails, side and base
    // are returned as 0, with the warning written once per layer.
    if (stress <= 0.0f) {
        warnOncePerLayer(pass, messages, layer, LayerWarning::NonPositiveEffectiveStress,
                         "THE VERTICAL EFFECTIVE STRESS OF THE GEOMATERIAL IS NOT ABOVE 0.",
                         "ITS SIDE AND BASE RESISTANCE ARE TAKEN AS 0.");
        return {};
    }
    if (blows <= 0.0f) {
        warnOncePerLayer(pass, messages, layer, LayerWarning::ZeroBlowCount,
                         "THE BLOW COUNT OF THE GEOMATERIAL IS 0.",
                         "ITS SIDE AND BASE RESISTANCE ARE TAKEN AS 0.");
        return {};
    }
    const float preconsolidation = 0.2f * blows * kRockAtmosphericPressure;
    const float ocr = preconsolidation / stress;
    const float phi =
        std::atan(std::pow(blows / (12.2f + 20.3f * stress / kRockAtmosphericPressure), 0.34f));
    const float sinPhi = std::sin(phi);
    // K0 follows (1 - sin phi) times OCR to the power sin phi; the shear strength then uses tan of
    // three quarters of phi.
    const float k0 = (1.0f - sinPhi) * std::pow(ocr, sinPhi);
    SocketResult result;
    result.shearStrength = stress * k0 * std::tan(0.75f * phi);
    const float qmax = 2.1459f * stress * std::pow(ocr, 0.8f);
    // qmax (psf) times the socket area pi Ds^2 / 4 gives pounds, and kPoundsPerTon turns that into
    // tons.
    result.baseResistance = qmax * kPiRock * socketDiameter * socketDiameter / 4.0f / kPoundsPerTon;
    return result;
}

// An entered coefficient (coefficientComputed false) is returned as interpolated and is not
// clamped. A computed one is replaced by sandBeta only for sand with KOPT above 1; otherwise the
// interpolated value is kept, and either way it is clamped.
float sideCoefficientAtStep(const Profile& profile, int layer, float z, float dz, float blows,
                            Messages& messages) {
    float coefficient = interpolateInLayer(profile, profile.sideCoefficient, layer, dz);
    if (!profile.coefficientComputed[layer]) {
        return coefficient;
    }
    const int type = profile.soilType[layer];
    if (soil::isSand(type) && profile.KOPT[layer] > 1) {
        coefficient = sandBeta(z, blows);
    }
    coefficient = clampedSideCoefficient(coefficient);
    // Gravels take their own beta after the common clamp, so that clamp never acts on it; each
    // function holds its own range.
    if (soil::isGravel(type)) {
        coefficient = soil::is(type, SoilType::GravellySand) ? gravellySandBeta(z) : gravelBeta(z);
        if (blows <= 25.0f) {
            writeGravelBlowCountWarning(messages.report);
            writeGravelBlowCountWarning(messages.notes);
        }
    }
    return coefficient;
}

namespace {

// The shear strength s (psf) along the shaft at a step, by soil type, before uplift; the
// socket methods also give the step's base resistance.
float shearStrengthAtStep(const ProblemValues& problem, const Profile& profile, int layer, float z,
                          float dz, PassState& pass, Messages& messages, SideResult& result) {
    StepValues& v = pass.atStep[layer];
    const int type = profile.soilType[layer];
    // This is the Mohr-Coulomb strength s = sigma' tan phi + c. It stays the result for any case
    // no branch below takes, such as gravels, clay with cohesion, or sand with an entered angle.
    float s = v.verticalStress * std::tan(v.phi) + v.cohesion;
    // An angle below 1e-5 rad counts as none. The angle from N is stored back into v.phi in
    // radians, so later reads of this step's values see it.
    if (soil::isSand(type) && v.phi < 1e-5f) {
        v.phi = frictionAngleFromBlows(v.blows, v.verticalStress) * kRockDegreesToRadians;
        s = v.verticalStress * std::tan(v.phi) + v.cohesion;
    } else if (soil::isClay(type) && v.cohesion < 1e-5f) {
        // Clay without cohesion: s = 0.1 N tsf, expressed in psf. N = 10, for example, gives 1
        // tsf.
        s = v.blows * 0.1f * kPsfPerTsf;
        writeClayBlowCountWarning(messages.report);
    } else if (soil::isShale(type) && v.cohesion < 1e-5f) {
        // Shale without cohesion: s = N / 53 tsf, in psf.
        s = v.blows * kPsfPerTsf / 53.0f;
    } else if (soil::isStrongRock(type)) {
        // The lower of the rock and concrete strengths governs. v.coefficient is written here
        // after sideResistanceAtStep has set it, so this value is the one used for f. Above 40320
        // psf, c is the square root of q in psi, converted back to psf.
        const float q = std::min(v.rockStrength, v.concreteStrength);
        float c = 0.0f;
        if (q <= 40320.0f) {
            c = q;
            v.coefficient = 0.15f;
        } else {
            c = kSquareInchesPerSquareFoot * std::sqrt(q / kSquareInchesPerSquareFoot);
            v.coefficient = 2.5f;
        }
        // Type 4 rock stronger than 1000 psi carries base resistance only.
        if (soil::isSideOrBaseRock(type) && !problem.uplift() && q > 144000.0f) {
            c = 0.0f;
        }
        s = c;
    } else if (soil::isGeomaterial(type)) {
        const SocketResult socket =
            intermediateGeomaterialMethod(profile, layer, z, problem.WTD, pass, messages);
        s = socket.shearStrength;
        // The socket base travels out in the result; computeStep hands it to stepBaseResistance.
        result.socketBase = socket.baseResistance;
    } else if (soil::isWeakRock(type)) {
        const SocketResult socket = weakRockMethod(problem, profile, layer, dz, pass, messages);
        s = socket.shearStrength;
        result.socketBase = socket.baseResistance;
    }

    return s;
}

} // namespace

RationalSide rationalSideOf(const ProblemValues& problem, const Profile& profile, int layer) {
    // None when the rational methods are off or the coefficient was entered. Otherwise sand gives
    // Sand and clay gives Clay. Every other type, shale and gravels included, gives None.
    if (!problem.rationalMethods() || !profile.coefficientComputed[layer]) {
        return RationalSide::None;
    }
    const int type = profile.soilType[layer];
    if (soil::isSand(type)) {
        return RationalSide::Sand;
    }
    return soil::isClay(type) ? RationalSide::Clay : RationalSide::None;
}

SideResult sideResistanceAtStep(const ProblemValues& problem, const Profile& profile, int layer,
                                float z, float dz, PassState& pass, Messages& messages) {
    StepValues& v = pass.atStep[layer];
    const int type = profile.soilType[layer];
    SideResult result;

    const RationalSide rational = rationalSideOf(problem, profile, layer);
    if (rational == RationalSide::None) {
        // This is set before the strength because the strong-rock branch of shearStrengthAtStep
        // overwrites it. The rational cases set it below from their own results.
        v.coefficient = sideCoefficientAtStep(profile, layer, z, dz, v.blows, messages);
    }
    // With a specified load, a socket layer's design depth is its mid-depth plus TOPLENG.
    // intermediateGeomaterialMethod reads it on this same step. A layer from 10 to 20 ft with
    // TOPLENG 2, for example, gives 17 ft.
    if (problem.specifyLoad() && soil::usesSocketMethod(type)) {
        pass.designDepth =
            (profile.topDepth[layer] + profile.DEPTH[layer]) / 2.0f + problem.TOPLENG;
    }

    float s = 0.0f;
    if (rational == RationalSide::Sand) {
        // The step's friction angle becomes the one the 2018 chain used, so the base of a
        // sand known by its angle alone reads the same angle.
        const float enteredPhi = interpolateInLayer(profile, profile.PHI, layer, dz);
        // The rational sand uses the stress at the middle of the step, not at its bottom.
        v.rationalSand = rationalSandSide(v.midStepStress, v.blows, enteredPhi);
        v.phi = v.rationalSand.phi * kRockDegreesToRadians;
        v.coefficient = v.rationalSand.beta;
        s = v.verticalStress * std::tan(v.phi) + v.cohesion;
    } else {
        s = shearStrengthAtStep(problem, profile, layer, z, dz, pass, messages, result);
    }
    if (rational == RationalSide::Clay) {
        v.coefficient = rationalClayAlpha(s); // from su before any uplift factor
    }
    // Uplift always scales s by the reduction, and also by RATIO, but only when RATIO is above 1.
    if (problem.uplift()) {
        s *= problem.upliftReduction;
        if (problem.RATIO > 1.0f) {
            s *= problem.RATIO;
        }
    }
    result.shearStrength = s;

    // Under the beta formulation, f is the mid-step stress in tsf times beta rather than anything
    // from s; s is still returned as the shear strength. The stress is reduced for uplift here
    // because the reduced s is not used. The 2.1 tsf cap spares gravel and rational sand but caps
    // gravelly sand. For example, 1.5 tsf x 1.6 = 2.4 becomes 2.1.
    const bool betaFormulation = rational == RationalSide::Sand ||
                                 (soil::isSand(type) && profile.KOPT[layer] >= 2) ||
                                 soil::isGravel(type);
    float f = 0.0f;
    if (betaFormulation) {
        float stressTsf = v.midStepStress / kPsfPerTsf;
        if (problem.uplift()) {
            stressTsf *= problem.upliftReduction;
        }
        f = stressTsf * v.coefficient;
        // The 2.1 tsf cap belongs to the 1999 beta; the rational beta has none.
        if (!soil::is(type, SoilType::Gravel) && rational != RationalSide::Sand) {
            f = std::min(f, 2.1f);
        }
    } else if (soil::usesSocketMethod(type)) {
        // For the socket methods, s is already the unit side resistance in psf, so it is only
        // converted to tsf.
        f = s / kPsfPerTsf;
    } else {
        // Otherwise f is alpha or the rock coefficient times s. For example, a clay with s = 1 tsf
        // and alpha 0.55 gives 0.55 tsf.
        f = s * v.coefficient / kPsfPerTsf;
    }
    // A limit of 0.0001 tsf or less counts as none.
    if (v.sideLimit > 0.0001f && f > v.sideLimit) {
        f = v.sideLimit;
    }
    result.f = f;

    result.perimeter = kPiShaft * pass.D;
    // Rock and geomaterial use the socket perimeter. A socket diameter below 0.001 ft falls back
    // to the shaft diameter D.
    if (soil::isRockOrGeomaterial(type)) {
        const float socketDiameter = pass.diameterRatio * v.socketDiameter;
        if (socketDiameter >= 0.001f) {
            result.perimeter = kPiShaft * socketDiameter;
        }
    }
    return result;
}

} // namespace vorlan::engine
