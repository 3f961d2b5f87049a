// vorlan-run started as a program by the tests, in a scratch folder, with what it printed.
#pragma once

#include "temporary_folder.h"

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace vorlan::engine::testing {

struct RunnerOutcome {
    int status = -1;
    std::string out; // standard output and standard error together
};

// Runs vorlan-run with the arguments (each one quoted) from the scratch folder.
inline RunnerOutcome runRunner(const TemporaryFolder& scratch,
                               const std::vector<std::string>& arguments) {
    std::string command = "cd '" + scratch.path().string() + "' && '" VORLAN_BIN_DIR "/vorlan-run'";
    for (const std::string& argument : arguments)
        command += " '" + argument + "'";
    command += " 2>&1";
    RunnerOutcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        outcome.out.append(buffer, n);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

} // namespace vorlan::engine::testing
