#include "SettlementDispatch.h"

#include "LoadSettlement.h"
#include "NullStream.h"
#include "RockCurves.h"
#include "SideResistance.h"
#include "StepComputation.h"

#include <algorithm>
#include <memory>

namespace vorlan::engine {

namespace {

// The driver's length table for the soil t-z analysis, index 0 to that of the last row.
std::vector<LengthTableEntry> lengthTable(const PassRows& rows, const RunDepthTables& run) {
    std::vector<LengthTableEntry> table;
    const int lastIndex = rows.rows.back().depthIndex;
    const int firstIndex = rows.rows.front().depthIndex;
    table.resize(static_cast<std::size_t>(lastIndex + 1));
    for (int i = 0; i <= lastIndex && i < run.length.size(); ++i) {
        // A row's index without a stored length stands for its own length; above the first
        // row an index no pass has stepped holds no length at all, so the side transfer ramps
        // from the head down to the first stored length.
        const float unstored = i >= firstIndex ? static_cast<float>(i) : 0.0f;
        const float stored = run.length.at(i);
        table[static_cast<std::size_t>(i)] = {stored > 0.0f ? stored : unstored,
                                              run.unitSide.at(i)};
    }
    return table;
}

SettlementOutcome soilCurves(const ProblemValues& problem, const Profile& profile,
                             const PassGeometry& g, const SteppedPass& stepped,
                             const PassRows& rows, const RunDepthTables& run,
                             const SettlementStreams& out, int tip) {
    LoadSettlementInput input;
    input.stemDiameter = g.D;
    input.baseDiameter = g.B;
    input.EcEntered = problem.EcEntered;
    input.si = problem.si;
    input.tipDepth = rows.designDepth;
    input.bottomZone = g.bottomZone;
    input.tipSoilType = profile.soilType[tip];
    input.Qb = rows.rows.back().QB;
    input.segmentCount = static_cast<int>(rows.rows.size());
    input.layers = stepped.records;
    input.lengthTable = lengthTable(rows, run);
    SettlementOutcome outcome;
    outcome.soilTip = true;
    const CurveBound order[] = {CurveBound::Averaged, CurveBound::UpperBound,
                                CurveBound::LowerBound};
    for (std::size_t b = 0; b < 3; ++b) {
        input.bound = order[b];
        std::ostream& tz = out.loadTransfer.startPass(input);
        const LoadSettlementResult result =
            runLoadSettlementPass(input, {out.report.stream(), out.notes.stream(), tz});
        out.loadTransfer.close();
        if (result.error > 0) {
            outcome.error = result.error;
            return outcome;
        }
        outcome.curves[b] = result.curve;
    }
    return outcome;
}

// The weak-rock method evaluated for the curve at the design depth of the tip layer, on a
// copy of the pass state made once for the curve: the running mean of the modulus takes one
// more sample at every point, (S + i EL) / (C + i) at point i, while the pass's own mean is
// left as it is.
// A limit of the method met at the design depth (a rock modulus of 0 extrapolated there, a
// socket of no length) is said in the run notes once for the curve, unless the stepping
// already said it for the tip layer in this pass: the copy carries the pass's warnings.
WeakRockMethod weakRockAtDesignDepth(const ProblemValues& problem, const Profile& profile,
                                     const PassState& state, int tip, float designDepth) {
    const int socketLayer = weakRockSocketLayer(profile);
    const float socketTop = profile.topDepth[socketLayer > 0 ? socketLayer : tip];
    const float socketLength = designDepth - socketTop;
    const float dz = designDepth - profile.topDepth[tip];
    auto curveState = std::make_shared<PassState>(state);
    // The depth of fluid concrete zc is taken at the curve's design depth too, not at that of
    // the deepest weak-rock or geomaterial layer the stepping passed through.
    curveState->designDepth = designDepth;
    return [&problem, &profile, curveState, tip, dz, socketLength](float movement,
                                                                     FixedWriter& notes) {
        StepValues values;
        interpolateStepValues(problem, profile, tip, dz, values);
        NullOutputStream silent;
        FixedWriter noReport(silent);
        Messages said{notes, noReport};
        const WeakRockEvaluation e = evaluateWeakRock(problem, profile, tip, values, socketLength,
                                                      movement, *curveState, said);
        return WeakRockResponse{e.fa, e.n, e.theta, e.qb};
    };
}

SettlementOutcome rockCurves(const ProblemValues& problem, const Profile& profile,
                             const PassGeometry& g, const SteppedPass& stepped,
                             const PassRows& rows, const SettlementStreams& out, int tip) {
    const ResultRow& design = rows.rows.back();
    // Specify-length: the running mean of the weak-rock modulus starts afresh once the
    // proposed length is reached.
    PassState state = stepped.state;
    if (rows.reachedProposed) {
        state.clearWeakRockModulusMean();
    }
    RockCurveInput input;
    input.profile = &profile;
    input.tipLayer = tip;
    // In the specify-load mode the design depth of a geomaterial or weak-rock tip is that of
    // the tip layer (its mid-depth below TOPLENG), not that of the deepest such layer the
    // stepping passed through.
    input.designDepth = problem.specifyLoad()
                            ? (profile.topDepth[tip] + profile.DEPTH[tip]) / 2.0f + problem.TOPLENG
                            : state.designDepth;
    input.recordedDepth = rows.designDepth;
    input.QS = design.QS;
    input.QB = design.QB;
    input.Ec = problem.Ec;
    input.stemDiameter = g.D;
    input.DSTART = problem.DSTART;
    input.WTD = problem.WTD;
    input.si = problem.si;
    input.lastStepDepth = stepped.lastStepDepth;
    input.runningStress = state.verticalStress;
    input.sideAtLayerBottom = stepped.sideAtLayerBottom;
    input.sideAboveWeakRock = std::max(stepped.sideAboveWeakRock, 0.0f);
    const RockCurveOutputs outputs{out.report.stream(), out.notes.stream()};
    RockCurveResult result;
    const int type = profile.soilType[tip];
    if (soil::isGeomaterial(type)) {
        result = geomaterialCurve(input, outputs);
    } else if (soil::isWeakRock(type)) {
        input.weakRock = weakRockAtDesignDepth(problem, profile, state, tip, input.designDepth);
        result = weakRockCurve(input, outputs);
    } else {
        result = rockSocketCurve(input, outputs);
    }
    // Every pass whose base is in rock or geomaterial prints its points once.
    writeRockPointsReport(out.report, result.curve, problem.si);
    SettlementOutcome outcome;
    outcome.curves[0] = result.curve;
    return outcome;
}

} // namespace

SettlementOutcome settlementCurves(const ProblemValues& problem, const Profile& profile,
                                   const PassGeometry& g, const SteppedPass& stepped,
                                   const PassRows& rows, const RunDepthTables& run,
                                   const SettlementStreams& out) {
    const int tip = rows.rows.back().tipLayer;
    if (soil::isSoil(profile.soilType[tip])) {
        return soilCurves(problem, profile, g, stepped, rows, run, out, tip);
    }
    return rockCurves(problem, profile, g, stepped, rows, out, tip);
}

} // namespace vorlan::engine
