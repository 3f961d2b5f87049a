// The cost of the 2018 rational methods for sand and clay (method set 2) against the 1999
// methods (set 1): the large benchmark problem with its sand and clay coefficients left to
// the methods (entered as 0), analysed under each set, results only and with every text.
// The goal: set 2 at most 5 % above set 1.
#include "bench_problems.h"
#include "vorlan/Engine.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The large problem with computed sand and clay coefficients, under the method set given.
std::string largeProblemUnder(int methodSet) {
    std::string text = largeProblem();
    const auto replaceAll = [&](const std::string& from, const std::string& to) {
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
            text.replace(at, from.size(), to);
    };
    replaceAll("1\n0.6 0.55\n", "2\n0 0\n");                     // sand: beta computed
    replaceAll("10 0 0 1 1\n0.55 0.5\n", "10 0 0 1 1\n0 0\n");   // clay: alpha computed
    if (methodSet == 2) replaceAll("2 1 0.7 5 1 2\n", "2 1 0.7 5 1 2 2\n");
    return text;
}

// The problem of the benchmark's set, refused when it is not analysed as that set.
std::string problemOf(benchmark::State& state) {
    const int set = static_cast<int>(state.range(0));
    std::string text = largeProblemUnder(set);
    const vorlan::AnalysisResult check = vorlan::analyse(text);
    if (check.code != 0 || check.methodSet != set) state.SkipWithError("not the method set asked");
    return text;
}

void BM_LargeProblemResultsOnly(benchmark::State& state) {
    const std::string text = problemOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(vorlan::analyse(text).diameters.size());
}
BENCHMARK(BM_LargeProblemResultsOnly)->ArgName("set")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_LargeProblemAllTexts(benchmark::State& state) {
    const std::string text = problemOf(state);
    vorlan::AnalysisOptions options;
    options.report = options.plotData = options.runNotes = options.loadTransfer = true;
    options.clock = [] { return vorlan::RunTime{}; };
    for (auto _ : state) {
        const vorlan::AnalysisResult result = vorlan::analyse(text, options);
        benchmark::DoNotOptimize(result.report.size() + result.plotData.size());
    }
}
BENCHMARK(BM_LargeProblemAllTexts)->ArgName("set")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
