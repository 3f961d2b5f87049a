// The whole engine run in-process, report and plot data held in memory: a small problem
// (2 layers, 40 ft, one diameter) and a large one (20 layers of mixed types down to 150 ft,
// diameters 2 to 12 ft), each with and without the load-settlement curves.
#include "Driver.h"
#include "InputStage.h"
#include "RecordReader.h"
#include "RunStreams.h"
#include "bench_problems.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

using namespace vorlan::engine;

void runOnce(const std::string& text, bool settlementCurves) {
    std::istringstream input(text);
    std::ostringstream report, console, notes, plot;
    FixedWriter reportWriter(report), consoleWriter(console), notesWriter(notes);
    MemoryLoadTransferFile loadTransfer;
    ProblemValues problem;
    Profile profile;
    RecordReader reader(input, "bench.vrd");
    InputStageOutputs outputs{reportWriter, consoleWriter, notesWriter};
    readInputData(reader, problem, profile, outputs);
    CapacityDriver driver(
        problem, profile,
        DriverStreams{reportWriter, consoleWriter, notesWriter, plot, loadTransfer});
    if (!settlementCurves) {
        driver.omitSettlementCurves();
    }
    benchmark::DoNotOptimize(driver.run());
    benchmark::DoNotOptimize(report.str().size() + plot.str().size());
}

void BM_SmallProblemCapacityOnly(benchmark::State& state) {
    for (auto _ : state) {
        runOnce(kSmallProblem, false);
    }
}
BENCHMARK(BM_SmallProblemCapacityOnly)->Unit(benchmark::kMicrosecond);

void BM_SmallProblemWithSettlement(benchmark::State& state) {
    for (auto _ : state) {
        runOnce(kSmallProblem, true);
    }
}
BENCHMARK(BM_SmallProblemWithSettlement)->Unit(benchmark::kMicrosecond);

void BM_LargeProblemCapacityOnly(benchmark::State& state) {
    const std::string text = largeProblem();
    for (auto _ : state) {
        runOnce(text, false);
    }
}
BENCHMARK(BM_LargeProblemCapacityOnly)->Unit(benchmark::kMillisecond);

void BM_LargeProblemWithSettlement(benchmark::State& state) {
    const std::string text = largeProblem();
    for (auto _ : state) {
        runOnce(text, true);
    }
}
BENCHMARK(BM_LargeProblemWithSettlement)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
