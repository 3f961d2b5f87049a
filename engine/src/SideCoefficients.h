// The default side coefficient rules: beta for sand, gravelly sand and gravel from depth,
// alpha for clay and shale from the undrained strength. Depths in ft, strengths in psf.
#pragma once

namespace vorlan::engine {

// Sand: beta = 1.5 - 0.135 sqrt(z), scaled by N / 15 when 0 < N < 15 (not clamped here).
float sandBeta(float z, float blows);
// Gravelly sand: beta = 2.0 - 0.15 (0.3048 z)^0.75, clamped to 0.25 .. 1.8.
float gravellySandBeta(float z);
// Gravel: beta = 3.4 exp(-0.085 * 0.3048 z), clamped to 0.25 .. 3.0.
float gravelBeta(float z);
// Clay and shale: alpha from su / pa with pa = 2116.8 psf: 0.55 up to 1.5, then down by 0.1
// per unit to 0.45 at 2.5, and 0.45 beyond.
float cohesiveAlpha(float undrainedStrength);
// The range every computed coefficient of sand, rock and gravels is held to.
float clampedSideCoefficient(float value);

} // namespace vorlan::engine
