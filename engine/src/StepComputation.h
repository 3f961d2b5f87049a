// One depth step of a diameter pass: the layer's properties interpolated at the step, the
// vertical effective stress, the validity checks, the unit side resistance and the step's
// base resistance.
//
// For the driver, per pass:
//   PassState pass = startPass(problem, D);
//   for each layer below TOPLENG: startLayer(problem, profile, layer, pass); then per step i
//     StepResult r = computeStep(problem, profile, {layer, z, dz, tipDepth}, pass, messages);
//     running side += r.sideResistance; factored side += r.factoredSideResistance;
//     baseTable.store(tipIndex, r.baseResistance, r.rockMark);
//   QB at a tip: baseResistanceAtTip(baseTable, Lt, pass.D, pass.baseDiameter).
//   Mode 2, once the proposed length is reached: pass.clearWeakRockModulusMean().
#pragma once

#include "BaseResistance.h"
#include "MethodMessages.h"
#include "PassState.h"
#include "Problem.h"
#include "ProfilePreparation.h"
#include "SideResistance.h"

namespace vorlan::engine {

struct StepInput {
    int layer = 2;      // layer position being stepped
    float z = 0;        // depth of the step's bottom, ft
    float dz = 0;       // distance of the step's bottom below the layer's top, ft
    float tipDepth = 0; // the tip depth the step serves (z plus the bottom zone), ft
};

struct StepResult {
    float f = 0;                      // unit side resistance, tsf
    float perimeter = 0;              // ft
    float sideResistance = 0;         // f * perimeter * 1 ft, tons
    float factoredSideResistance = 0; // times the layer's side resistance factor, tons
    float baseResistance = 0;         // step base resistance, tons
    float rockMark = 1;               // to store with the base resistance
    float shearStrength = 0;          // s, psf
};

// Interpolates every property of the layer at the step into pass.atStep[layer] (without the
// stress, which the step adds).
void interpolateStepValues(const ProblemValues& problem, const Profile& profile, int layer,
                           float dz, StepValues& values);

StepResult computeStep(const ProblemValues& problem, const Profile& profile, const StepInput& step,
                       PassState& pass, Messages& messages);

} // namespace vorlan::engine
