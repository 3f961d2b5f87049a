/*
 * Runs one analysis. execute first runs executeInputStage, which writes the report heading and
 * date block and reads the input data. Only when that stage returns kClean are the problem and
 * profile handed to a CapacityDriver that writes to the run's streams. After the driver finishes,
 * its passes and most efficient shaft are copied into the Run so callers can read them later.
 */
#include "Run.h"

#include "Driver.h"
#include "InputError.h"
#include "InputStage.h"
#include "MethodMessages.h"
#include "RecordReader.h"
#include "ReportHeading.h"
#include "ReturnCodes.h"

namespace vorlan::engine {

Run::Run(RunStreams& streams, RunFileNames names, Clock clock)
    : streams_(streams), names_(std::move(names)), clock_(std::move(clock)),
      report_(streams.report), plot_(streams.plot), notes_(streams.notes),
      console_(streams.console) {}

int32_t Run::execute() {
    const int32_t inputResult = executeInputStage();
    if (inputResult != kClean) {
        return inputResult;
    }
    CapacityDriver driver(
        problem_, profile_,
        DriverStreams{report_, console_, notes_, streams_.plot, streams_.loadTransfer, observer_});
    driver.usePassThreads(threads_);
    // The driver's return is both stored in errorIndicator and returned, so the two always agree
    // after a driver run.
    errorIndicator = driver.run();
    passes_ = driver.passes();
    mostEfficient_ = driver.mostEfficient();
    return errorIndicator;
}

int32_t Run::executeInputStage() {
    errorIndicator = 0;
    writeReportHeading(report_, names_);
    // A set Clock gives a fixed date; an empty one falls back to the system local time.
    writeDateBlock(report_, clock_ ? clock_() : systemLocalTime());

    try {
        // A stream that could not be opened is turned into an InputError, so it is reported the
        // same way as a bad record.
        if (streams_.input == nullptr)
            throw InputError(names_.input, 0, "",
                             "the file cannot be opened (" + streams_.inputError + ")");
        RecordReader reader(*streams_.input, names_.input);
        InputStageOutputs outputs{report_, console_, notes_};
        readInputData(reader, problem_, profile_, outputs);
    } catch (const InputError& error) {
        writeInputError(error);
        return kInputDataError;
    }
    return kClean;
}

void Run::writeInputError(const InputError& error) {
    // Each of the three writers gets the same stop message.
    for (FixedWriter* w : {&console_, &notes_, &report_}) {
        writeRunStopped(*w, error.what());
    }
}

} // namespace vorlan::engine
