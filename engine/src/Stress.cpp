#include "Stress.h"

#include "ProfilePreparation.h"

#include <algorithm>

namespace vorlan::engine {

namespace {

// The weight (psf) of a part of a layer from depth a down to b, wholly above or wholly below
// the water table: its length times the mean of the unit weights at its ends, submerged
// below the table (never below 0, as in the stepping).
float partWeight(const Profile& profile, int layer, float a, float b, float WTD) {
    const float top = profile.topDepth[layer];
    const float mean = (interpolateInLayer(profile, profile.GAMMA, layer, a - top) +
                        interpolateInLayer(profile, profile.GAMMA, layer, b - top)) /
                       2.0f;
    const float weight = a >= WTD ? std::max(mean - kWaterUnitWeight, 0.0f) : mean;
    return (b - a) * weight;
}

} // namespace

float overburdenAtTopLength(const ProblemValues& problem, const Profile& profile, int layer) {
    const float topLength = problem.TOPLENG;
    if (topLength <= 0.0f) {
        return 0.0f;
    }
    // The weight of all the ground above TOPLENG, layer by layer, with the depths as the
    // stepping holds them; a layer crossed by the water table counts as two parts.
    float stress = 0.0f;
    for (int above = 2; above <= layer; ++above) {
        const float top = profile.topDepth[above];
        const float bottom = std::min(profile.DEPTH[above], topLength);
        if (!(bottom > top)) {
            continue;
        }
        const float split = std::clamp(problem.WTD, top, bottom);
        stress += partWeight(profile, above, top, split, problem.WTD);
        stress += partWeight(profile, above, split, bottom, problem.WTD);
    }
    return stress;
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
