// The engine through its interface for programs (vorlan/Engine.h).
//
// BM_LargeProblemAllTexts is the figure to set beside engine_bench's
// BM_LargeProblemWithSettlement of an earlier build: the same problem with the report, the
// plot data, the run notes and the load-transfer detail all written in memory.
// BM_SmallProblems runs a batch of small problems on N threads through the interface, as
// vorlan-run -j N does (its items per second are problems per second).
#include "bench_problems.h"
#include "vorlan/Engine.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

vorlan::AnalysisOptions allTexts() {
    vorlan::AnalysisOptions options;
    options.report = options.plotData = options.runNotes = options.loadTransfer = true;
    options.clock = [] { return vorlan::RunTime{}; };
    return options;
}

void BM_LargeProblemAllTexts(benchmark::State& state) {
    const std::string text = largeProblem();
    const vorlan::AnalysisOptions options = allTexts();
    for (auto _ : state) {
        const vorlan::AnalysisResult result = vorlan::analyse(text, options);
        benchmark::DoNotOptimize(result.report.size() + result.plotData.size() +
                                 result.loadTransfer.size());
    }
}
BENCHMARK(BM_LargeProblemAllTexts)->Unit(benchmark::kMillisecond);

void BM_LargeProblemResultsOnly(benchmark::State& state) {
    const std::string text = largeProblem();
    for (auto _ : state)
        benchmark::DoNotOptimize(vorlan::analyse(text).diameters.size());
}
BENCHMARK(BM_LargeProblemResultsOnly)->Unit(benchmark::kMillisecond);

// 1,000 small problems shared out among the threads; each thread takes the next one.
void BM_SmallProblems(benchmark::State& state) {
    constexpr int kProblems = 1000;
    const auto threads = static_cast<int>(state.range(0));
    const vorlan::AnalysisOptions options = allTexts();
    for (auto _ : state) {
        std::atomic<int> next{0};
        std::atomic<std::size_t> written{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                while (next.fetch_add(1) < kProblems)
                    written += vorlan::analyse(kSmallProblem, options).report.size();
            });
        for (std::thread& worker : workers)
            worker.join();
        benchmark::DoNotOptimize(written.load());
    }
    state.SetItemsProcessed(state.iterations() * kProblems);
}
BENCHMARK(BM_SmallProblems)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
