#include "SideResistance.h"

#include "Charts.h"
#include "ProfilePreparation.h"
#include "SideCoefficients.h"
#include "Stress.h"

#include <algorithm>
#include <cmath>

namespace vorlan::engine {

namespace {

bool warnOnce(PassState& pass, int layer, LayerWarning warning) {
    auto& given = pass.warned[layer];
    const auto bit = static_cast<std::size_t>(warning);
    if (given.test(bit)) {
        return false;
    }
    given.set(bit);
    return true;
}

void layerWarning(PassState& pass, Messages& messages, int layer, LayerWarning warning,
                  std::string_view what, std::string_view consequence) {
    if (warnOnce(pass, layer, warning)) {
        writeLayerWarning(messages.notes, layer, what, consequence);
    }
}

void writeGravelBlowCountWarning(FixedWriter& out) {
    out.emptyLines(2);
    out.line("*****************WARNING*********************");
    out.spaces(7).line("Blow counts should be greater than 25 for this criterion.");
    out.spaces(7).line("Select other soil criteria and do not use this output data.");
    out.emptyLines(1);
}

void writeClayBlowCountWarning(FixedWriter& out) {
    out.emptyLines(2);
    out.line("*********************WARNING**********************");
    out.line("THE PREDICTED LOAD TRANSFER IN CLAY BASED ON THE N-VALUE");
    out.line("FROM STANDARD PENETRATION TESTS IS NOT RECOMMENDED FOR");
    out.line("THE FINAL DESIGN.  PLEASE INPUT THE UNDRAIDED SHEAR");
    out.line("STRENGTH FOR CLAY LAYERS IN THE FINAL DESIGN.");
    out.emptyLines(2);
}

// The layer that starts the weak-rock socket; the weak-rock layer itself when none does.
int socketStartLayer(const Profile& profile, int layer) {
    const int first = weakRockSocketLayer(profile);
    return first > 0 ? first : layer;
}

// Kf of the weak-rock method: theta up to n, then the hyperbola towards 1.
float weakRockKf(float theta, float n) {
    if (theta <= n) {
        return std::max(theta, 0.0f);
    }
    const float denominator = theta - 2.0f * n + 1.0f;
    if (denominator <= 0.0f) {
        // Only reachable for n above 1, where the hyperbola has no meaning; keep n.
        return n;
    }
    return std::max(n + (1.0f - n) * (theta - n) / denominator, 0.0f);
}

} // namespace

float frictionAngleFromBlows(float blows, float verticalStress) {
    using charts::frictionAngleAt20Psi;
    using charts::frictionAngleAt40Psi;
    using charts::frictionAngleAtZeroStress;
    const float n = std::max(blows, 0.0f);
    const float sigma = std::max(verticalStress / 144.0f, 0.0f); // psi
    const auto b = [&] { return interpolateCurve(frictionAngleAtZeroStress, n); };
    const auto a = [&] { return interpolateCurve(frictionAngleAt20Psi, n); };
    const auto c = [&] { return interpolateCurve(frictionAngleAt40Psi, n); };
    if (sigma <= 20.0f) {
        if (n < 6.0f) {
            return b() - (b() - 30.0f) * sigma / 20.0f;
        }
        if (n <= 20.0f) {
            return b() - (b() - a()) * sigma / 20.0f;
        }
        if (n <= 55.0f) {
            return a() + (45.0f - a()) * (20.0f - sigma) / 20.0f;
        }
        return 45.0f;
    }
    if (sigma < 40.0f) {
        if (n <= 6.0f) {
            return 30.0f * n / 6.0f;
        }
        if (n < 10.0f) {
            return 30.0f + (n - 6.0f) * 2.0f / 4.0f;
        }
        if (n <= 55.0f) {
            return a() - (a() - c()) * (sigma - 20.0f) / 20.0f;
        }
        if (n <= 90.0f) {
            return c() + (45.0f - c()) * (40.0f - sigma) / 20.0f;
        }
        return 45.0f;
    }
    if (n <= 10.0f) {
        return 30.0f * n / 10.0f;
    }
    // Beyond N = 90 the 40 psi curve is continued at its last value.
    return n <= 90.0f ? c() : 44.0f;
}

WeakRockEvaluation evaluateWeakRock(const ProblemValues& problem, const Profile& profile, int layer,
                                    const StepValues& v, float socketLength, float socketMovement,
                                    PassState& pass, Messages& messages) {
    const int firstRock = socketStartLayer(profile, layer);
    const float interfaceFriction = v.interfaceFriction * kRockDegreesToRadians;
    const float qu = v.rockStrength;
    const float socketDiameter = pass.diameterRatio * v.socketDiameter;
    pass.weakRockModulusSum += v.modulus;
    pass.weakRockModulusCount += 1;
    const float intactModulus =
        static_cast<float>(pass.weakRockModulusSum / pass.weakRockModulusCount);

    const int condition = profile.interfaceConditionTop[layer];
    const bool smooth = condition == 2 || condition == 4;
    const bool openJoints = condition == 3 || condition == 4;

    WeakRockEvaluation result;
    if (qu <= 0.0f) {
        layerWarning(pass, messages, layer, LayerWarning::ZeroRockStrength,
                     "THE ROCK STRENGTH OF THE WEAK ROCK IS 0.",
                     "ITS SIDE AND BASE RESISTANCE ARE TAKEN AS 0.");
        return result;
    }

    // Fluid concrete pressure at the mid-depth of the socket, the head limited to 40 ft.
    const float concreteHead =
        std::min((profile.topDepth[firstRock] + pass.designDepth) / 2.0f, 40.0f);
    const float slumpFactor = interpolateFamily(charts::slumpFactor, concreteHead, v.slump);
    const float normalStress = kConcreteUnitWeight * slumpFactor * std::max(concreteHead, 0.0f);

    const float alpha =
        interpolateFamily(charts::rockAlpha, normalStress / kRockAtmosphericPressure, qu);
    const float fa0 =
        smooth ? alpha * qu * std::tan(interfaceFriction) / std::tan(0.5236f) : 0.5f * qu;
    const float modulusRatio = interpolateCurve(
        openJoints ? charts::modulusRatioOpenJoints : charts::modulusRatioClosedJoints, v.rqd);
    const float fa = fa0 * interpolateCurve(charts::jointingFactor, modulusRatio);
    const float massModulus = modulusRatio * intactModulus; // tsf
    result.fa = fa;

    if (!smooth) {
        result.n = normalStress / qu;
    } else {
        // Without a concrete pressure the modulus ratio is unbounded: the last curve applies.
        const float modulusToStress = normalStress > 0.0f ? massModulus * 2000.0f / normalStress
                                                          : charts::rockN.parameter.back();
        result.n = interpolateFamily(charts::rockN, modulusToStress, qu / kRockAtmosphericPressure);
    }

    if (socketDiameter <= 0.0f) {
        layerWarning(pass, messages, layer, LayerWarning::ZeroSocketDiameter,
                     "THE SOCKET DIAMETER IS 0.",
                     "THE SOCKET CARRIES NO BASE RESISTANCE AND NO ROUGHNESS GAIN.");
    } else if (socketLength <= 0.0f) {
        layerWarning(pass, messages, layer, LayerWarning::ZeroSocketLength,
                     "THE SOCKET LENGTH IS 0.",
                     "THE SOCKET CARRIES NO BASE RESISTANCE; KF TAKES ITS LIMIT 1.");
        // theta grows without bound as the socket shortens: Kf tends to 1.
        result.theta = std::max(result.n, 1.0f) * 1e6f;
        result.shearStrength = std::max(fa, 0.0f);
        return result;
    } else if (massModulus <= 0.0f || problem.Ec <= 0.0f) {
        layerWarning(pass, messages, layer, LayerWarning::ZeroRockModulus,
                     "THE ROCK OR CONCRETE MODULUS IS 0.",
                     "THE SOCKET CARRIES NO BASE RESISTANCE AND NO ROUGHNESS GAIN.");
    }
    if (socketDiameter <= 0.0f || socketLength <= 0.0f || massModulus <= 0.0f ||
        problem.Ec <= 0.0f) {
        // theta tends to 0: Kf = 0 on rough sockets, smooth sockets keep fa.
        result.shearStrength = smooth ? std::max(fa, 0.0f) : 0.0f;
        return result;
    }

    const float lambda = socketLength / socketDiameter;
    const float rootLambda = std::sqrt(lambda);
    const float logStiffness = std::log10(problem.Ec / massModulus);
    const float omega = 1.14f * rootLambda - 0.05f * (rootLambda - 1.0f) * logStiffness - 0.44f;
    const float gamma = 0.37f * rootLambda - 0.15f * (rootLambda - 1.0f) * logStiffness + 0.13f;
    const float settlement = socketMovement; // ft

    if (fa > 0.0f && gamma != 0.0f) {
        result.theta =
            massModulus * 2000.0f * omega * settlement / (socketLength * kPiRock * gamma * fa);
    }
    if (fa <= 0.0f) {
        result.shearStrength = 0.0f;
    } else if (smooth || gamma == 0.0f) {
        // Smooth sockets use fa itself; with Gamma 0 theta is unbounded and Kf tends to 1.
        result.shearStrength = fa;
    } else {
        result.shearStrength = fa * weakRockKf(result.theta, result.n);
    }

    if (gamma > 0.0f) {
        const float modulusKpa = massModulus * 2.0f * kKilopascalsPerKsf;
        const float lengthMm = socketLength * 12.0f * kMillimetresPerInch;
        const float settlementMm = std::max(settlement, 0.0f) * 12.0f * kMillimetresPerInch;
        const float bracket =
            200.0f * (rootLambda - omega) * (1.0f + lambda) / (kPiRock * lengthMm * gamma);
        if (bracket < 0.0f) {
            layerWarning(pass, messages, layer, LayerWarning::WeakRockBaseUndefined,
                         "THE WEAK-ROCK BASE FORMULA HAS NO VALUE FOR THIS SOCKET.",
                         "THE STEP BASE RESISTANCE IS TAKEN AS 0.");
        } else {
            const float qbKpa = 0.0134f * modulusKpa * (lambda / (1.0f + lambda)) *
                                std::pow(bracket, 0.67f) * std::pow(settlementMm, 0.67f);
            result.qb = std::min(qbKpa * kPsfPerKilopascalWeakRockBase, 2.5f * qu);
            result.baseResistance =
                result.qb * socketDiameter * socketDiameter * kQuarterPi / 2000.0f;
        }
    }
    return result;
}

SocketResult weakRockMethod(const ProblemValues& problem, const Profile& profile, int layer,
                            float dz, PassState& pass, Messages& messages) {
    const int firstRock = socketStartLayer(profile, layer);
    float socketLength = std::max(dz, profile.BDS.bottom[firstRock]);
    if (socketLength < 0.0f) {
        socketLength = 1.0f;
    }
    const StepValues& v = pass.atStep[layer];
    const float settlement = 0.05f * pass.diameterRatio * v.socketDiameter;
    const WeakRockEvaluation evaluation =
        evaluateWeakRock(problem, profile, layer, v, socketLength, settlement, pass, messages);
    return SocketResult{evaluation.shearStrength, evaluation.baseResistance};
}

SocketResult intermediateGeomaterialMethod(const Profile& profile, int layer, float z, float WTD,
                                           PassState& pass, Messages& messages) {
    const StepValues& v = pass.atStep[layer];
    const float socketDiameter = pass.diameterRatio * v.socketDiameter;
    const float blows = v.blows;
    const float stress = z < pass.designDepth + 2.0f * socketDiameter
                             ? v.verticalStress
                             : midLayerStress(profile, layer, WTD);
    if (stress <= 0.0f) {
        layerWarning(pass, messages, layer, LayerWarning::NonPositiveEffectiveStress,
                     "THE VERTICAL EFFECTIVE STRESS OF THE GEOMATERIAL IS NOT ABOVE 0.",
                     "ITS SIDE AND BASE RESISTANCE ARE TAKEN AS 0.");
        return {};
    }
    if (blows <= 0.0f) {
        layerWarning(pass, messages, layer, LayerWarning::ZeroBlowCount,
                     "THE BLOW COUNT OF THE GEOMATERIAL IS 0.",
                     "ITS SIDE AND BASE RESISTANCE ARE TAKEN AS 0.");
        return {};
    }
    const float preconsolidation = 0.2f * blows * kRockAtmosphericPressure;
    const float ocr = preconsolidation / stress;
    const float phi =
        std::atan(std::pow(blows / (12.2f + 20.3f * stress / kRockAtmosphericPressure), 0.34f));
    const float sinPhi = std::sin(phi);
    const float k0 = (1.0f - sinPhi) * std::pow(ocr, sinPhi);
    SocketResult result;
    result.shearStrength = stress * k0 * std::tan(0.75f * phi);
    const float qmax = 2.1459f * stress * std::pow(ocr, 0.8f);
    result.baseResistance = qmax * kPiRock * socketDiameter * socketDiameter / 4.0f / 2000.0f;
    return result;
}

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
    if (soil::isGravel(type)) {
        coefficient = soil::is(type, SoilType::GravellySand) ? gravellySandBeta(z) : gravelBeta(z);
        if (blows <= 25.0f) {
            writeGravelBlowCountWarning(messages.report);
            writeGravelBlowCountWarning(messages.notes);
        }
    }
    return coefficient;
}

SideResult sideResistanceAtStep(const ProblemValues& problem, const Profile& profile, int layer,
                                float z, float dz, PassState& pass, Messages& messages) {
    StepValues& v = pass.atStep[layer];
    const int type = profile.soilType[layer];
    SideResult result;

    v.coefficient = sideCoefficientAtStep(profile, layer, z, dz, v.blows, messages);
    if (problem.computationMode == 1 && soil::usesSocketMethod(type)) {
        pass.designDepth =
            (profile.topDepth[layer] + profile.DEPTH[layer]) / 2.0f + problem.TOPLENG;
    }

    float s = v.verticalStress * std::tan(v.phi) + v.cohesion;
    if (soil::isSand(type) && v.phi < 1e-5f) {
        v.phi = frictionAngleFromBlows(v.blows, v.verticalStress) * kRockDegreesToRadians;
        s = v.verticalStress * std::tan(v.phi) + v.cohesion;
    } else if (soil::isClay(type) && v.cohesion < 1e-5f) {
        s = v.blows * 0.1f * 2000.0f;
        writeClayBlowCountWarning(messages.report);
    } else if (soil::isShale(type) && v.cohesion < 1e-5f) {
        s = v.blows * 2000.0f / 53.0f;
    } else if (soil::isStrongRock(type)) {
        const float q = std::min(v.rockStrength, v.concreteStrength);
        float c = 0.0f;
        if (q <= 40320.0f) {
            c = q;
            v.coefficient = 0.15f;
        } else {
            c = 144.0f * std::sqrt(q / 144.0f);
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
        result.socketBase = socket.baseResistance;
    } else if (soil::isWeakRock(type)) {
        const SocketResult socket = weakRockMethod(problem, profile, layer, dz, pass, messages);
        s = socket.shearStrength;
        result.socketBase = socket.baseResistance;
    }

    if (problem.uplift()) {
        s *= problem.upliftReduction;
        if (problem.RATIO > 1.0f) {
            s *= problem.RATIO;
        }
    }
    result.shearStrength = s;

    const bool betaFormulation =
        (soil::isSand(type) && profile.KOPT[layer] >= 2) || soil::isGravel(type);
    float f = 0.0f;
    if (betaFormulation) {
        float stressTsf = v.midStepStress / 2000.0f;
        if (problem.uplift()) {
            stressTsf *= problem.upliftReduction;
        }
        f = stressTsf * v.coefficient;
        if (!soil::is(type, SoilType::Gravel)) {
            f = std::min(f, 2.1f);
        }
    } else if (soil::usesSocketMethod(type)) {
        f = s / 2000.0f;
    } else {
        f = s * v.coefficient / 2000.0f;
    }
    if (v.sideLimit > 0.0001f && f > v.sideLimit) {
        f = v.sideLimit;
    }
    result.f = f;

    result.perimeter = kPiShaft * pass.D;
    if (soil::isRockOrGeomaterial(type)) {
        const float socketDiameter = pass.diameterRatio * v.socketDiameter;
        if (socketDiameter >= 0.001f) {
            result.perimeter = kPiShaft * socketDiameter;
        }
    }
    return result;
}

} // namespace vorlan::engine
