#include "RockCurves.h"

#include "LoadTransferCurves.h"
#include "ProfilePreparation.h"
#include "SideResistance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vorlan::engine {

namespace {

constexpr int kSocketSoilRounds = 200;
// A rock socket shorter than this (or negative) has no length: the tip bears on the rock.
constexpr float kShortestSocket = 0.0001f; // ft

std::size_t at(int position) {
    return static_cast<std::size_t>(position);
}

// A property of a layer at a depth inside it, by the profile's linear rule.
float interpolate(const Profile& profile, const TopBottom& p, int layer, float depth) {
    const float top = profile.topDepth[at(layer)];
    const float thickness = profile.DEPTH[at(layer)] - top;
    const float t = p.top[at(layer)];
    const float b = p.bottom[at(layer)];
    if (thickness <= 0) return t;
    return t + (b - t) * (depth - top) / thickness;
}

// The guarded interpolation of the socket diameter at a depth in the layer.
float socketDiameterAt(const Profile& profile, int layer, float depth) {
    return interpolateGuarded(profile, profile.BDS, layer, depth - profile.topDepth[at(layer)]);
}

float meanOf(const TopBottom& p, int layer) {
    return 0.5f * (p.top[at(layer)] + p.bottom[at(layer)]);
}

// Linear between tabulated points, the end values outside them.
template <std::size_t N>
float tableValue(const std::array<float, N>& xs, const std::array<float, N>& ys, float x) {
    if (!(x > xs[0])) // also an undefined x
        return ys[0];
    const auto upper = std::lower_bound(xs.begin(), xs.end(), x);
    if (upper == xs.end()) return ys[N - 1];
    const auto i = static_cast<std::size_t>(upper - xs.begin());
    return ys[i - 1] + (ys[i] - ys[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
}

float socketSoilTransfer(const SocketSoilCurve& curve, float m) {
    if (!(m > 0)) // also an undefined movement
        return 0;
    const float position = m / kSocketSoilMovementStep;
    if (position >= kSocketSoilCurvePoints - 1) return curve[kSocketSoilCurvePoints - 1];
    const auto i = static_cast<std::size_t>(position);
    const float f = position - static_cast<float>(i);
    return curve[i] + (curve[i + 1] - curve[i]) * f;
}

// Soil above a rock socket: gravelly sand and gravel follow the sand curves, shale and
// every other type the clay curves.
const SocketSoilCurve& socketSoilCurve(int soilType, int pass) {
    if (soil::takesSandSocketSoilCurve(soilType))
        return pass == 1 ? kSocketSandFirstPass : kSocketSandSecondPass;
    return pass == 1 ? kSocketClayFirstPass : kSocketClaySecondPass;
}

// English movements to inches; SI movements to metres and loads to kN. Points that did
// not move keep their values as they are.
void convertToDisplay(float& load, float& movement, bool si) {
    if (!(movement > 0)) return;
    if (si) {
        movement /= kFeetPerMetre;
        load *= kKilonewtonsPerTon;
    } else {
        movement *= 12.0f;
    }
}

bool allFinite(const SettlementCurve& curve) {
    for (const SettlementPoint& p : curve)
        if (!std::isfinite(p.topLoad) || !std::isfinite(p.topMovement) ||
            !std::isfinite(p.tipLoad) || !std::isfinite(p.tipMovement))
            return false;
    return true;
}

// An undefined curve (zero socket length, zero modulus, zero N) must not reach the report
// or the plot file: it becomes zeros and the run notes say why.
void rejectUndefined(RockCurveResult& result, const RockCurveOutputs& outputs, const char* method) {
    if (allFinite(result.curve) && std::isfinite(result.baseResistance) &&
        std::isfinite(result.socketDiameter))
        return;
    result.curve = SettlementCurve{};
    if (!std::isfinite(result.baseResistance)) result.baseResistance = 0;
    if (!std::isfinite(result.socketDiameter)) result.socketDiameter = 0;
    result.defined = false;
    FixedWriter notes(outputs.runNotes);
    notes.endLine();
    notes.spaces(5).text("WARNING: THE ").text(method).text(" LOAD SETTLEMENT CURVE IS UNDEFINED");
    notes.endLine();
    notes.spaces(5).text("FOR THE INPUT DATA OF THE TIP LAYER; ITS POINTS ARE SET TO ZERO.");
    notes.endLine();
}

float socketDiameterRatio(const RockCurveInput& input) {
    return input.DSTART > 0 ? input.stemDiameter / input.DSTART : 1.0f;
}

} // namespace

float socketInfluenceFactor(float slenderness, float e) {
    const auto curve = [slenderness, e](int which) {
        if (slenderness >= 20.0f) {
            if (which == 0) return e < 10.0f ? 0.385f : 0.365f;
            return kSocketInfluence[at(which)][9];
        }
        return tableValue(kSlendernessPoints, kSocketInfluence[at(which)], slenderness);
    };
    if (e < 10) return curve(0);
    if (e < 50) return curve(0) - (e - 10) * (curve(0) - curve(1)) / 40;
    if (e < 100) return curve(1) - (e - 50) * (curve(1) - curve(2)) / 50;
    if (e < 5000) return curve(2) - (e - 100) * (curve(2) - curve(3)) / 4900;
    return curve(3);
}

float rqdModulusFactor(float rqd) {
    return tableValue(kRqdPoints, kRqdModulusFactor, rqd);
}

void writeLoadSettlementHeading(FixedWriter& report) {
    report.endLine().endLine();
    report.spaces(15).text("       LOAD SETTLEMENT RELATIONSHIP      ").endLine();
    report.spaces(15).text("------------------------------------------   ").endLine();
}

void writeRockPointsReport(FixedWriter& report, const SettlementCurve& curve, bool si) {
    report.endLine();
    if (si) {
        report.spaces(22).text("TOP  LOAD     TOP MOVEMENT        ").endLine();
        report.spaces(22).text("   kN              M             ").endLine();
    } else {
        report.spaces(22).text("TOP  LOAD     TOP MOVEMENT     ").endLine();
        report.spaces(22).text("   TONS             IN.       ").endLine();
    }
    for (const SettlementPoint& p : curve) {
        const double load = std::isfinite(p.topLoad) ? p.topLoad : 0.0;
        const double movement = std::isfinite(p.topMovement) ? p.topMovement : 0.0;
        report.spaces(13).exponent(load, 17, 4).exponent(movement, 17, 4).endLine();
    }
}

RockCurveResult geomaterialCurve(const RockCurveInput& input, const RockCurveOutputs& outputs) {
    FixedWriter report(outputs.report);
    writeLoadSettlementHeading(report);
    RockCurveResult result;
    const Profile& profile = *input.profile;
    const int tip = input.tipLayer;
    const float depth = input.designDepth;
    constexpr float nu = 0.4f;

    float Ds = socketDiameterRatio(input) * socketDiameterAt(profile, tip, depth);
    if (Ds < 0.001f) Ds = input.DSTART;

    // Effective stress at the middle of the tip layer, unless the last step lies within two
    // socket diameters below the design depth.
    float sigma;
    if (withinGeomaterialStressZone(input.lastStepDepth, depth, Ds)) {
        sigma = input.runningStress;
    } else {
        sigma = 0;
        for (int j = 2; j < tip; ++j)
            sigma += (profile.DEPTH[at(j)] - profile.topDepth[at(j)]) * meanOf(profile.GAMMA, j);
        const float thickness = profile.DEPTH[at(tip)] - profile.topDepth[at(tip)];
        sigma += 0.5f * thickness * meanOf(profile.GAMMA, tip);
        const float middle = profile.topDepth[at(tip)] + 0.5f * thickness;
        if (input.WTD < middle) sigma -= kWaterUnitWeight * (middle - input.WTD);
    }
    const float N = interpolate(profile, profile.BLOWS, tip, depth);

    float Ls = depth - profile.topDepth[at(tip - 1)];
    if (Ls < 0.0001f) Ls = profile.DEPTH[at(tip)];
    const float lambda = Ls / Ds;

    // An entered modulus is held in tsf; this method works in psf.
    float Em;
    float rho;
    if (profile.EL.bottom[at(tip)] > 0.001f) {
        Em = profile.EL.bottom[at(tip)] * kPsfPerTsf;
        rho = meanOf(profile.EL, tip) * kPsfPerTsf / Em;
    } else {
        Em = 46545.4f * std::pow(N, 0.82f);
        rho = profile.BLOWS.top[at(tip)] / profile.BLOWS.bottom[at(tip)];
    }
    const float OCR = 0.2f * N * kRockAtmosphericPressure / sigma;

    const float lambdaR = 2.6f * input.Ec * kPsfPerTsf / Em;
    const float zeta = std::log((0.25f + (2.5f * rho * (1 - nu) - 0.25f) * 2.5f) * 2 * lambda);
    const float muL = std::sqrt(2 / (zeta * lambdaR)) * 2 * lambda;
    const float T = std::tanh(muL);
    const float Ip = 4 * (1 + nu) *
                     (1 + 8 * T * lambda / (2.5f * kPiRock * (1 - nu) * lambdaR * muL)) /
                     (16 / (1 - nu) + kFourPiRock * rho * T * lambda / (zeta * muL));

    const float Qs = input.QS * kPoundsPerTon;
    const float P1 = Qs / (1 - Ip / ((1 + nu) * (1 - nu) * 2.5f * std::cosh(muL)));
    const float w1 = Ip * P1 / (Em * Ds);
    for (int i = 1; i <= 10; ++i) {
        SettlementPoint& p = result.curve[at(i - 1)];
        p.topMovement = w1 * static_cast<float>(i) / 10;
        p.topLoad = P1 * static_cast<float>(i) / 10 / kPoundsPerTon;
    }
    const float qmax = 2.1459f * sigma * std::pow(OCR, 0.8f);
    const float baseLoad = qmax * kPiRock * Ds * Ds / 4;
    const float Pt = baseLoad + Qs;
    result.baseResistance = baseLoad / kPoundsPerTon;
    const float dw = (1 - nu) * (1 + nu) * (Pt - P1) / Ds / (0.4f * Em);
    for (int k = 1; k <= 4; ++k) {
        SettlementPoint& p = result.curve[at(9 + k)];
        p.topMovement = w1 + dw * static_cast<float>(k) / 4;
        p.topLoad = P1 / kPoundsPerTon + (Pt - P1) * static_cast<float>(k) / 4 / kPoundsPerTon;
    }
    result.curve[14].topMovement = 1.2f * (w1 + dw);
    result.curve[14].topLoad = result.curve[13].topLoad;

    for (SettlementPoint& p : result.curve)
        convertToDisplay(p.topLoad, p.topMovement, input.si);
    rejectUndefined(result, outputs, "GEOMATERIAL");
    return result;
}

RockCurveResult weakRockCurve(const RockCurveInput& input, const RockCurveOutputs& outputs) {
    FixedWriter report(outputs.report);
    writeLoadSettlementHeading(report);
    RockCurveResult result;
    const Profile& profile = *input.profile;
    const int tip = input.tipLayer;

    const int socketLayer = weakRockSocketLayer(profile);
    const float socketTop = socketLayer > 0 ? profile.topDepth[at(socketLayer)] : 0.0f;
    const float Ls = input.designDepth - socketTop;
    const float Ds = socketDiameterRatio(input) * socketDiameterAt(profile, tip, input.designDepth);
    const float sideLimit = input.QS * kPoundsPerTon;
    const float sideAbove = input.sideAboveWeakRock * kPoundsPerTon;
    const float EcPsi = input.Ec * kPsfPerTsf / kSquareInchesPerSquareFoot;
    const float As = Ds * Ds * kQuarterPi * kSquareInchesPerSquareFoot;

    FixedWriter notes(outputs.runNotes);
    constexpr std::array<float, 3> lastRatios{0.0125f, 0.025f, 0.05f};
    for (int i = 1; i <= kSettlementPoints; ++i) {
        const float ratio =
            i <= 12 ? 0.00009f * std::pow(1.5f, static_cast<float>(i - 1)) : lastRatios[at(i - 13)];
        const float wt = Ds * ratio;
        const WeakRockResponse r = input.weakRock ? input.weakRock(wt, notes) : WeakRockResponse{};
        // Kf as the side method takes it: a socket whose shape factor turns negative (a socket
        // of almost no length) mobilises no side, rather than a negative one.
        const float Kf = weakRockKf(r.theta, r.n);
        const float Ps = std::min(r.fa * Kf * kPiRock * Ds * Ls + sideAbove, sideLimit);
        const float Pb = kPiRock * Ds * Ds * r.qb / 4;
        const float load = Ps + Pb; // lb
        result.baseResistance = Ds * Ds * r.qb * kQuarterPi / kPoundsPerTon;
        const float shortening = load * socketTop * 12 / (EcPsi * As); // in
        SettlementPoint& p = result.curve[at(i - 1)];
        if (input.si) {
            p.topMovement = wt / kFeetPerMetre + kMetresPerInch * shortening;
            p.topLoad = load / kPoundsPerTon * kKilonewtonsPerTon;
        } else {
            p.topMovement = 12 * wt + shortening;
            p.topLoad = load / kPoundsPerTon;
        }
    }
    rejectUndefined(result, outputs, "WEAK ROCK");
    return result;
}

namespace {

struct HeadPoint {
    float load = 0;     // tons
    float movement = 0; // ft
};

// Carries the socket load P (tons) and the relative movement m0 at the top of the rock up
// through the soil layers above the rock zone to the head.
HeadPoint throughSoilAbove(const RockCurveInput& input, int aboveZone, int pass, float P, float m0,
                           float Ds, float sideScale) {
    const Profile& profile = *input.profile;
    const float D = input.stemDiameter;
    const float Ec = input.Ec;
    float mb = m0;
    float Pb = P;
    for (int j = aboveZone; j >= 2; --j) {
        const float thickness = profile.DEPTH[at(j)] - profile.topDepth[at(j)];
        const float Qi =
            sideScale * (input.sideAtLayerBottom[at(j)] - input.sideAtLayerBottom[at(j - 1)]);
        const SocketSoilCurve& curve = socketSoilCurve(profile.soilType[at(j)], pass);
        const float kb = socketSoilTransfer(curve, mb);
        float Ptop = Pb + Qi * kb;
        float mt = mb;
        for (int round = 0; round < kSocketSoilRounds; ++round) {
            mt = mb + thickness * Ptop / (kQuarterPi * D * D * Ec * D);
            const float kt = socketSoilTransfer(curve, mt);
            const float next = Pb + Qi * (kb + kt) / 2;
            const float change = std::fabs(next - Ptop);
            Ptop = next;
            if (change <= 0.1f * Qi * kb || Qi == 0) break;
        }
        mb = mt;
        Pb = Ptop;
    }
    return {Pb, Ds * m0 + D * (mb - m0)};
}

} // namespace

int rockZoneTopLayer(const Profile& profile, int tip) {
    // As many layers, ending at the tip layer, as there are rock layers down to it.
    int rockCount = 0;
    for (int j = 2; j <= tip; ++j)
        if (soil::inRockSocketZone(profile.soilType[at(j)])) ++rockCount;
    return std::max(1, tip - rockCount);
}

float rockSocketDiameter(const Profile& profile, int tip, float D, float DSTART) {
    const float ratio = DSTART > 0 ? D / DSTART : 1.0f;
    const float Ds = ratio * profile.BDS.top[at(tip)];
    return Ds > 0 ? Ds : D;
}

RockCurveResult rockSocketCurve(const RockCurveInput& input, const RockCurveOutputs& outputs) {
    RockCurveResult result;
    const Profile& profile = *input.profile;
    const int tip = input.tipLayer;
    const float recorded = input.recordedDepth;

    const int aboveZone = rockZoneTopLayer(profile, tip);
    const float zr = profile.DEPTH[at(aboveZone)];
    float Ls = recorded - zr;
    float Ei = meanOf(profile.EL, tip);
    float rqd = meanOf(profile.RQD, tip);
    if (Ls < kShortestSocket) {
        // A tip at or above the top of the rock: the limit of the method as the socket
        // shortens to nothing, a shaft bearing on the rock without a socket.
        Ls = 0;
    } else {
        // Each layer of the zone counts down to the recorded depth only, so that a bottom
        // exclusion reaching above the tip layer never gives a negative thickness.
        float weightedModulus = 0;
        float weightedRqd = 0;
        for (int j = aboveZone + 1; j <= tip; ++j) {
            const float bottom = std::min(profile.DEPTH[at(j)], recorded);
            const float thickness = std::max(bottom - profile.topDepth[at(j)], 0.0f);
            weightedModulus += thickness * meanOf(profile.EL, j);
            weightedRqd += thickness * meanOf(profile.RQD, j);
        }
        Ei = weightedModulus / Ls;
        rqd = weightedRqd / Ls;
    }

    const float D = input.stemDiameter;
    // A socket diameter of 0 leaves the curve undefined (zeros and a warning).
    const float Ds = socketDiameterRatio(input) * profile.BDS.top[at(tip)];
    result.socketDiameter = Ds;
    const float lambda = Ls / Ds;
    // The side above the zone is at most the side of the design row, so the zone never
    // carries less than the base: an excluded bottom length above the rock is not side
    // resistance. The layers above then carry their shares scaled alike.
    const float sideAtZoneTop = input.sideAtLayerBottom[at(aboveZone)];
    const float sideAboveRock = std::min(sideAtZoneTop, input.QS);
    const float sideScale = sideAtZoneTop > sideAboveRock ? sideAboveRock / sideAtZoneTop : 1.0f;
    const float zoneCapacity = input.QB + input.QS - sideAboveRock;
    const float Em = Ei * rqdModulusFactor(rqd);
    const float Ec = input.Ec;
    const float Ip = socketInfluenceFactor(lambda, Ec / Em);
    const bool soilAbove = aboveZone >= 2;

    constexpr std::array<float, 3> lastRatios{0.025f, 0.05f, 0.1f};
    std::array<float, kSettlementPoints> previousHead{}; // ft, the other pass's movements
    for (int pass = 1; pass <= 2; ++pass) {
        for (int i = 1; i <= kSettlementPoints; ++i) {
            const float r = i <= 12 ? 0.00018f * std::pow(1.5f, static_cast<float>(i - 1))
                                    : lastRatios[at(i - 13)];
            // The zone plunges at its capacity while the shaft keeps moving and the side
            // above goes on mobilising, as in a load test.
            const float P = std::min(r * Ds * Ds * Em / Ip, zoneCapacity);
            const float wz = Ls * P / (Ec * kQuarterPi * Ds * Ds) + r * Ds;
            const float m = previousHead[at(i - 1)];
            const float Pu = m <= 0.017f ? sideAboveRock * m / 0.017f : sideAboveRock;
            float headMovement = zr * Pu / (Ec * kQuarterPi * Ds * Ds) + wz;
            float headLoad = Pu + P;

            if (soilAbove) {
                const HeadPoint head =
                    throughSoilAbove(input, aboveZone, pass, P, headMovement / D, Ds, sideScale);
                headLoad = head.load;
                headMovement = head.movement;
            }
            SettlementPoint& p = result.curve[at(i - 1)];
            if (pass == 1) {
                p.topLoad = headLoad;
                p.topMovement = headMovement;
            } else {
                p.tipLoad = headLoad;
                p.tipMovement = headMovement;
            }
            previousHead[at(i - 1)] = headMovement;
        }
    }

    for (SettlementPoint& p : result.curve) {
        convertToDisplay(p.topLoad, p.topMovement, input.si);
        convertToDisplay(p.tipLoad, p.tipMovement, input.si);
    }
    if (!input.si) {
        FixedWriter report(outputs.report);
        writeLoadSettlementHeading(report);
    }
    rejectUndefined(result, outputs, "ROCK SOCKET");
    return result;
}

} // namespace vorlan::engine
