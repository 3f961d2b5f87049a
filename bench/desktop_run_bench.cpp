// Opening examples/pier4.vrd and running it as the desktop program does, up to the
// completion message and the graphs read: the engine library loaded afresh, called and
// released, names.dat written and removed, the plot data read into the twelve graphs.
#include "AnalysisRun.h"
#include "DocumentCommands.h"
#include "MessageService.h"
#include "ResultGraphs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void BM_OpenAndRunPier4(benchmark::State& state) {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path folder =
        fs::temp_directory_path() / ("vorlan-run-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path document = folder / "pier4.vrd";
    fs::copy_file(fs::path(VORLAN_EXAMPLES) / "pier4.vrd", document,
                  fs::copy_options::overwrite_existing);
    const fs::path previous = fs::current_path();
    for (auto _ : state) {
        vorlan::platform::ScriptedMessageService messages;
        vorlan::model::DocumentCommands commands(messages);
        vorlan::app::ResultGraphs graphs(commands, messages);
        commands.OpenDocument(document.string(), vorlan::model::DocumentLayout::Current);
        vorlan::app::AnalysisRun run(commands, graphs, messages);
        run.saveDocument = [&commands] { return commands.SaveDocument(); };
        run.programFolder = programFolder.string();
        const vorlan::app::RunResult result = run.Run();
        if (result.outcome != vorlan::app::RunOutcome::Completed || !result.plotDataLoaded) {
            state.SkipWithError("the run did not complete");
            break;
        }
        benchmark::DoNotOptimize(graphs.pltSkin.CurveCount());
    }
    fs::current_path(previous);
    fs::remove_all(folder);
}
BENCHMARK(BM_OpenAndRunPier4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
