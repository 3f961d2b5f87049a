// Many documents at once: every document is analysed in this process through the engine's
// interface, on a number of threads, each writing its report, plot data and run notes
// beside itself as a single run does. A document that fails never stops the others.
#pragma once

#include "vorlan/Engine.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace vorlan::runner {

struct DocumentOutcome {
    std::filesystem::path document;
    std::int32_t code = 0;  // the entry's result for the document
    AnalysisResult results; // empty when the run never started (an output file error)
    std::string errors;     // what the engine said on standard error
};

// The documents an argument names: the file itself, or the .vrd files of a folder in name
// order. False when it names neither.
bool collectDocuments(const std::string& argument, std::vector<std::filesystem::path>& documents);

// Analyses every document on `jobs` threads (at least 1). `progress`, when given, shows
// how many are done on one terminal line. `console` receives the engine's console copies
// (for a single document only). `details` adds the calculation behind the numbers.
std::vector<DocumentOutcome> analyseDocuments(const std::vector<std::filesystem::path>& documents,
                                              int jobs, bool details, std::ostream* progress,
                                              std::ostream* console);

// "pier4.vrd: 0 (the analysis completed); D 3 ft: L 30 ft QU 250.12 QDN 120.34 tons; ..."
std::string summaryLine(const DocumentOutcome& outcome);

// The worst of the results: the largest code.
std::int32_t worstResult(const std::vector<DocumentOutcome>& outcomes);

} // namespace vorlan::runner
