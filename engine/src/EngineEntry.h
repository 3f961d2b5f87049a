// The body of the engine's exported entry: reads names.dat from the working folder, opens
// the run's files, runs the analysis and closes the files. The exported function in the
// shared library only supplies the process's working folder and console.
#pragma once

#include "LocalTime.h"

#include <cstdint>
#include <filesystem>
#include <istream>
#include <ostream>

namespace vorlan::engine {

struct EntryEnvironment {
    std::filesystem::path workingDirectory; // where names.dat and TZDATA.DAT are
    std::ostream& console;                  // copies of report lines, names prompts
    std::istream& consoleInput;             // answers to the names prompts
    std::ostream& errors;                   // problems with names.dat and the output files
    Clock clock = systemLocalTime;
};

int32_t runEngineEntry(int32_t argument, const EntryEnvironment& environment);

} // namespace vorlan::engine
