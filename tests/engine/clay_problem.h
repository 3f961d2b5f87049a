// A problem the engine tests build in code: one clay layer 0-60 ft, unit weight 120 pcf,
// cu as given at both ends, alpha left to its default, Nc 9 entered, D = 3 ft straight, no
// excluded lengths, water at 10 ft, the shaft length given.
#pragma once

#include "vorlan/Problem.h"

namespace vorlan::testing {

inline Problem oneClayLayer(double cu = 2000, double shaftLength = 20) {
    Problem p;
    p.title = "Clay, alpha method";
    p.computationMode = 2;
    p.minDiameter = 3;
    p.shaftModulus = 3600000;
    p.waterDepth = 10;
    p.shaftLength = shaftLength;
    Layer clay;
    clay.soilType = soil::kClay;
    clay.bottom = 60;
    clay.unitWeight = {120, 120};
    clay.cohesion = {cu, cu};
    clay.nc = {9, 9};
    p.layers.push_back(clay);
    return p;
}

} // namespace vorlan::testing
