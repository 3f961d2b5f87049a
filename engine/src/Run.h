// One engine run: it owns the problem values, the layer profile and the writers of its
// streams, and runs the analysis from the report heading to the last stage. Nothing is
// kept between runs; the entry makes a fresh Run for every call.
#pragma once

#include "Driver.h"
#include "FixedWriter.h"
#include "LocalTime.h"
#include "Problem.h"
#include "RunFiles.h"
#include "RunStreams.h"

#include <cstdint>

namespace vorlan::engine {

class InputError;

class Run {
public:
    Run(RunStreams& streams, RunFileNames names, Clock clock = systemLocalTime);

    // Runs the analysis and returns the entry's result (see ReturnCodes.h).
    int32_t execute();
    // The first part of execute(): the report heading, the date block and the input stage
    // (reading and echoing the input data file). Returns kClean or kInputDataError.
    int32_t executeInputStage();

    ProblemValues& problem() { return problem_; }
    Profile& profile() { return profile_; }
    const RunFileNames& names() const { return names_; }
    RunStreams& streams() { return streams_; }

    FixedWriter& report() { return report_; }
    FixedWriter& plot() { return plot_; }
    FixedWriter& notes() { return notes_; }
    FixedWriter& console() { return console_; }

    // Set by the load-settlement stage when one of its curve evaluations fails.
    int32_t errorIndicator = 0;

    // An observer of every step and every QB of the passes (none by default).
    void observe(CalculationObserver* observer) { observer_ = observer; }
    // Which threads make the passes (CapacityDriver::usePassThreads).
    void usePassThreads(PassThreads threads) { threads_ = threads; }

    // What the capacity driver left once execute() has run: its passes and the most
    // efficient shaft (programs read the results as data from here).
    const std::vector<PassSummary>& passes() const { return passes_; }
    const MostEfficientShaft& mostEfficient() const { return mostEfficient_; }

private:
    void writeInputError(const InputError& error);

    RunStreams& streams_;
    RunFileNames names_;
    Clock clock_;
    ProblemValues problem_;
    Profile profile_;
    FixedWriter report_;
    FixedWriter plot_;
    FixedWriter notes_;
    FixedWriter console_;
    std::vector<PassSummary> passes_;
    MostEfficientShaft mostEfficient_;
    CalculationObserver* observer_ = nullptr;
    PassThreads threads_ = PassThreads::Automatic;
};

} // namespace vorlan::engine
