// Stepping the layers of one diameter pass: from TOPLENG down, one foot at a time, the
// running side resistance, the step base resistances and what the load-settlement stage
// records of every layer. The first stage of a pass; it reads the problem and the profile
// (layer bottoms already rounded to whole feet) and changes neither.
#pragma once

#include "BaseResistance.h"
#include "CalculationDetails.h"
#include "DepthTable.h"
#include "LoadSettlement.h"
#include "MethodMessages.h"
#include "PassGeometry.h"
#include "PassState.h"
#include "Problem.h"

#include <vector>

namespace vorlan::engine {

// What the stepping of a pass leaves, indexed by the whole-foot tip depth Lt each step serves
// (the step's depth plus the bottom zone, rounded).
struct SteppedPass {
    PassState state;                      // after the last step: stress, design depth, modulus mean
    BaseTable base;                       // step base resistance and rock mark
    DepthTable<float> side;               // running ultimate side resistance, tons
    DepthTable<float> factoredSide;       // running factored side resistance, tons
    DepthTable<float> volume;             // concrete volume of the shaft with its tip there, cu yd
    DepthTable<float> unitSide;           // f of the step, tsf
    std::vector<SoilLayerRecord> records; // per layer, first and last step
    LayerTable<float> sideAtLayerBottom{}; // running side resistance at each layer's last step
    float sideAboveWeakRock = -1;          // running side at the first weak-rock step, -1: none
    float lastStepDepth = 0;               // ft
    bool steppedRock = false;              // a step lay in rock or geomaterial (types 4 to 7)
    float lastRockStrengthPsi = 0;         // the smaller rock and concrete strength there, psi

    // The most recent stored volume above 0.01 cu yd at or above the index.
    float volumeAt(int index) const;
};

// `observer`, when given, is told of every step.
SteppedPass stepLayers(const ProblemValues& problem, const Profile& profile, const PassGeometry& g,
                       Messages& messages, CalculationObserver* observer = nullptr);

} // namespace vorlan::engine
