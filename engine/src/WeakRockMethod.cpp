// The weak-rock method (cohesive intermediate geomaterial) after O'Neill, Townsend, Hassan,
// Buller and Chan (1996): the side resistance of a socket and its base resistance at a
// movement. Declared in SideResistance.h.
#include "SideResistance.h"

#include "Charts.h"
#include "ProfilePreparation.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace vorlan::engine {

namespace {

// The layer that starts the weak-rock socket; the weak-rock layer itself when none does.
int socketStartLayer(const Profile& profile, int layer) {
    const int first = weakRockSocketLayer(profile);
    return first > 0 ? first : layer;
}

// The interface of a weak-rock socket: fa and n (O'Neill et al. 1996) and the mass modulus.
struct WeakRockInterface {
    float fa = 0;
    float n = 0;
    float massModulus = 0; // tsf
};

WeakRockInterface weakRockInterface(const Profile& profile, int layer, const StepValues& v,
                                    const PassState& pass, float intactModulus) {
    const int condition = profile.interfaceConditionTop[layer];
    const bool smooth = condition == 2 || condition == 4;
    const bool openJoints = condition == 3 || condition == 4;
    const float qu = v.rockStrength;
    const float interfaceFriction = v.interfaceFriction * kRockDegreesToRadians;
    // Fluid concrete pressure at the mid-depth of the socket, the head limited to 40 ft.
    const int firstRock = socketStartLayer(profile, layer);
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
    WeakRockInterface out;
    out.fa = fa0 * interpolateCurve(charts::jointingFactor, modulusRatio);
    out.massModulus = modulusRatio * intactModulus;
    if (!smooth) {
        out.n = normalStress / qu;
    } else {
        // Without a concrete pressure the modulus ratio is unbounded: the last curve applies.
        const float modulusToStress = normalStress > 0.0f
                                          ? out.massModulus * kPsfPerTsf / normalStress
                                          : charts::rockN.parameter.back();
        out.n = interpolateFamily(charts::rockN, modulusToStress, qu / kRockAtmosphericPressure);
    }
    return out;
}

// Omega and Gamma of a socket of slenderness lambda = Ls / Ds and stiffness ratio Ec / Em.
struct SocketShape {
    float lambda = 0;
    float rootLambda = 0;
    float omega = 0;
    float gamma = 0;
};

SocketShape socketShape(float socketLength, float socketDiameter, float Ec, float massModulus) {
    SocketShape shape;
    shape.lambda = socketLength / socketDiameter;
    shape.rootLambda = std::sqrt(shape.lambda);
    const float logStiffness = std::log10(Ec / massModulus);
    shape.omega =
        1.14f * shape.rootLambda - 0.05f * (shape.rootLambda - 1.0f) * logStiffness - 0.44f;
    shape.gamma =
        0.37f * shape.rootLambda - 0.15f * (shape.rootLambda - 1.0f) * logStiffness + 0.13f;
    return shape;
}

// The base of the socket at a movement (ft): qb (psf, at most 2.5 qu) and the step base
// resistance (tons), from the formula in kPa and mm.
void weakRockBase(const SocketShape& shape, float massModulus, float socketLength,
                  float socketDiameter, float settlement, float qu, WeakRockEvaluation& result,
                  const std::function<void()>& warnUndefined) {
    const float modulusKpa = massModulus * 2.0f * kKilopascalsPerKsf;
    const float lengthMm = socketLength * 12.0f * kMillimetresPerInch;
    const float settlementMm = std::max(settlement, 0.0f) * 12.0f * kMillimetresPerInch;
    const float bracket = 200.0f * (shape.rootLambda - shape.omega) * (1.0f + shape.lambda) /
                          (kPiRock * lengthMm * shape.gamma);
    if (bracket < 0.0f) {
        warnUndefined();
        return;
    }
    const float qbKpa = 0.0134f * modulusKpa * (shape.lambda / (1.0f + shape.lambda)) *
                        std::pow(bracket, 0.67f) * std::pow(settlementMm, 0.67f);
    result.qb = std::min(qbKpa * kPsfPerKilopascalWeakRockBase, 2.5f * qu);
    result.baseResistance =
        result.qb * socketDiameter * socketDiameter * kQuarterPi / kPoundsPerTon;
}

} // namespace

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

WeakRockEvaluation evaluateWeakRock(const ProblemValues& problem, const Profile& profile, int layer,
                                    const StepValues& v, float socketLength, float socketMovement,
                                    PassState& pass, Messages& messages) {
    const float qu = v.rockStrength;
    const float socketDiameter = pass.diameterRatio * v.socketDiameter;
    pass.weakRockModulusSum += v.modulus;
    pass.weakRockModulusCount += 1;
    const float intactModulus =
        static_cast<float>(pass.weakRockModulusSum / pass.weakRockModulusCount);
    const int condition = profile.interfaceConditionTop[layer];
    const bool smooth = condition == 2 || condition == 4;

    WeakRockEvaluation result;
    if (qu <= 0.0f) {
        warnOncePerLayer(pass, messages, layer, LayerWarning::ZeroRockStrength,
                         "THE ROCK STRENGTH OF THE WEAK ROCK IS 0.",
                         "ITS SIDE AND BASE RESISTANCE ARE TAKEN AS 0.");
        return result;
    }
    const WeakRockInterface face = weakRockInterface(profile, layer, v, pass, intactModulus);
    const float fa = face.fa;
    const float massModulus = face.massModulus; // tsf
    result.fa = fa;
    result.n = face.n;

    if (socketDiameter <= 0.0f) {
        warnOncePerLayer(pass, messages, layer, LayerWarning::ZeroSocketDiameter,
                         "THE SOCKET DIAMETER IS 0.",
                         "THE SOCKET CARRIES NO BASE RESISTANCE AND NO ROUGHNESS GAIN.");
    } else if (socketLength <= 0.0f) {
        warnOncePerLayer(pass, messages, layer, LayerWarning::ZeroSocketLength,
                         "THE SOCKET LENGTH IS 0.",
                         "THE SOCKET CARRIES NO BASE RESISTANCE; KF TAKES ITS LIMIT 1.");
        // theta grows without bound as the socket shortens: Kf tends to 1.
        result.theta = std::max(result.n, 1.0f) * 1e6f;
        result.shearStrength = std::max(fa, 0.0f);
        return result;
    } else if (massModulus <= 0.0f || problem.Ec <= 0.0f) {
        warnOncePerLayer(pass, messages, layer, LayerWarning::ZeroRockModulus,
                         "THE ROCK OR CONCRETE MODULUS IS 0.",
                         "THE SOCKET CARRIES NO BASE RESISTANCE AND NO ROUGHNESS GAIN.");
    }
    if (socketDiameter <= 0.0f || socketLength <= 0.0f || massModulus <= 0.0f ||
        problem.Ec <= 0.0f) {
        // theta tends to 0: Kf = 0 on rough sockets, smooth sockets keep fa.
        result.shearStrength = smooth ? std::max(fa, 0.0f) : 0.0f;
        return result;
    }

    const SocketShape shape = socketShape(socketLength, socketDiameter, problem.Ec, massModulus);
    const float settlement = socketMovement; // ft
    if (fa > 0.0f && shape.gamma != 0.0f) {
        result.theta = massModulus * kPsfPerTsf * shape.omega * settlement /
                       (socketLength * kPiRock * shape.gamma * fa);
    }
    if (fa <= 0.0f) {
        result.shearStrength = 0.0f;
    } else if (smooth || shape.gamma == 0.0f) {
        // Smooth sockets use fa itself; with Gamma 0 theta is unbounded and Kf tends to 1.
        result.shearStrength = fa;
    } else {
        result.shearStrength = fa * weakRockKf(result.theta, result.n);
    }
    if (shape.gamma > 0.0f) {
        weakRockBase(shape, massModulus, socketLength, socketDiameter, settlement, qu, result, [&] {
            warnOncePerLayer(pass, messages, layer, LayerWarning::WeakRockBaseUndefined,
                             "THE WEAK-ROCK BASE FORMULA HAS NO VALUE FOR THIS SOCKET.",
                             "THE STEP BASE RESISTANCE IS TAKEN AS 0.");
        });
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

} // namespace vorlan::engine
