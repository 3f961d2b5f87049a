// The opening of every output report: the program heading with the run's file names, and
// the date and time block of the analysis.
#pragma once

#include "FixedWriter.h"
#include "LocalTime.h"
#include "RunFiles.h"

namespace vorlan::engine {

void writeReportHeading(FixedWriter& report, const RunFileNames& names);
void writeDateBlock(FixedWriter& report, const LocalTime& time);

} // namespace vorlan::engine
