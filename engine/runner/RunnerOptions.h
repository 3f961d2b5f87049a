// The command line of vorlan-run.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorlan::runner {

struct RunnerOptions {
    bool help = false;
    bool verbose = false;    // show the engine's console copies
    std::string document;    // the input data file (.vrd)
    std::string plotsFolder; // --plots: where the result graphs go as PNG pictures
};

// Returns the options, or nothing with `error` set when the command line is wrong.
std::optional<RunnerOptions> parseRunnerOptions(const std::vector<std::string>& arguments,
                                                std::string& error);

extern const char* const kRunnerUsage;

} // namespace vorlan::runner
