/*
 * Steps each layer of one diameter pass, one foot at a time, from layer 2 to the smaller of NLAY
 * and kTablePositions. Each step's side resistance is added to running totals, which are stored
 * with the base resistance, volume and unit side under the step's tip index Lt. stepLayers starts
 * the pass state and base table, then calls stepLayer for each layer that lies below TOPLENG. The
 * running sums pass by reference from layer to layer, so the layers must be stepped top down.
 */
#include "LayerStepping.h"

#include "StepComputation.h"
#include "Stress.h"

#include <algorithm>
#include <cmath>

namespace vorlan::engine {

namespace {

// Deeper profiles than this are not stepped: the tables are indexed by whole feet.
constexpr float kDeepestStep = 5000.0f;

// The steps of one layer; the layer's record is filled from its first and last step.
void stepLayer(const ProblemValues& problem, const Profile& profile, const PassGeometry& g,
               int layer, Messages& messages, SteppedPass& out, float& runningSide,
               float& runningFactored, SoilLayerRecord& record, CalculationObserver* observer) {
    const float bottom = std::min(profile.DEPTH[layer], kDeepestStep);
    const float ZC = std::max(profile.topDepth[layer], problem.TOPLENG);
    const bool holdsTopLength = profile.topDepth[layer] <= problem.TOPLENG;
    // Example: top 10, TOPLENG 12, bottom 20 gives ZC 12, steps 8 and z from 13 to 20.
    const int steps = static_cast<int>(bottom - std::trunc(ZC));
    PassState& pass = out.state;
    for (int i = 1; i <= steps; ++i) {
        const float z = ZC + static_cast<float>(i);
        // Measured from TOPLENG when the layer holds it, otherwise from the layer top; in the
        // example above, i = 1 gives dz = 3.
        const float dz = static_cast<float>(i) +
                         (holdsTopLength ? problem.TOPLENG - profile.topDepth[layer] : 0);
        const int Lt = out.base.indexOfSoilDepth(static_cast<double>(ZC) + i);
        // Taken before this step's side is added, so it holds the side above the first weak-rock
        // step; later steps skip this once it is no longer negative.
        if (soil::isWeakRock(record.soilType) && out.sideAboveWeakRock < 0.0f) {
            out.sideAboveWeakRock = runningSide;
        }
        const StepResult r = computeStep(
            problem, profile, StepInput{layer, z, dz, static_cast<float>(Lt)}, pass, messages);
        runningSide += r.sideResistance;
        runningFactored += r.factoredSideResistance;
        out.base.store(Lt, r.baseResistance, r.rockMark);
        if (observer != nullptr) {
            const StepValues& v = pass.atStep[layer];
            const RationalSide rational = rationalSideOf(problem, profile, layer);
            observer->step({z, layer, record.soilType, profile.KOPT[layer], v.verticalStress,
                            v.midStepStress, v.coefficient, r.f, r.sideResistance, runningSide,
                            r.baseResistance, Lt, rational == RationalSide::Sand,
                            rational == RationalSide::Clay, v.rationalSand});
        }
        out.side.set(Lt, runningSide);
        out.factoredSide.set(Lt, runningFactored);
        out.volume.set(Lt, (static_cast<float>(Lt) - g.bellHeight) * g.stemArea /
                                   kCubicFeetPerCubicYard +
                               g.bellVolume);
        out.unitSide.set(Lt, r.f);

        const bool uplift = problem.uplift();
        // Zero for uplift or a missing base area, which also keeps the division off a zero area.
        const float unitBase =
            uplift || pass.baseArea <= 0.0f ? 0.0f : r.baseResistance / pass.baseArea;
        // A layer of one step fills both its top and bottom values from that same step.
        if (i == 1) {
            record.topDepth = z;
            record.topSide = r.f;
            record.topBase = unitBase;
        }
        if (i == steps) {
            record.bottomDepth = z;
            record.bottomSide = r.f;
            record.bottomBase = unitBase;
            out.sideAtLayerBottom[layer] = runningSide;
        }
        if (soil::isRockOrGeomaterial(record.soilType)) {
            const StepValues& v = pass.atStep[layer];
            out.steppedRock = true;
            // Overwritten at each rock step, so the pass keeps the value from the last one.
            out.lastRockStrengthPsi =
                std::min(v.rockStrength, v.concreteStrength) / kSquareInchesPerSquareFoot;
        }
        out.lastStepDepth = z;
    }
}

} // namespace

float SteppedPass::volumeAt(int index) const {
    // Searches down from the index, clamped to the table's last entry, skipping volumes of 0.01 or
    // less; returns 0 when none is larger.
    for (int i = std::min(index, volume.size() - 1); i >= 0; --i) {
        if (volume.at(i) > 0.01f) {
            return volume.at(i);
        }
    }
    return 0.0f;
}

SteppedPass stepLayers(const ProblemValues& problem, const Profile& profile, const PassGeometry& g,
                       Messages& messages, CalculationObserver* observer) {
    SteppedPass out;
    out.state = startPass(problem, g.D);
    out.base = BaseTable(g.bottomZone);
    float runningSide = 0.0f;
    float runningFactored = 0.0f;
    const int lastLayer = std::min(profile.NLAY, kTablePositions);
    for (int layer = 2; layer <= lastLayer; ++layer) {
        // Added before stepping, so the layer's first step starts from the stress at TOPLENG.
        if (holdsTopLength(problem, profile, layer)) {
            out.state.verticalStress += overburdenAtTopLength(problem, profile, layer);
        }
        SoilLayerRecord record;
        record.soilType = profile.soilType[layer];
        record.topDepth = profile.topDepth[layer];
        record.bottomDepth = profile.DEPTH[layer];
        const float bottom = std::min(profile.DEPTH[layer], kDeepestStep);
        // Layers wholly above TOPLENG are not stepped, but their record is still pushed with the
        // profile depths.
        if (bottom > problem.TOPLENG && bottom > profile.topDepth[layer]) {
            stepLayer(problem, profile, g, layer, messages, out, runningSide, runningFactored,
                      record, observer);
        }
        out.records.push_back(record);
    }
    return out;
}

} // namespace vorlan::engine
