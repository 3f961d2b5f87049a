// One depth step of each soil type's side and base method (interpolation, stress, side
// resistance, step base resistance), and the base resistance at a tip.
#include "BaseResistance.h"
#include "FixedWriter.h"
#include "StepComputation.h"

#include <benchmark/benchmark.h>
#include <ostream>

namespace {

using namespace vorlan::engine;

// Gives entry i the same value at its top and bottom, so the layer carries v from end to end.
void both(TopBottom& t, int i, float v) {
    t.top[i] = v;
    t.bottom[i] = v;
}

// One layer 0-40 ft of the given type with typical values for every method.
Profile layerOfType(int type) {
    Profile p;
    p.NLAY = 2;
    const int i = 2;
    p.SOIL[i] = static_cast<float>(type);
    p.soilType[i] = type;
    p.DEPTH[i] = 40.0f;
    both(p.TRANLM, i, 1e10f);
    both(p.maxEndBearing, i, 1e10f);
    p.sideFactor[i] = p.baseFactor[i] = 1.0f;
    both(p.GAMMA, i, 120.0f);
    both(p.BLOWS, i, 30.0f);
    both(p.CU, i, 2500.0f);
    both(p.NC, i, 9.0f);
    p.coefficientComputed[i] = true;
    p.KOPT[i] = 2;
    both(p.QUR, i, 60000.0f);
    both(p.QUCON, i, 500000.0f);
    both(p.CS, i, 1.0f);
    both(p.DISCT, i, 0.01f);
    both(p.BDS, i, 3.0f);
    both(p.EL, i, 3600.0f);
    both(p.RQD, i, 60.0f);
    both(p.slump, i, 7.0f);
    both(p.interfaceFriction, i, 30.0f);
    p.interfaceConditionTop[i] = 1;
    both(p.sideCoefficient, i, type == 2 || type == 3 ? 0.55f : 0.8f);
    return p;
}

void BM_Step(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    ProblemValues problem;
    problem.computationMode = vorlan::ComputationMode::SpecifyLength;
    problem.loadDirection = 1;
    problem.sandTipOption = 1;
    problem.DSTART = problem.DIALIM = 3.0f;
    problem.WTD = 10.0f;
    problem.proposedDepth = 30.0f;
    problem.Ec = 259200.0f;
    const Profile profile = layerOfType(type);
    // A stream with no buffer fails every write, so the notes and the report cost no output and
    // fill no memory.
    std::ostream discard(nullptr);
    FixedWriter notes(discard);
    FixedWriter report(discard);
    Messages messages{notes, report};
    PassState pass = startPass(problem, 3.0f);
    for (auto _ : state) {
        // computeStep takes the pass state and may change it; resetting the stress each round
        // makes every timed step start from the same 2000 psf.
        pass.verticalStress = 2000.0f;
        StepResult r =
            computeStep(problem, profile, StepInput{2, 20.0f, 20.0f, 20.0f}, pass, messages);
        benchmark::DoNotOptimize(r);
    }
}
// Registers one run for each soil type, 1 through 9.
BENCHMARK(BM_Step)->DenseRange(1, 9)->ArgName("soilType");

void BM_BaseAtTip(benchmark::State& state) {
    BaseTable table(1.0f);
    // Stores depths 1 to 120 ft with value 10 + depth and a last argument of 1 above 60 ft and 0
    // from 60 ft down: depth 30 stores 40 with 1, depth 60 stores 70 with 0.
    for (int depth = 1; depth <= 120; ++depth) {
        table.store(table.indexOfSoilDepth(static_cast<float>(depth)), 10.0f + depth,
                    depth < 60 ? 1.0f : 0.0f);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(baseResistanceAtTip(table, 55, 3.0f, 7.5f));
    }
}
BENCHMARK(BM_BaseAtTip);

} // namespace

// Supplies main, which runs every benchmark registered in this file.
BENCHMARK_MAIN();
