// A run whose files are named: the input data file is read and the report, plot data and
// run notes are written, and TZDATA.DAT in the working folder when a load-settlement pass
// ran. The engine entry comes here once names.dat has been read; vorlan-run comes here for
// every document of a batch.
#pragma once

#include "EngineEntry.h"
#include "RunFiles.h"
#include "vorlan/Engine.h"

#include <cstdint>

namespace vorlan::engine {

// Returns the entry's result (see ReturnCodes.h). `results`, when given, receives the
// results as data (`details` adds the calculation behind them). The outputs are opened
// (the run notes first) before anything is analysed and written whole after the analysis.
int32_t runNamedFiles(const RunFileNames& names, const EntryEnvironment& environment,
                      AnalysisResult* results = nullptr, bool details = false);

} // namespace vorlan::engine
