// The shaft of one diameter pass: areas, bell, volume and the zones that take no side
// resistance. Internal units (ft, ft2, cubic yards, in2 for the steel).
#pragma once

#include "Problem.h"

namespace vorlan::engine {

struct PassGeometry {
    float D = 0;          // stem diameter, ft
    float stemArea = 0;   // ft2, pi = 3.142
    bool belled = false;  // the whole part of RATIO is not 0
    float B = 0;          // base diameter, ft
    float baseArea = 0;   // ft2
    float toeHeight = 0;  // ft, belled only
    float bellHeight = 0; // Hb, end of stem to base, ft
    float bellVolume = 0; // Vb, cubic yards
    float steelArea = 0;  // one percent of the stem, in2
    float perimeter = 0;  // ft
    int twoDiameters = 0; // m: 2 B truncated to whole feet
    float roundedBS = 0;  // BS rounded to the nearest whole foot
    float bottomZone = 0; // rounded BS plus Hb: no side resistance is taken in it
};

PassGeometry passGeometry(const ProblemValues& problem, float D);

float nearestWholeFoot(float value);

} // namespace vorlan::engine
