// A whole engine run held in memory, from the report heading to the plot data: it never
// throws (input faults are reported in the run notes) and ends with one of the entry's
// documented results.
#include "LocalTime.h"
#include "ReturnCodes.h"
#include "Run.h"
#include "RunFiles.h"
#include "RunStreams.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace vorlan::engine;

namespace {

LocalTime fixedStart() {
    return {2012, 3, 7, 9, 5, 31};
}

bool documented(int code) {
    return code == kClean || code == kSoilCurveBeyondExtent || code == kNeedAnotherSoilLayer ||
           code == kTipCurveBeyondExtent || code == kInputDataError;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream report, plot, notes, console;
    MemoryLoadTransferFile loadTransfer;
    RunStreams streams{&input, "", report, plot, notes, console, loadTransfer};
    RunFileNames names;
    names.version = "2012.7.7";
    names.input = "/fuzz/job.vrd";
    names.report = "/fuzz/job.vro";
    names.plot = "/fuzz/job.vrp";
    names.notes = "/fuzz/job.vrr";
    Run run(streams, names, fixedStart);
    if (!documented(run.execute())) std::abort();
    // The front-end reads the plot data as numbers: a field of asterisks (a value that is not
    // finite or too wide) would make the whole file unreadable.
    if (plot.str().find('*') != std::string::npos) std::abort();
    return 0;
}
