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
    if (ratio <= 1.5f) {
        return 0.55f;
    }
    // The published rule ends at su / pa = 2.5 with alpha 0.45; stronger clay is a cohesive
    // intermediate geomaterial and the rule is used beyond its range there, held at 0.45
    // (a return to 0.55 made a stronger clay carry a quarter more side resistance).
    if (ratio < 2.5f) {
        return 0.55f - 0.1f * (ratio - 1.5f);
    }
    return 0.45f;
}

float clampedSideCoefficient(float value) {
    return std::clamp(value, 0.25f, 1.2f);
}

} // namespace vorlan::engine
