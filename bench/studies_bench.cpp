// Studies and problems as data (vorlan/Studies.h, vorlan/Problem.h).
//
// BM_MonteCarloPier4 is the speed goal of Monte Carlo studies: 10,000 samples of
// examples/pier4.vrd (friction angle and unit weight scattering) on every core, in under
// 2 s of wall time on a 2-core machine; its real time is the figure. BM_AnalysePier4 is one
// analysis of the same problem as data, the figure the Python module's call overhead is set
// beside (bench/python_call_overhead.py). BM_Pier4TextRoundTrip reads and writes the
// problem's text, the part of every sample that is not the analysis.
#include "vorlan/Problem.h"
#include "vorlan/Studies.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

const vorlan::Problem& pier4() {
    static const vorlan::Problem problem = vorlan::Problem::fromFile(VORLAN_EXAMPLES "/pier4.vrd");
    return problem;
}

void BM_MonteCarloPier4(benchmark::State& state) {
    const auto samples = static_cast<std::size_t>(state.range(0));
    const auto scatter = vorlan::parseScatter("layer1.phi=0.1,layer1.gamma=0.05");
    for (auto _ : state) {
        const vorlan::MonteCarloResult mc = vorlan::monteCarlo(pier4(), scatter, samples, 1, 0);
        benchmark::DoNotOptimize(mc.statistics.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * samples));
    state.counters["threads"] = static_cast<double>(std::thread::hardware_concurrency());
}
BENCHMARK(BM_MonteCarloPier4)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void BM_AnalysePier4(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(vorlan::analyse(pier4()).diameters.size());
}
BENCHMARK(BM_AnalysePier4)->Unit(benchmark::kMicrosecond);

void BM_Pier4TextRoundTrip(benchmark::State& state) {
    const std::string text = pier4().toText();
    for (auto _ : state)
        benchmark::DoNotOptimize(vorlan::Problem::fromText(text).toText().size());
}
BENCHMARK(BM_Pier4TextRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
