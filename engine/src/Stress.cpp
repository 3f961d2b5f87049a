#include "Stress.h"

#include <algorithm>

namespace vorlan::engine {

float overburdenAtTopLength(const ProblemValues& problem, const Profile& profile, int layer) {
    const float topLength = problem.TOPLENG;
    if (topLength <= 0.0f) {
        return 0.0f;
    }
    const float top = profile.topDepth[layer];
    const float thickness = profile.DEPTH[layer] - top;
    const float gammaTop = profile.GAMMA.top[layer];
    const float gammaBottom = profile.GAMMA.bottom[layer];
    // The unit weight at TOPLENG is interpolated from the layer's own top, so that it stays
    // within the layer's range when the layer does not start at the surface.
    const float gammaAtTopLength =
        thickness > 0.0f ? gammaTop + (gammaBottom - gammaTop) * (topLength - top) / thickness
                         : gammaTop;
    // Water acts from the water table (or the ground surface when the table is above it)
    // down to TOPLENG.
    const float waterTop = std::max(problem.WTD, 0.0f);
    const float water = problem.WTD < topLength ? kWaterUnitWeight * (topLength - waterTop) : 0.0f;
    return topLength * (gammaTop + gammaAtTopLength) / 2.0f - water;
}

StepStress advanceVerticalStress(float& runningStress, float unitWeight, float z, float WTD) {
    float weight = unitWeight;
    if (WTD < z) {
        // A layer without a unit weight (rock) must not lower the effective stress of the
        // ground above it: the submerged weight is never negative.
        weight = std::max(unitWeight - kWaterUnitWeight, 0.0f);
    }
    runningStress += weight;
    return StepStress{runningStress, runningStress - 0.5f * weight, weight};
}

float midLayerStress(const Profile& profile, int layer, float WTD) {
    float stress = 0.0f;
    for (int above = 2; above < layer; ++above) {
        const float thickness = profile.DEPTH[above] - profile.topDepth[above];
        stress += thickness * (profile.GAMMA.top[above] + profile.GAMMA.bottom[above]) / 2.0f;
    }
    const float thickness = profile.DEPTH[layer] - profile.topDepth[layer];
    stress += 0.5f * thickness * (profile.GAMMA.top[layer] + profile.GAMMA.bottom[layer]) / 2.0f;
    const float midDepth = profile.topDepth[layer] + 0.5f * thickness;
    if (WTD < midDepth) {
        stress -= kWaterUnitWeight * (midDepth - WTD);
    }
    return stress;
}

} // namespace vorlan::engine
