#include "LoadSettlement.h"

#include "EngineConstants.h"
#include "FixedWriter.h"
#include "LoadTransferNodes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vorlan::engine {

namespace {

struct Units {
    const char* length;
    const char* load;
    const char* stress;
};

Units unitsFor(bool si) {
    if (si) return {" M.", "KN.", "KPA"};
    return {"IN.", "ton", "PSI"};
}

void writeBeyondCurveWarning(FixedWriter& out, float x, int width, int decimals, const char* tail) {
    out.endLine();
    out.spaces(29).text("**** WARNING ****").endLine();
    out.spaces(5).text("THE VALUE OF X =").exponent(x, width, decimals).text(tail).endLine();
}

void writeFreeIntegers(FixedWriter& out, std::initializer_list<int> values) {
    for (int v : values)
        out.integer(v, 12);
    out.endLine();
}

const char* passTitle(CurveBound bound) {
    switch (bound) {
    case CurveBound::UpperBound:
        return "RESULT FROM UPPER-BOUND LINE";
    case CurveBound::LowerBound:
        return "RESULT FROM LOWER-BOUND LINE";
    case CurveBound::Averaged:
        break;
    }
    return "RESULT FROM TREND (AVERAGED) LINE";
}

float finiteOrZero(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

constexpr float kSettledMovement = 0.0001f; // in
constexpr const char* kBeyondStrengthCurve = " IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE";

// The pass in pounds and inches, with the display factors of its output.
struct PassUnits {
    explicit PassUnits(const LoadSettlementInput& input)
        : labels(unitsFor(input.si)), D(input.stemDiameter * 12.0f), Db(input.baseDiameter * 12.0f),
          L(input.tipDepth * 12.0f), zone(input.bottomZone * 12.0f), Qb(input.Qb * kPoundsPerTon),
          Ec(input.si ? input.EcEntered / kKilopascalsPerPsiModulus : input.EcEntered),
          segments(std::max(1, input.segmentCount)), lengthOut(input.si ? kMetresPerInch : 1.0f),
          stressOut(input.si ? kKilopascalsPerPsi : 1.0f),
          loadOut(input.si ? kNewtonsPerPound / 1000.0f : 1.0f / kPoundsPerTon),
          movementOut(input.si ? 1.0f / kInchesPerMetre : 1.0f) {}
    Units labels;
    float D, Db, L, zone, Qb, Ec;
    int segments;
    float lengthOut, stressOut, loadOut, movementOut;
};

// The strength curve of the layers: the unit side resistance recorded at each layer's first
// and last step.
std::vector<StrengthEntry> strengthCurve(const std::vector<SoilLayerRecord>& layers) {
    std::vector<StrengthEntry> strength;
    strength.reserve(layers.size() * 2);
    for (const SoilLayerRecord& layer : layers) {
        strength.push_back({layer.topDepth * 12.0f, layer.topSide * kPsiPerTsf});
        strength.push_back({layer.bottomDepth * 12.0f, layer.bottomSide * kPsiPerTsf});
    }
    return strength;
}

// tmax and the t-z curve of every node. Returns false (error 2, warned in the report) when
// a node lies below the strength curve.
bool buildNodeCurves(const LoadSettlementInput& input, const PassUnits& u,
                     const std::vector<StrengthEntry>& strength, std::vector<Node>& nodes,
                     FixedWriter& report) {
    const char* tail = " IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1";
    if (nodes.empty()) {
        writeBeyondCurveWarning(report, 0.0f, 9, 3, tail);
        return false;
    }
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        Node& node = nodes[k];
        if (!strengthCurveAt(strength, node.depth, node.tmax)) {
            writeBeyondCurveWarning(report, strength.back().depth, 9, 3, tail);
            return false;
        }
        // The resistance the driver actually summed, by shaft length, replaces the layer
        // table's for every node but the deepest.
        if (k + 1 < nodes.size() && !input.lengthTable.empty())
            node.tmax = lengthTableAt(input.lengthTable, node.depth);
        const NormalizedCurve curve = sideTransferCurve(node.soilType, input.bound);
        for (std::size_t p = 0; p < kSideCurvePoints; ++p) {
            node.movement[p + 1] = curve.movementRatio[p] * u.D;
            node.transfer[p + 1] = curve.valueRatio[p] * node.tmax;
        }
    }
    return true;
}

void writeSideCurves(FixedWriter& tz, const std::vector<Node>& nodes, const PassUnits& u) {
    tz.endLine().endLine();
    tz.spaces(8).text("T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT");
    tz.endLine();
    tz.spaces(11).text("NO.").spaces(6).text("POINTS").spaces(8).text(u.labels.length);
    tz.spaces(14).text(u.labels.stress).spaces(13).text(u.labels.length).endLine();
    tz.endLine();
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const Node& node = nodes[k];
        tz.spaces(8).integer(static_cast<long long>(k + 1), 5).integer(kCurvePoints, 11);
        tz.exponent(node.depth * u.lengthOut, 16, 4).endLine();
        for (std::size_t p = 0; p < kCurvePoints; ++p) {
            tz.spaces(40).exponent(node.transfer[p] * u.stressOut, 17, 4);
            tz.exponent(node.movement[p] * u.lengthOut, 16, 4).endLine();
        }
    }
}

// The tip curve on the larger of the stem and base diameters, by the tip layer's soil.
TipCurve buildTipCurve(const LoadSettlementInput& input, const PassUnits& u) {
    const float Dt = std::max(u.D, u.Db);
    const NormalizedCurve base = baseTransferCurve(input.tipSoilType, input.bound);
    TipCurve tip;
    for (std::size_t p = 0; p < kSideCurvePoints; ++p) {
        tip.movement[p + 1] = base.movementRatio[p] * Dt;
        tip.load[p + 1] = base.valueRatio[p] * u.Qb;
    }
    return tip;
}

void writeTipCurve(FixedWriter& tz, const TipCurve& tip, const PassUnits& u) {
    tz.endLine().endLine().endLine();
    tz.spaces(8).text("TIP   LOAD").spaces(8).text("TIP MOVEMENT").endLine();
    tz.spaces(12).text(u.labels.load).spaces(15).text(u.labels.length).endLine();
    tz.endLine();
    for (std::size_t p = 0; p < kCurvePoints; ++p) {
        tz.exponent(tip.load[p] * u.loadOut, 18, 4);
        tz.exponent(tip.movement[p] * u.lengthOut, 19, 4).endLine();
    }
}

// One segment's midpoint iteration stopped at its round limit: said once per pass.
void writeRoundLimitWarning(FixedWriter& notes, const SegmentLookup& seg, const PassUnits& u) {
    notes.endLine();
    notes.spaces(5).text("WARNING: THE SEGMENT MOVEMENT AT DEPTH X =");
    notes.exponent(seg.depth * u.lengthOut, 12, 4).spaces(1).text(u.labels.length);
    notes.endLine();
    notes.spaces(5).text("DID NOT SETTLE WITHIN 200 ROUNDS; THE LAST VALUE IS USED.");
    notes.endLine();
}

// Carries the tip loads and movements of every assumed tip movement up the segments to
// the head (lb, in): `points` holds the tip load and movement of each on entry (topLoad,
// topMovement) and the load and movement at the head on return. Returns the segment whose
// iteration first stopped at its round limit, in the order of the movements and then of
// the segments from the tip up, or -1 when none did.
//
// The movements are independent of one another, so they march side by side, segment by
// segment: each does exactly the arithmetic it would do alone, in the same order, but the
// processor works on several of them at once instead of waiting on one chain of divisions
// at a time.
int marchToTheHead(const std::vector<Node>& nodes, const std::vector<SegmentLookup>& lookups,
                   const PassUnits& u, float dz,
                   std::array<SettlementPoint, kSettlementPoints>& points) {
    int limitMovement = kSettlementPoints;
    int limitSegment = -1;
    std::array<float, kSettlementPoints> Q{}, z{}, w{}, Qs{}, zs{};
    std::array<std::size_t, kSettlementPoints> active{};
    for (std::size_t m = 0; m < kSettlementPoints; ++m) {
        Q[m] = points[m].topLoad;
        z[m] = points[m].topMovement;
    }
    for (std::size_t s = 0; s < lookups.size(); ++s) {
        const SegmentLookup& seg = lookups[s];
        std::size_t count = kSettlementPoints;
        for (std::size_t m = 0; m < kSettlementPoints; ++m) {
            active[m] = m;
            w[m] = z[m];
        }
        for (int round = 1; count > 0; ++round) {
            std::size_t still = 0;
            for (std::size_t a = 0; a < count; ++a) {
                const std::size_t m = active[a];
                const float t = seg.noSide ? 0.0f : transferAt(nodes, seg, w[m]);
                const float dQ = t * kPi * u.D * dz;
                Qs[m] = Q[m] + dQ;
                zs[m] = z[m] + dz * (Q[m] + dQ / 2) / seg.stiffness;
                const float next =
                    z[m] + ((Q[m] + (Q[m] + Qs[m]) / 2) / 2) * (dz / 2) / seg.stiffness;
                if (std::fabs(next - w[m]) <= kSettledMovement) continue;
                if (round >= kMaxSegmentRounds) {
                    if (static_cast<int>(m) < limitMovement) {
                        limitMovement = static_cast<int>(m);
                        limitSegment = static_cast<int>(s);
                    }
                    continue;
                }
                w[m] = next;
                active[still++] = m;
            }
            count = still;
        }
        Q = Qs;
        z = zs;
    }
    for (std::size_t m = 0; m < kSettlementPoints; ++m) {
        points[m].topLoad = Q[m];
        points[m].topMovement = z[m];
    }
    return limitSegment;
}

void writeResults(FixedWriter& report, const SettlementCurve& curve, CurveBound bound,
                  const PassUnits& u) {
    report.endLine().endLine().endLine();
    report.spaces(8).text(passTitle(bound)).endLine();
    report.endLine();
    report.spaces(8).text("TOP  LOAD     TOP MOVEMENT       TIP LOAD  ").spaces(4);
    report.text("TIP  MOVEMENT").endLine();
    report.spaces(11).text(u.labels.load).spaces(13).text(u.labels.length).spaces(14);
    report.text(u.labels.load).spaces(12).text(u.labels.length).endLine();
    for (const SettlementPoint& p : curve) {
        report.exponent(p.topLoad, 17, 4).exponent(p.topMovement, 16, 4);
        report.exponent(p.tipLoad, 16, 4).exponent(p.tipMovement, 16, 4).endLine();
    }
}

} // namespace

std::array<float, kSettlementPoints> assumedTipMovements(float stemDiameterInches) {
    std::array<float, kSettlementPoints> movements{0.00001f,
                                                   0.00005f,
                                                   0.0001f,
                                                   0.005f,
                                                   0.0075f,
                                                   0.01f,
                                                   0.025f,
                                                   0.05f,
                                                   0.075f,
                                                   0.1f,
                                                   0.25f,
                                                   0.5f,
                                                   0.01f * stemDiameterInches,
                                                   0.025f * stemDiameterInches,
                                                   0.05f * stemDiameterInches};
    for (int i = 12; i < kSettlementPoints; ++i)
        if (movements[static_cast<std::size_t>(i)] < movements[static_cast<std::size_t>(i - 1)])
            movements[static_cast<std::size_t>(i)] =
                1.25f * movements[static_cast<std::size_t>(i - 1)];
    return movements;
}

LoadSettlementResult runLoadSettlementPass(const LoadSettlementInput& input,
                                           const LoadSettlementOutputs& outputs) {
    LoadSettlementResult result;
    FixedWriter report(outputs.report);
    FixedWriter notes(outputs.runNotes);
    FixedWriter tz(outputs.tzData);
    const PassUnits u(input);

    const std::vector<StrengthEntry> strength = strengthCurve(input.layers);
    std::vector<Node> nodes = buildNodes(input.layers);
    tz.spaces(5).text("NOTE: TZ CURVE DATA ARE AVAILABLE FOR SAND AND CLAY LAYERS ONLY.");
    tz.endLine().endLine();
    if (!buildNodeCurves(input, u, strength, nodes, report)) {
        result.error = 2;
        return result;
    }
    writeSideCurves(tz, nodes, u);

    // The tip must lie within the strength curve, checked when the deepest layer entered
    // is of the types that ask for it.
    if (soil::checksTipAgainstProfile(input.layers.back().soilType)) {
        float deepestDepth = strength.front().depth;
        for (const StrengthEntry& e : strength)
            deepestDepth = std::max(deepestDepth, e.depth);
        if (u.L > deepestDepth) {
            writeBeyondCurveWarning(report, u.L, 9, 2, kBeyondStrengthCurve);
            writeBeyondCurveWarning(notes, u.L, 9, 2, kBeyondStrengthCurve);
            result.error = 4;
            return result;
        }
    }
    const TipCurve tip = buildTipCurve(input, u);
    writeTipCurve(tz, tip, u);

    const float dz = u.L / static_cast<float>(u.segments);
    const std::vector<SegmentLookup> lookups =
        locateSegments(nodes, u.L, dz, u.segments, u.zone, kQuarterPi * u.D * u.D * u.Ec,
                       kQuarterPi * u.Db * u.Db * u.Ec);
    const std::array<float, kSettlementPoints> movements = assumedTipMovements(u.D);
    std::array<SettlementPoint, kSettlementPoints> raw{};
    for (std::size_t m = 0; m < kSettlementPoints; ++m) {
        const float Qt = tipLoadAt(tip, movements[m]);
        raw[m] = {Qt, movements[m], Qt, movements[m]};
    }
    writeFreeIntegers(notes, {kSettlementPoints, u.segments, 0, u.segments});
    const int limitSegment = marchToTheHead(nodes, lookups, u, dz, raw);
    if (limitSegment >= 0)
        writeRoundLimitWarning(notes, lookups[static_cast<std::size_t>(limitSegment)], u);
    for (std::size_t m = 0; m < kSettlementPoints; ++m)
        result.curve[m] = {finiteOrZero(raw[m].topLoad * u.loadOut),
                           finiteOrZero(raw[m].topMovement * u.movementOut),
                           finiteOrZero(raw[m].tipLoad * u.loadOut),
                           finiteOrZero(raw[m].tipMovement * u.movementOut)};
    tz.line("1");
    writeResults(report, result.curve, input.bound, u);
    return result;
}

} // namespace vorlan::engine
