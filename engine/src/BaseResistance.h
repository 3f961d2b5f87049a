// Base (tip) resistance: the value for a base bearing on the soil or rock of one step, and
// the value for a shaft tip as the weighted mean over two base diameters below it.
//
// For the driver:
//   stepBaseResistance(...)   once per step, after sideResistanceAtStep (the friction angle
//       derived for sand and the socket base of types 5 and 6 come from it); returns tons.
//       Store it with the step's rock mark (stepRockMark).
//   BaseTable                 the step base resistances and rock marks of one pass, indexed
//       by the tip depth each step serves (step depth plus the bottom zone, rounded).
//   baseResistanceAtTip(...)  QB for a tip at Lt feet, from the table.
#pragma once

#include "CalculationDetails.h"
#include "DepthTable.h"
#include "MethodMessages.h"
#include "PassState.h"
#include "Problem.h"

#include <vector>

namespace vorlan::engine {

// z: depth of the step; tipDepth: the tip depth the step serves (clay's Nc depth rule);
// socketBase: the base resistance of the weak-rock or geomaterial method of this step.
float stepBaseResistance(const ProblemValues& problem, const Profile& profile, int layer, float z,
                         float tipDepth, float socketBase, PassState& pass, Messages& messages);

class BaseTable {
public:
    // bottomZone: BS rounded to whole feet plus the bell height, ft.
    explicit BaseTable(float bottomZone = 0.0f) : bottomZone_(bottomZone) {}

    // Stores a step's values at the tip-depth index it serves.
    void store(int index, float baseResistance, float rockMark);
    // The tip-depth index at which the step computed at soil depth z is stored: z plus the
    // bottom zone, rounded to the nearest foot. The sum is taken exactly (in double, where a
    // depth and a float zone add without rounding): in single precision a bottom zone a few
    // bits below a half foot (3.4999981 ft in SI, from a bell of 2.4999981 ft over a BS of
    // 1 ft) rounds to the half foot once the depth passes 32 ft, so the steps below would
    // land a foot deeper than those above and leave an index that no step fills, a row with
    // no side resistance. The stepping gives z as its exact first depth plus the step count
    // for the same reason.
    int indexOfSoilDepth(double z) const;
    bool holds(int index) const { return base_.holds(index); }
    float baseAt(int index) const { return base_.at(index); }
    float rockMarkAt(int index) const { return rockMark_.at(index); }
    int deepestIndex() const { return base_.size() - 1; }
    float bottomZone() const { return bottomZone_; }

private:
    float bottomZone_;
    DepthTable<float> base_{0.0f};
    DepthTable<float> rockMark_{1.0f}; // an index never stepped counts as soil
};

// The rock mark stored with a step's base resistance: 0 for a step in strong rock (types 4
// and 7), 1 elsewhere. Each step is marked by its own layer, so soil between two rock layers
// counts as soil: rock below a base in that soil does not raise its mean.
float stepRockMark(int soilType);

// m: two base diameters in whole feet.
int twoDiameterCount(float baseDiameter);

// QB (tons) for a shaft tip at Lt feet with stem diameter D and base diameter B. `zone`,
// when given, receives the entries, weights and values behind it.
float baseResistanceAtTip(const BaseTable& table, int Lt, float D, float B,
                          BaseZone* zone = nullptr);

// The deepest stored depth leaves no tip its complete zone of two diameters.
bool profileTooShortForBase(const BaseTable& table, float baseDiameter);
// The note to the run notes when profileTooShortForBase holds.
void writeProfileTooShortForBase(FixedWriter& notes);
// The note to the console when the deepest reported length lies above the proposed length.
void writeProposedLengthBelowProfile(FixedWriter& console);

} // namespace vorlan::engine
