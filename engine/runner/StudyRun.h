// vorlan-run's studies of one document: sensitivity (--vary) and Monte Carlo
// (--monte-carlo): a table on the terminal, CSV, JSON and charts drawn by vorlan-plots.
#pragma once

#include "RunnerOptions.h"

#include <filesystem>
#include <ostream>

namespace vorlan::runner {

// Runs the study the options name on their one document. `programFolder` holds
// vorlan-plots; `progress`, when given, receives a line that updates for a study longer
// than a second. Returns the exit status: 0, 64 for a study that cannot be made as asked
// (an unknown value, a change that makes a value invalid), 5 for a document the engine
// refuses, 66 for a missing document, 70 when a chart could not be drawn, 73 when an
// output cannot be written.
int runStudy(const RunnerOptions& options, const std::filesystem::path& programFolder,
             std::ostream& out, std::ostream& err, std::ostream* progress);

} // namespace vorlan::runner
