// The state of one diameter pass that the side and base methods read and update step by
// step. The capacity driver owns one PassState per pass (made by startPass) and hands it to
// every step; nothing of it survives the pass except what the driver copies out.
#pragma once

#include "MethodMessages.h"
#include "Problem.h"
#include "RationalMethods.h"

#include <bitset>
#include <string_view>

namespace vorlan::engine {

// The properties of a layer interpolated at the depth of the current step (internal units).
struct StepValues {
    float unitWeight = 0;        // pcf
    float phi = 0;               // friction angle, radians (derived from N for sand without one)
    float blows = 0;             // SPT N
    float nc = 0;                // bearing capacity factor
    float cohesion = 0;          // psf
    float coefficient = 0;       // K, beta or alpha
    float sideLimit = 0;         // maximum unit side resistance, tsf
    float endBearingLimit = 0;   // maximum unit base resistance, tsf (negative: forced value)
    float verticalStress = 0;    // psf at the bottom of the step
    float midStepStress = 0;     // psf at the middle of the step (beta methods)
    float rockStrength = 0;      // QUR, psf
    float concreteStrength = 0;  // QUCON, psf
    float spacing = 0;           // CS, ft
    float thickness = 0;         // DISCT, ft
    float socketDiameter = 0;    // BDS interpolated, ft (before scaling with D / DSTART)
    float modulus = 0;           // EL, tsf
    float rqd = 0;               // percent
    float slump = 0;             // in
    float interfaceFriction = 0; // degrees
    // Method set 2, a sand layer whose coefficient is computed: the values behind f.
    RationalSandSide rationalSand{};
};

// Warnings of our own that are written once per layer and pass.
enum class LayerWarning : int {
    ZeroDiscontinuitySpacing,
    ZeroSocketDiameter,
    ZeroSocketLength,
    ZeroRockModulus,
    ZeroRockStrength,
    WeakRockBaseUndefined,
    ZeroBlowCount,
    NonPositiveEffectiveStress,
    ZeroBaseDiameter,
    Count
};

struct PassState {
    float D = 0;                   // stem diameter, ft
    float diameterRatio = 1;       // D / DSTART, scales the socket diameters
    float baseDiameter = 0;        // B: RATIO * D for a belled shaft, otherwise D
    float baseArea = 0;            // pi B^2 / 4 with pi = 3.142
    float verticalStress = 0;      // running vertical effective stress, psf
    float designDepth = 0;         // ft, used by the weak-rock and geomaterial methods
    double weakRockModulusSum = 0; // running mean of the weak-rock modulus over the pass
    int weakRockModulusCount = 0;
    LayerTable<StepValues> atStep{}; // per layer, the values of its latest step
    LayerTable<std::bitset<static_cast<int>(LayerWarning::Count)>> warned{};

    void clearWeakRockModulusMean() {
        weakRockModulusSum = 0;
        weakRockModulusCount = 0;
    }
};

// Writes a warning about a layer to the run notes, once per layer and pass.
void warnOncePerLayer(PassState& pass, Messages& messages, int layer, LayerWarning warning,
                      std::string_view what, std::string_view consequence);

// The state at the start of a pass with stem diameter D: stress 0, no weak-rock
// steps, base diameter and area from RATIO, design depth from the proposed depth.
PassState startPass(const ProblemValues& problem, float D);

} // namespace vorlan::engine
