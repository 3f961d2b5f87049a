// The soil load-settlement stage on a large problem: 29 layers of alternating sand and clay
// down to 150 ft, a shaft analysed to 140 ft in 140 segments, all three curves for each
// of 10 diameters (2 to 6.5 ft), as the driver calls it at the end of every pass.
#include "LoadSettlement.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

using namespace vorlan::engine;

LoadSettlementInput largeShaft(float diameter, CurveBound bound) {
    LoadSettlementInput in;
    in.bound = bound;
    in.stemDiameter = diameter;
    in.baseDiameter = diameter;
    in.EcEntered = 3.6e6f;
    in.tipDepth = 140;
    in.bottomZone = 1;
    in.Qb = 300;
    in.segmentCount = 140;
    float top = 0;
    for (int layer = 0; layer < 29; ++layer) {
        const float bottom = top + (layer == 28 ? 10.0f : 5.0f);
        const float side = 0.2f + 0.01f * float(layer);
        in.layers.push_back({layer % 2 == 0 ? 1 : 2, top + 1, bottom, side, side + 0.01f, 0, 0});
        top = bottom;
    }
    in.tipSoilType = 1; // the tip at 140 ft lies in the last layer, a sand
    in.lengthTable.push_back({0, 0});
    for (int i = 1; i <= 141; ++i)
        in.lengthTable.push_back({float(i), 0.2f + 0.002f * float(i)});
    return in;
}

void BM_LoadSettlementTenDiameters(benchmark::State& state) {
    for (auto _ : state) {
        for (int d = 0; d < 10; ++d) {
            for (CurveBound bound :
                 {CurveBound::Averaged, CurveBound::UpperBound, CurveBound::LowerBound}) {
                std::ostringstream report, notes, tz;
                const auto result = runLoadSettlementPass(largeShaft(2.0f + 0.5f * float(d), bound),
                                                          {report, notes, tz});
                benchmark::DoNotOptimize(result.curve[14].topLoad);
            }
        }
    }
}
BENCHMARK(BM_LoadSettlementTenDiameters)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
