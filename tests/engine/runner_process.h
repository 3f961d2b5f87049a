// vorlan-run started as a program by the tests, in a scratch folder, with what it printed,
// on Linux and on Windows (also under Wine).
#pragma once

#include "shell_command.h"
#include "temporary_folder.h"

#include <string>
#include <vector>

namespace vorlan::engine::testing {

// The exit status, and standard output and standard error together.
using RunnerOutcome = CommandOutcome;

// Runs vorlan-run with the arguments (each one quoted) from the scratch folder.
inline RunnerOutcome runRunner(const TemporaryFolder& scratch,
                               const std::vector<std::string>& arguments) {
    std::string command = inFolder(scratch.path()) + quoted(buildProgram("vorlan-run"));
    for (const std::string& argument : arguments)
        command += " " + quoted(argument);
    return runCapturing(command + " 2>&1");
}

} // namespace vorlan::engine::testing
