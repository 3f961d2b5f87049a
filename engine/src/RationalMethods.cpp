#include "RationalMethods.h"

#include "EngineConstants.h"

#include <algorithm>
#include <cmath>

namespace vorlan::engine {

namespace {

constexpr float kPa = kRationalAtmosphericPressure;

// Mayne: sigma'p from the SPT blow count of clean quartz sand.
float preconsolidationFromBlows(float blows) {
    return 0.47f * kPa * std::pow(std::max(blows, 0.0f), 0.6f);
}

// Kulhawy and Mayne: the friction angle from the corrected blow count, with the overburden
// correction held to 2 at shallow depth.
float frictionAngleFromCorrectedBlows(float blows, float midStepStress) {
    const float correction = std::min(std::sqrt(kPa / midStepStress), 2.0f);
    const float corrected = std::max(blows, 0.0f) * correction;
    if (corrected <= 0.0f) {
        return 0.0f; // log10 of 0: the angle is never below 0
    }
    return std::max(27.5f + 9.2f * std::log10(corrected), 0.0f);
}

} // namespace

RationalSandSide rationalSandSide(float midStepStress, float blows, float enteredPhi) {
    RationalSandSide r;
    const bool angleEntered = enteredPhi >= kEnteredFrictionAngle;
    r.preconsolidation = preconsolidationFromBlows(blows);
    if (midStepStress <= 0.0f) {
        r.phi = angleEntered ? enteredPhi : 0.0f;
        r.phiFromBlows = !angleEntered;
        return r; // no stress, no friction
    }
    r.ocr = std::max(r.preconsolidation / midStepStress, 1.0f);
    r.phiFromBlows = !angleEntered;
    r.phi = angleEntered ? enteredPhi : frictionAngleFromCorrectedBlows(blows, midStepStress);
    if (!angleEntered && blows <= 0.0f) {
        return r; // neither N nor an angle: f = 0
    }
    const float phi = r.phi * kRockDegreesToRadians;
    const float sinPhi = std::sin(phi);
    const float k0 = (1.0f - sinPhi) * std::pow(r.ocr, sinPhi);
    const float halfPassive = std::tan(kPiRock / 4.0f + phi / 2.0f);
    const float kp = halfPassive * halfPassive;
    r.passiveLimited = k0 > kp;
    r.k0 = r.passiveLimited ? kp : k0;
    r.beta = r.k0 * std::tan(phi);
    r.f = r.beta * midStepStress;
    return r;
}

float rationalClayAlpha(float undrainedStrength) {
    if (undrainedStrength <= 0.0f) {
        return 1.0f;
    }
    return std::min(0.30f + 0.17f * kPa / undrainedStrength, 1.0f);
}

float rationalSandUnitBase(float blows) {
    return std::clamp(0.6f * blows, 0.0f, 30.0f);
}

} // namespace vorlan::engine
