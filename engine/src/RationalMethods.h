// The rational methods of 2018 for sand and clay (method set 2): the side resistance of sand
// from the preconsolidation stress and K0, the alpha of clay falling with strength, and the
// unit base resistance of sand from N60 alone.
//
// Units: stresses and strengths psf, the friction angle in degrees, f in psf (the caller
// turns it into tsf), q in tsf. pa = 2116.2 psf (kRationalAtmosphericPressure).
#pragma once

namespace vorlan::engine {

// Every value behind the unit side resistance of one step of a sand layer whose coefficient
// is computed.
struct RationalSandSide {
    float preconsolidation = 0;  // sigma'p = 0.47 pa N60^0.6, psf
    float ocr = 1;               // max(sigma'p / sigma'v,mid, 1)
    float phi = 0;               // friction angle used, degrees (entered, or from (N1)60)
    bool phiFromBlows = false;   // true when phi came from (N1)60
    float k0 = 0;                // (1 - sin phi) OCR^(sin phi), at most Kp
    bool passiveLimited = false; // true when Kp = tan^2(45 + phi / 2) limited K0
    float beta = 0;              // K0 tan phi
    float f = 0;                 // beta sigma'v,mid, psf
};

// A friction angle counts as entered from this value (degrees) up.
inline constexpr float kEnteredFrictionAngle = 1e-5f;

// Sand side at a step: sigma'v,mid (psf), N60 (the interpolated blow count) and the friction
// angle interpolated at the step (degrees; below 1e-5 it is taken from (N1)60 =
// N60 min(sqrt(pa / sigma'v,mid), 2) as 27.5 + 9.2 log10 (N1)60, never below 0). With
// neither N nor an angle, or sigma'v,mid <= 0, f = 0.
RationalSandSide rationalSandSide(float midStepStress, float blows, float enteredPhi);

// Clay alpha from the undrained strength su (psf): 0.30 + 0.17 pa / su, at most 1.0 (1.0
// also when su is not above 0).
float rationalClayAlpha(float undrainedStrength);

// Sand base: q = 0.6 N60 tsf, at most 30 tsf (never below 0).
float rationalSandUnitBase(float blows);

} // namespace vorlan::engine
