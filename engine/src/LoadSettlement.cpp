#include "LoadSettlement.h"

#include "EngineConstants.h"
#include "FixedWriter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vorlan::engine {

namespace {

constexpr int kCurvePoints = kSideCurvePoints + 1; // the origin and nine points
constexpr float kSettledMovement = 0.0001f;        // in
constexpr int kNodesPerLayer = 5;

struct StrengthEntry {
    float depth; // in
    float side;  // psi
};

struct Node {
    float depth = 0; // in
    int soilType = 0;
    float tmax = 0; // psi
    std::array<float, kCurvePoints> movement{};
    std::array<float, kCurvePoints> transfer{};
};

// Where the midpoint of a segment falls among the nodes, worked out once per pass: the
// midpoints are the same for every tip movement and every round of the iteration.
struct SegmentLookup {
    float depth = 0;     // in
    int upperNode = 0;   // the node whose curve is used, or the shallower of two
    int lowerNode = 0;   // the deeper node when interpolating by depth
    float weight = 0;    // share of the deeper node's curve
    float stiffness = 0; // EA, lb
    bool noSide = false; // in the bottom zone
};

struct Units {
    const char* length;
    const char* load;
    const char* stress;
};

Units unitsFor(bool si) {
    if (si) return {" M.", "KN.", "KPA"};
    return {"IN.", "ton", "PSI"};
}

float lineThrough(float x0, float y0, float x1, float y1, float x) {
    if (x1 > x0) return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    return 0.5f * (y0 + y1);
}

// Value of a node curve at a movement: linear between the points around it, the last
// point's value beyond the last point.
// The points are in order of movement and few, and most movements fall among the first
// of them: a scan from the origin finds the first point at or beyond w soonest.
inline float curveValue(const Node& node, float w) {
    std::size_t i = 0;
    while (i < kCurvePoints && node.movement[i] < w)
        ++i;
    if (i == kCurvePoints) return node.transfer[kCurvePoints - 1];
    if (node.movement[i] == w || i == 0) return node.transfer[i];
    return lineThrough(node.movement[i - 1], node.transfer[i - 1], node.movement[i],
                       node.transfer[i], w);
}

// The layer table's strength curve at a node depth. Returns false when the depth lies
// 0.1 in or more below the last entry.
bool strengthCurveAt(const std::vector<StrengthEntry>& table, float x, float& value) {
    const std::size_t count = table.size();
    if (count == 1) {
        value = table[0].side;
        return x < table[0].depth + 0.1f;
    }
    for (std::size_t j = 1; j < count; ++j) {
        if (table[j].depth > x) {
            value = lineThrough(table[j - 1].depth, table[j - 1].side, table[j].depth,
                                table[j].side, x);
            return true;
        }
    }
    if (x >= table[count - 1].depth + 0.1f) return false;
    value = lineThrough(table[count - 2].depth, table[count - 2].side, table[count - 1].depth,
                        table[count - 1].side, x);
    return true;
}

// The driver's length table at a node depth (in): never fails.
float lengthTableAt(const std::vector<LengthTableEntry>& table, float x) {
    constexpr float toPsi = 2000.0f / 144.0f;
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (table[k].length * 12.0f > x) {
            if (k == 0) return table[0].unitSide * toPsi;
            return lineThrough(table[k - 1].length * 12.0f, table[k - 1].unitSide * toPsi,
                               table[k].length * 12.0f, table[k].unitSide * toPsi, x);
        }
    }
    return table.back().unitSide * toPsi;
}

void writeBeyondCurveWarning(FixedWriter& out, float x, int width, int decimals, const char* tail) {
    out.endLine();
    out.spaces(29).text("**** WARNING ****").endLine();
    out.spaces(5).text("THE VALUE OF X =").exponent(x, width, decimals).text(tail).endLine();
}

// The node depths of every layer, from the recorded tops and bottoms (in).
std::vector<Node> buildNodes(const std::vector<SoilLayerRecord>& layers) {
    std::vector<Node> nodes;
    nodes.reserve(layers.size() * kNodesPerLayer);
    float previousBottom = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        float top = layers[i].topDepth * 12.0f;
        float bottom = layers[i].bottomDepth * 12.0f;
        if (bottom - top < 1e-12f) bottom = top + 0.1f;
        if (i > 0) top = previousBottom;
        previousBottom = bottom;

        std::array<float, kNodesPerLayer> depth{};
        depth[0] = top;
        depth[2] = 0.5f * (top + bottom);
        depth[1] = 0.5f * (depth[0] + depth[2]);
        depth[4] = bottom - 0.01f;
        depth[3] = 0.5f * (depth[2] + depth[4]);
        // Below the first layer the top node stands a foot into the layer, clear of the
        // boundary with the layer above.
        if (i > 0) depth[0] = top + 12.01f;
        for (float d : depth) {
            Node node;
            node.depth = d;
            node.soilType = layers[i].soilType;
            nodes.push_back(node);
        }
    }
    return nodes;
}

std::vector<SegmentLookup> locateSegments(const std::vector<Node>& nodes, float L, float dz,
                                          int segments, float zone, float stemStiffness,
                                          float baseStiffness) {
    // The nodes are not always in depth order (a top node a foot into a thin layer can lie
    // below the layer's second node); the running maximum is, and its first entry reaching
    // a depth is the first node reaching it.
    std::vector<float> deepestSoFar(nodes.size());
    float deepest = -HUGE_VALF;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        deepest = std::max(deepest, nodes[k].depth);
        deepestSoFar[k] = deepest;
    }
    const int lastNode = static_cast<int>(nodes.size()) - 1;
    std::vector<SegmentLookup> lookups(static_cast<std::size_t>(segments));
    for (int s = 1; s <= segments; ++s) {
        SegmentLookup& seg = lookups[static_cast<std::size_t>(s - 1)];
        const float x = L - dz / 2 - static_cast<float>(s - 1) * dz;
        seg.depth = x;
        const auto at = std::lower_bound(deepestSoFar.begin(), deepestSoFar.end(), x);
        if (at == deepestSoFar.end()) {
            seg.upperNode = seg.lowerNode = lastNode;
        } else {
            const int k = static_cast<int>(at - deepestSoFar.begin());
            const Node& node = nodes[static_cast<std::size_t>(k)];
            if (node.depth == x || k == 0) {
                // Above the shallowest node its curve is used as it stands.
                seg.upperNode = seg.lowerNode = k;
            } else {
                const Node& above = nodes[static_cast<std::size_t>(k - 1)];
                seg.upperNode = k - 1;
                seg.lowerNode = k;
                seg.weight = (x - above.depth) / (node.depth - above.depth);
            }
        }
        seg.noSide = x > L - zone;
        // Axial stiffness: the stem's down to the bottom zone, then linear to the base's.
        if (x <= L - zone || zone <= 0)
            seg.stiffness = stemStiffness;
        else
            seg.stiffness =
                stemStiffness + (baseStiffness - stemStiffness) * (x - (L - zone)) / zone;
    }
    return lookups;
}

float transferAt(const std::vector<Node>& nodes, const SegmentLookup& seg, float w) {
    const float upper = curveValue(nodes[static_cast<std::size_t>(seg.upperNode)], w);
    if (seg.upperNode == seg.lowerNode) return upper;
    const float lower = curveValue(nodes[static_cast<std::size_t>(seg.lowerNode)], w);
    return upper + (lower - upper) * seg.weight;
}

struct SegmentMarch {
    // The segment whose iteration first stopped at its round limit, in the order of the
    // tip movements and then of the segments from the tip up; -1 when none did.
    int limitSegment = -1;
};

// Marches every tip movement up the shaft: `points` holds the tip load and movement of each
// in topLoad and topMovement on entry and the load and movement at the head on return.
//
// The movements are independent of one another, so they march side by side, segment by
// segment: each does exactly the arithmetic it would do alone, but the processor works on
// several of them at once instead of waiting on one chain of divisions at a time.
SegmentMarch marchSegments(const std::vector<Node>& nodes,
                           const std::vector<SegmentLookup>& lookups, float D, float dz,
                           std::array<SettlementPoint, kSettlementPoints>& points) {
    SegmentMarch march;
    int limitMovement = kSettlementPoints;
    std::array<float, kSettlementPoints> Q{}, z{}, w{}, Qs{}, zs{};
    std::array<int, kSettlementPoints> active{};
    for (int m = 0; m < kSettlementPoints; ++m) {
        Q[static_cast<std::size_t>(m)] = points[static_cast<std::size_t>(m)].topLoad;
        z[static_cast<std::size_t>(m)] = points[static_cast<std::size_t>(m)].topMovement;
    }
    for (std::size_t s = 0; s < lookups.size(); ++s) {
        const SegmentLookup& seg = lookups[s];
        int count = kSettlementPoints;
        for (int m = 0; m < kSettlementPoints; ++m) {
            const auto k = static_cast<std::size_t>(m);
            active[k] = m;
            w[k] = z[k];
        }
        for (int round = 1; count > 0; ++round) {
            int still = 0;
            for (int a = 0; a < count; ++a) {
                const auto k = static_cast<std::size_t>(active[static_cast<std::size_t>(a)]);
                const float t = seg.noSide ? 0.0f : transferAt(nodes, seg, w[k]);
                const float dQ = t * kPi * D * dz;
                Qs[k] = Q[k] + dQ;
                zs[k] = z[k] + dz * (Q[k] + dQ / 2) / seg.stiffness;
                const float next =
                    z[k] + ((Q[k] + (Q[k] + Qs[k]) / 2) / 2) * (dz / 2) / seg.stiffness;
                if (std::fabs(next - w[k]) <= kSettledMovement) continue;
                if (round >= kMaxSegmentRounds) {
                    const int m = static_cast<int>(k);
                    if (m < limitMovement) {
                        limitMovement = m;
                        march.limitSegment = static_cast<int>(s);
                    }
                    continue;
                }
                w[k] = next;
                active[static_cast<std::size_t>(still++)] = static_cast<int>(k);
            }
            count = still;
        }
        Q = Qs;
        z = zs;
    }
    for (int m = 0; m < kSettlementPoints; ++m) {
        points[static_cast<std::size_t>(m)].topLoad = Q[static_cast<std::size_t>(m)];
        points[static_cast<std::size_t>(m)].topMovement = z[static_cast<std::size_t>(m)];
    }
    return march;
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
    const Units units = unitsFor(input.si);
    const float lengthOut = input.si ? kMetresPerInch : 1.0f;
    const float stressOut = input.si ? kKilopascalsPerPsi : 1.0f;

    // Pounds and inches from here on.
    const float D = input.stemDiameter * 12.0f;
    const float Db = input.baseDiameter * 12.0f;
    const float L = input.tipDepth * 12.0f;
    const float zone = input.bottomZone * 12.0f;
    const float Qb = input.Qb * 2000.0f;
    const float Ec = input.si ? input.EcEntered / kKilopascalsPerPsiModulus : input.EcEntered;
    const int segments = std::max(1, input.segmentCount);
    const float stemStiffness = kQuarterPi * D * D * Ec;
    const float baseStiffness = kQuarterPi * Db * Db * Ec;

    std::vector<StrengthEntry> strength;
    strength.reserve(input.layers.size() * 2);
    constexpr float toPsi = 2000.0f / 144.0f;
    for (const SoilLayerRecord& layer : input.layers) {
        strength.push_back({layer.topDepth * 12.0f, layer.topSide * toPsi});
        strength.push_back({layer.bottomDepth * 12.0f, layer.bottomSide * toPsi});
    }
    std::vector<Node> nodes = buildNodes(input.layers);

    tz.spaces(5).text("NOTE: TZ CURVE DATA ARE AVAILABLE FOR SAND AND CLAY LAYERS ONLY.");
    tz.endLine().endLine();

    if (nodes.empty()) {
        writeBeyondCurveWarning(report, 0.0f, 9, 3,
                                " IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1");
        result.error = 2;
        return result;
    }

    for (std::size_t k = 0; k < nodes.size(); ++k) {
        Node& node = nodes[k];
        if (!strengthCurveAt(strength, node.depth, node.tmax)) {
            writeBeyondCurveWarning(report, strength.back().depth, 9, 3,
                                    " IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1");
            result.error = 2;
            return result;
        }
        // The resistance the driver actually summed, by shaft length, replaces the layer
        // table's for every node but the deepest.
        if (k + 1 < nodes.size() && !input.lengthTable.empty())
            node.tmax = lengthTableAt(input.lengthTable, node.depth);
        const NormalizedCurve curve = sideTransferCurve(node.soilType, input.bound);
        for (int p = 0; p < kSideCurvePoints; ++p) {
            node.movement[static_cast<std::size_t>(p + 1)] =
                curve.movementRatio[static_cast<std::size_t>(p)] * D;
            node.transfer[static_cast<std::size_t>(p + 1)] =
                curve.valueRatio[static_cast<std::size_t>(p)] * node.tmax;
        }
    }

    tz.endLine().endLine();
    tz.spaces(8).text("T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT");
    tz.endLine();
    tz.spaces(11).text("NO.").spaces(6).text("POINTS").spaces(8).text(units.length);
    tz.spaces(14).text(units.stress).spaces(13).text(units.length).endLine();
    tz.endLine();
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const Node& node = nodes[k];
        tz.spaces(8).integer(static_cast<long long>(k + 1), 5).integer(kCurvePoints, 11);
        tz.exponent(node.depth * lengthOut, 16, 4).endLine();
        for (int p = 0; p < kCurvePoints; ++p) {
            tz.spaces(40).exponent(node.transfer[static_cast<std::size_t>(p)] * stressOut, 17, 4);
            tz.exponent(node.movement[static_cast<std::size_t>(p)] * lengthOut, 16, 4).endLine();
        }
    }

    // The tip curve, chosen by the deepest layer of the problem.
    if (soil::checksTipAgainstProfile(input.layers.back().soilType)) {
        float deepestDepth = strength.front().depth;
        for (const StrengthEntry& e : strength)
            deepestDepth = std::max(deepestDepth, e.depth);
        if (L > deepestDepth) {
            const char* tail = " IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE";
            writeBeyondCurveWarning(report, L, 9, 2, tail);
            writeBeyondCurveWarning(notes, L, 9, 2, tail);
            result.error = 4;
            return result;
        }
    }
    const float Dt = std::max(D, Db);
    const NormalizedCurve base = baseTransferCurve(input.tipSoilType, input.bound);
    std::array<float, kCurvePoints> tipMovement{};
    std::array<float, kCurvePoints> tipLoad{};
    for (int p = 0; p < kSideCurvePoints; ++p) {
        tipMovement[static_cast<std::size_t>(p + 1)] =
            base.movementRatio[static_cast<std::size_t>(p)] * Dt;
        tipLoad[static_cast<std::size_t>(p + 1)] =
            base.valueRatio[static_cast<std::size_t>(p)] * Qb;
    }

    const float loadOut = input.si ? kNewtonsPerPound / 1000.0f : 1.0f / 2000.0f;
    tz.endLine().endLine().endLine();
    tz.spaces(8).text("TIP   LOAD").spaces(8).text("TIP MOVEMENT").endLine();
    tz.spaces(12).text(units.load).spaces(15).text(units.length).endLine();
    tz.endLine();
    for (int p = 0; p < kCurvePoints; ++p) {
        tz.exponent(tipLoad[static_cast<std::size_t>(p)] * loadOut, 18, 4);
        tz.exponent(tipMovement[static_cast<std::size_t>(p)] * lengthOut, 19, 4).endLine();
    }

    const float dz = L / static_cast<float>(segments);
    const std::vector<SegmentLookup> lookups =
        locateSegments(nodes, L, dz, segments, zone, stemStiffness, baseStiffness);
    const std::array<float, kSettlementPoints> movements = assumedTipMovements(D);
    const float lastTipMovement = tipMovement[kCurvePoints - 1];
    const float lastTipLoad = tipLoad[kCurvePoints - 1];

    // The tip loads of the assumed tip movements.
    std::array<SettlementPoint, kSettlementPoints> raw{};
    for (int m = 0; m < kSettlementPoints; ++m) {
        const float zt = movements[static_cast<std::size_t>(m)];
        float Qt;
        const auto at = std::lower_bound(tipMovement.begin(), tipMovement.end(), zt);
        if (at == tipMovement.end()) {
            // Beyond the curve the tip load grows in proportion to the movement.
            Qt = lastTipMovement > 0 ? lastTipLoad * zt / lastTipMovement : lastTipLoad;
        } else {
            const auto i = static_cast<std::size_t>(at - tipMovement.begin());
            Qt = i == 0 ? tipLoad[0]
                        : lineThrough(tipMovement[i - 1], tipLoad[i - 1], tipMovement[i],
                                      tipLoad[i], zt);
        }
        raw[static_cast<std::size_t>(m)] = {Qt, zt, Qt, zt};
    }
    writeFreeIntegers(notes, {kSettlementPoints, segments, 0, segments});

    // From the tip up, segment by segment: the load and movement at the top of a segment
    // from those at its bottom, the midpoint movement found by iteration.
    const SegmentMarch march = marchSegments(nodes, lookups, D, dz, raw);
    if (march.limitSegment >= 0) {
        const SegmentLookup& seg = lookups[static_cast<std::size_t>(march.limitSegment)];
        notes.endLine();
        notes.spaces(5).text("WARNING: THE SEGMENT MOVEMENT AT DEPTH X =");
        notes.exponent(seg.depth * lengthOut, 12, 4).spaces(1).text(units.length);
        notes.endLine();
        notes.spaces(5).text("DID NOT SETTLE WITHIN 200 ROUNDS; THE LAST VALUE "
                             "IS USED.");
        notes.endLine();
    }

    tz.line("1");

    const float movementOut = input.si ? 1.0f / kInchesPerMetre : 1.0f;
    for (int m = 0; m < kSettlementPoints; ++m) {
        const SettlementPoint& p = raw[static_cast<std::size_t>(m)];
        result.curve[static_cast<std::size_t>(m)] = {
            finiteOrZero(p.topLoad * loadOut), finiteOrZero(p.topMovement * movementOut),
            finiteOrZero(p.tipLoad * loadOut), finiteOrZero(p.tipMovement * movementOut)};
    }

    report.endLine().endLine().endLine();
    report.spaces(8).text(passTitle(input.bound)).endLine();
    report.endLine();
    report.spaces(8).text("TOP  LOAD     TOP MOVEMENT       TIP LOAD  ").spaces(4);
    report.text("TIP  MOVEMENT").endLine();
    report.spaces(11).text(units.load).spaces(13).text(units.length).spaces(14);
    report.text(units.load).spaces(12).text(units.length).endLine();
    for (const SettlementPoint& p : result.curve) {
        report.exponent(p.topLoad, 17, 4).exponent(p.topMovement, 16, 4);
        report.exponent(p.tipLoad, 16, 4).exponent(p.tipMovement, 16, 4).endLine();
    }
    return result;
}

} // namespace vorlan::engine
