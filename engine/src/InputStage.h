// The first stage of every analysis: reads the input data file into the problem values and
// the layer profile, echoes the general data to the console and the report, turns limits
// entered as zero into "no limit", and warns when the profile is shorter than the shaft.
//
// A file the engine cannot read as it stands (a missing value, a word where a number
// belongs, a real where an integer belongs, a layer count outside 1 to 29, a soil type
// outside 1 to 9, a computation mode other than 1 or 2) throws InputError.
#pragma once

#include "FixedWriter.h"
#include "Problem.h"
#include "RecordReader.h"

namespace vorlan::engine {

inline constexpr size_t kTitleLength = 72;
inline constexpr float kNoLimit = 1e10f;

struct InputStageOutputs {
    FixedWriter& report;
    FixedWriter& console;
    FixedWriter& notes;
};

void readInputData(RecordReader& reader, ProblemValues& problem, Profile& profile,
                   InputStageOutputs& out);

} // namespace vorlan::engine
