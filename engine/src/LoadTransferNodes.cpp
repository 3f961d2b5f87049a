#include "LoadTransferNodes.h"

#include "EngineConstants.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vorlan::engine {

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
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (table[k].length * 12.0f > x) {
            if (k == 0) return table[0].unitSide * kPsiPerTsf;
            return lineThrough(table[k - 1].length * 12.0f, table[k - 1].unitSide * kPsiPerTsf,
                               table[k].length * 12.0f, table[k].unitSide * kPsiPerTsf, x);
        }
    }
    return table.back().unitSide * kPsiPerTsf;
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

namespace {
// The share of the shaft length within which a segment midpoint counts as on the top of the
// bottom zone: some ten times the rounding of single precision.
constexpr float kZoneTopRounding = 1e-6f;
} // namespace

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
        // A midpoint on the top of the bottom zone still carries side. Worked in single
        // precision the midpoint can come out a few bits below that top (a bottom zone of
        // 3.5 ft under 10 segments of 1.4 ft: 126.0000076 in against 126 in), so the test
        // allows for the rounding of the shaft length, far below any real distance.
        const bool inZone = x > L - zone + kZoneTopRounding * L;
        seg.noSide = inZone;
        // Axial stiffness: the stem's down to the bottom zone, then linear to the base's.
        if (!inZone || zone <= 0)
            seg.stiffness = stemStiffness;
        else
            seg.stiffness =
                stemStiffness + (baseStiffness - stemStiffness) * (x - (L - zone)) / zone;
    }
    return lookups;
}

float tipLoadAt(const TipCurve& tip, float movement) {
    const auto at = std::lower_bound(tip.movement.begin(), tip.movement.end(), movement);
    if (at == tip.movement.end()) {
        // Beyond the curve the tip load grows in proportion to the movement.
        const float lastMovement = tip.movement[kCurvePoints - 1];
        const float lastLoad = tip.load[kCurvePoints - 1];
        return lastMovement > 0 ? lastLoad * movement / lastMovement : lastLoad;
    }
    const auto i = static_cast<std::size_t>(at - tip.movement.begin());
    return i == 0 ? tip.load[0]
                  : lineThrough(tip.movement[i - 1], tip.load[i - 1], tip.movement[i], tip.load[i],
                                movement);
}

} // namespace vorlan::engine
