// One capacity driver run over an input text, everything in memory, for the tests of the
// driver and of the decisions that change its numbers.
#pragma once

#include "Driver.h"
#include "InputStage.h"
#include "RecordReader.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorlan::engine {

// One driver run over an input text, everything in memory.
struct DriverRun {
    explicit DriverRun(const std::string& text) : input(text) {
        RecordReader reader(input, "test.vrd");
        InputStageOutputs outputs{reportWriter, consoleWriter, notesWriter};
        readInputData(reader, problem, profile, outputs);
        CapacityDriver driver(problem, profile,
                              DriverStreams{reportWriter, consoleWriter, notesWriter, plot, tz});
        code = driver.run();
        passes = driver.passes();
        best = driver.mostEfficient();
    }
    const ResultRow& row(std::size_t pass, float length) const {
        for (const ResultRow& r : passes.at(pass).rows) {
            if (std::fabs(r.length - length) < 1e-3f) {
                return r;
            }
        }
        throw std::runtime_error("no row at that length");
    }

    std::istringstream input;
    std::ostringstream report, console, notes, plot;
    FixedWriter reportWriter{report}, consoleWriter{console}, notesWriter{notes};
    MemoryLoadTransferFile tz;
    ProblemValues problem;
    Profile profile;
    int code = -1;
    std::vector<PassSummary> passes;
    MostEfficientShaft best;
};

} // namespace vorlan::engine
