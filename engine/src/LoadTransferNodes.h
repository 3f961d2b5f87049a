// The working tables of the soil load-transfer (t-z) analysis, in pounds and inches: the
// strength curve of the layers, the five nodes per layer with their t-z curves, the tip
// curve, and where each segment's midpoint falls among the nodes. Used by LoadSettlement.cpp.
#pragma once

#include "LoadSettlement.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace vorlan::engine {

inline constexpr int kCurvePoints = kSideCurvePoints + 1; // the origin and nine points
inline constexpr int kNodesPerLayer = 5;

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

// The tip load-transfer curve: the origin and nine points (movement in, load lb).
struct TipCurve {
    std::array<float, kCurvePoints> movement{};
    std::array<float, kCurvePoints> load{};
};

// The line through two points at x; the mean of the two values when x1 is not beyond x0.
// (This and the two below are defined here, inline: the segment march calls them in its
// innermost loop.)
inline float lineThrough(float x0, float y0, float x1, float y1, float x) {
    if (x1 > x0) return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    return 0.5f * (y0 + y1);
}
// Value of a node curve at a movement: linear between the points around it, the last
// point's value beyond the last point.
inline float curveValue(const Node& node, float w) {
    const auto begin = node.movement.begin();
    const auto at = std::lower_bound(begin, node.movement.end(), w);
    if (at == node.movement.end()) return node.transfer[kCurvePoints - 1];
    const auto i = static_cast<std::size_t>(at - begin);
    if (*at == w || i == 0) return node.transfer[i];
    return lineThrough(node.movement[i - 1], node.transfer[i - 1], node.movement[i],
                       node.transfer[i], w);
}
// The layers' strength curve at a node depth (psi). Returns false when the depth lies
// 0.1 in or more below the last entry.
bool strengthCurveAt(const std::vector<StrengthEntry>& table, float x, float& value);
// The driver's length table at a node depth (in), psi: never fails.
float lengthTableAt(const std::vector<LengthTableEntry>& table, float x);
// The node depths of every layer, from the recorded tops and bottoms (in).
std::vector<Node> buildNodes(const std::vector<SoilLayerRecord>& layers);
// Where the midpoints of the segments fall among the nodes, and their axial stiffness.
std::vector<SegmentLookup> locateSegments(const std::vector<Node>& nodes, float L, float dz,
                                          int segments, float zone, float stemStiffness,
                                          float baseStiffness);
// The load transfer (psi) at a segment's midpoint for a movement w (in).
inline float transferAt(const std::vector<Node>& nodes, const SegmentLookup& seg, float w) {
    const float upper = curveValue(nodes[static_cast<std::size_t>(seg.upperNode)], w);
    if (seg.upperNode == seg.lowerNode) return upper;
    const float lower = curveValue(nodes[static_cast<std::size_t>(seg.lowerNode)], w);
    return upper + (lower - upper) * seg.weight;
}
// The tip load (lb) at a tip movement (in): linear on the curve, in proportion to the
// movement beyond its last point.
float tipLoadAt(const TipCurve& tip, float movement);

} // namespace vorlan::engine
