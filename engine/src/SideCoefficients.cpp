#include "SideCoefficients.h"

#include "EngineConstants.h"

#include <algorithm>
#include <cmath>

namespace vorlan::engine {

float sandBeta(float z, float blows) {
    float beta = 1.5f - 0.135f * std::sqrt(std::max(z, 0.0f));
    if (blows > 0.0f && blows < 15.0f) {
        beta *= blows / 15.0f;
    }
    return beta;
}

float gravellySandBeta(float z) {
    const float beta = 2.0f - 0.15f * std::pow(kMetresPerFoot * std::max(z, 0.0f), 0.75f);
    return std::clamp(beta, 0.25f, 1.8f);
}

float gravelBeta(float z) {
    const float beta = 3.4f * std::exp(-0.085f * kMetresPerFoot * z);
    return std::clamp(beta, 0.25f, 3.0f);
}

float cohesiveAlpha(float undrainedStrength) {
    const float ratio = undrainedStrength / kClayAtmosphericPressure;
    if (ratio > 1.5f && ratio < 2.5f) {
        return 0.55f - 0.1f * (ratio - 1.5f);
    }
    return 0.55f;
}

float clampedSideCoefficient(float value) {
    return std::clamp(value, 0.25f, 1.2f);
}

} // namespace vorlan::engine
