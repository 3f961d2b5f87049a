// The engine's side of vorlan/Engine.h: one run on streams it is handed, with the results
// gathered as data. The public functions, the engine entry and vorlan-run all come here.
#pragma once

#include "vorlan/Engine.h"

#include <istream>
#include <ostream>
#include <string>

namespace vorlan::engine {

// Runs the problem read from `input` (null when the input data file could not be opened,
// `inputError` saying why). `console`, when given, receives the console copies of report
// lines as they are written; otherwise they are dropped unformatted.
AnalysisResult analyseStream(std::istream* input, const std::string& inputError,
                             const AnalysisOptions& options, std::ostream* console = nullptr);

// Why the last system call failed, in words, safe to call from any thread.
std::string describeErrno(int error);

// Opens an input data file for reading; false with the reason when it cannot be read.
bool openInputFile(const std::filesystem::path& path, std::ifstream& file, std::string& reason);

} // namespace vorlan::engine
