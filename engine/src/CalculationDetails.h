// What a program can watch of a pass: every one-foot step with the values behind its side
// and base resistance, and the zone of two base diameters behind every reported QB. The
// driver tells an observer when it has one; a run without one pays nothing.
//
// Internal units: depths ft, stresses psf, unit side resistance tsf, resistances tons.
#pragma once

#include "RationalMethods.h"

#include <vector>

namespace vorlan::engine {

struct StepObservation {
    float depth = 0; // bottom of the step
    int layer = 0;   // layer position (2 for the first layer entered)
    int soilType = 0;
    int coefficientOption = 0; // KOPT of the layer: 1 K, 2 beta
    float verticalStress = 0;
    float midStepStress = 0;
    float coefficient = 0; // K, beta or alpha as the step used it
    float unitSide = 0;
    float sideResistance = 0;
    float runningSide = 0;
    float baseResistance = 0;
    int tipIndex = 0; // the whole-foot shaft length the step serves
    // Method set 2: the step's side came from the 2018 rational method of sand (the chain
    // below) or of clay (alpha is the coefficient).
    bool rationalSand = false;
    bool rationalClay = false;
    RationalSandSide sand{};
};

// The zone below a tip and how QB came from it.
struct BaseZone {
    enum class Rule {
        WeightedMean,  // the weighted mean over the zone
        ValueBelowTip, // a stem under 1 ft, or no weight in the zone: the value below the tip
        ShaftWeight,   // uplift: the shaft's weight takes the place of QB
    };
    Rule rule = Rule::WeightedMean;
    int firstIndex = 0; // the whole-foot entries of the zone
    int lastIndex = 0;
    std::vector<float> weights; // per entry of the zone that holds a value
    std::vector<float> values;  // tons, as used (rock below a base in soil takes the soil's)
    std::vector<int> indices;
    float valueBelowTip = 0;
};

struct BaseObservation {
    float length = 0; // the row's shaft length, ft
    int tipIndex = 0;
    float QB = 0; // the row's QB (WT under uplift), tons
    BaseZone zone;
};

class CalculationObserver {
public:
    virtual ~CalculationObserver() = default;
    virtual void passStarted(float D) = 0;
    virtual void step(const StepObservation& step) = 0;
    virtual void base(const BaseObservation& base) = 0;
};

} // namespace vorlan::engine
