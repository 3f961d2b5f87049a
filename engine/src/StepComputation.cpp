/*
 * Runs one depth step. It interpolates the layer's properties into pass.atStep[layer] and writes
 * notes when the unit weight or the sand strength is missing. It then adds the step to the pass's
 * running vertical stress and calls sideResistanceAtStep, then stepBaseResistance, packing both
 * into a StepResult. The order matters: the side methods read the stresses just stored, and the
 * base receives the socket base and the pass state the side step updated.
 */
#include "StepComputation.h"

#include "Stress.h"

namespace vorlan::engine {

namespace {

// Written to the notes on every step where sand, clay, shale or geomaterial has a unit weight
// below 50 pcf.
void writeUnitWeightError(FixedWriter& notes) {
    notes.emptyLines(2);
    notes.line("*********************ERROR**********************");
    notes.line("PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.  THE PROGRAM");
    notes.line("WILL CONSIDER THE SUBMERGED UNIT WEIGHT INTERNALLY IF THE SOIL");
    notes.line("IS BELOW THE WATER TABLE WHICH SHOULD BE ENTERED BY THE USER");
    notes.emptyLines(2);
}

void writeSandStrengthError(FixedWriter& notes) {
    notes.emptyLines(2);
    notes.line("*********************ERROR**********************");
    notes.line("PLEASE INPUT EITHER THE N-VALUE FROM STANDARD PENETRATION TESTS");
    notes.line("OR THE INTERNAL FRICTION ANGLE FOR SAND LAYERS");
    notes.emptyLines(2);
}

} // namespace

// Every property is taken at dz below the layer top. The rock and concrete strengths, spacing and
// socket diameter go through interpolateGuarded. The angle becomes radians, and both limits go
// from psf to tsf.
void interpolateStepValues(const ProblemValues& problem, const Profile& profile, int layer,
                           float dz, StepValues& values) {
    const auto at = [&](const TopBottom& property) {
        return interpolateInLayer(profile, property, layer, dz);
    };
    const auto guarded = [&](const TopBottom& property) {
        return interpolateGuarded(profile, property, layer, dz);
    };
    values.unitWeight = at(profile.GAMMA);
    values.phi = at(profile.PHI) * kPiRock / 180.0f;
    values.blows = at(profile.BLOWS);
    values.nc = at(profile.NC);
    values.cohesion = at(profile.CU);
    values.sideLimit = at(profile.TRANLM) / kPsfPerTsf;
    values.endBearingLimit = at(profile.maxEndBearing) / kPsfPerTsf;
    values.rockStrength = guarded(profile.QUR);
    values.concreteStrength = guarded(profile.QUCON);
    values.spacing = guarded(profile.CS);
    values.thickness = at(profile.DISCT);
    values.socketDiameter = guarded(profile.BDS);
    values.modulus = at(profile.EL);
    values.rqd = at(profile.RQD);
    // A slump entered in SI units is held in metres; the charts read inches.
    values.slump = at(profile.slump) * (problem.si ? 1000.0f / kMillimetresPerInch : 1.0f);
    values.interfaceFriction = at(profile.interfaceFriction);
}

StepResult computeStep(const ProblemValues& problem, const Profile& profile, const StepInput& step,
                       PassState& pass, Messages& messages) {
    const int layer = step.layer;
    // Only positions 1 to kTablePositions are read; outside that range the step adds nothing.
    if (layer < 1 || layer > kTablePositions) {
        return StepResult{}; // no such layer position: nothing to add
    }
    const int type = profile.soilType[layer];
    StepValues& values = pass.atStep[layer];
    interpolateStepValues(problem, profile, layer, step.dz, values);

    if (soil::checksUnitWeight(type)) {
        if (values.unitWeight < 50.0f) {
            writeUnitWeightError(messages.notes);
        }
    }
    // A sand needs N or an angle. Both count as missing below 0.001, the angle being taken back to
    // degrees for the test.
    if (soil::isSand(type) && values.blows < 0.001f && values.phi * 180.0f / kPiRock < 0.001f) {
        writeSandStrengthError(messages.notes);
    }

    // The running stress in pass is advanced in place by one step's weight. Steps must therefore
    // come in depth order, each exactly once.
    const StepStress stress =
        advanceVerticalStress(pass.verticalStress, values.unitWeight, step.z, problem.WTD);
    values.verticalStress = stress.atBottom;
    values.midStepStress = stress.atMiddle;

    const SideResult side =
        sideResistanceAtStep(problem, profile, layer, step.z, step.dz, pass, messages);
    StepResult result;
    result.f = side.f;
    result.perimeter = side.perimeter;
    result.shearStrength = side.shearStrength;
    // f (tsf) times the perimeter (ft) over a one-foot step gives tons. The factored value applies
    // the layer's side factor.
    result.sideResistance = side.f * side.perimeter;
    result.factoredSideResistance = result.sideResistance * profile.sideFactor[layer];
    result.baseResistance = stepBaseResistance(problem, profile, layer, step.z, step.tipDepth,
                                               side.socketBase, pass, messages);
    result.rockMark = stepRockMark(type);
    return result;
}

} // namespace vorlan::engine
