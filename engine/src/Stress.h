// Vertical effective stress: the overburden down to TOPLENG and the one-foot steps below it.
// Pore pressure is hydrostatic from the water table with 62.4 pcf; depths in ft, stresses in
// psf.
#pragma once

#include "EngineConstants.h"
#include "Problem.h"

namespace vorlan::engine {

// Overburden at TOPLENG, for the layer that holds that depth (top at or above TOPLENG,
// bottom below it): the weight of every layer part above TOPLENG, each its length times the
// mean of the unit weights interpolated at its ends (layer bottoms as the stepping holds
// them), submerged below the water table.
float overburdenAtTopLength(const ProblemValues& problem, const Profile& profile, int layer);

struct StepStress {
    float atBottom = 0;   // after the step: the stress at the step depth
    float atMiddle = 0;   // at the middle of the step, for the beta methods
    float weightUsed = 0; // unit weight used for the step (submerged below the water table)
};

// One step of one foot whose bottom lies at depth z, in soil of unit weight gamma there.
StepStress advanceVerticalStress(float& runningStress, float unitWeight, float z, float WTD);

// The stress at the middle of a layer from the mean unit weights of all layers down to it
// (the intermediate-geomaterial method below its design zone).
float midLayerStress(const Profile& profile, int layer, float WTD);

} // namespace vorlan::engine
