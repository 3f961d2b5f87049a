// The command line of vorlan-run.
#pragma once

#include "StudyOptions.h"

#include <optional>
#include <string>
#include <vector>

namespace vorlan::runner {

struct RunnerOptions {
    bool help = false;
    bool verbose = false;               // show the engine's console copies (one document)
    std::vector<std::string> documents; // input data files (.vrd) and folders of them
    std::string plotsFolder;            // --plots: where the result graphs go as PNG pictures
    std::string csvFolder;              // --csv: capacity.csv and settlement.csv
    std::string jsonFile;               // --json: one JSON document, "-" for standard output
    std::string detailsFolder;          // --details: the calculation behind the numbers
    int jobs = 0;                       // -j: threads of a batch, 0 for every core
    StudyOptions study;                 // --vary, --monte-carlo: a study of one document

    // Only the run the desktop program makes: one document, no exports.
    bool plainRun() const {
        return documents.size() == 1 && !study.any() && csvFolder.empty() && jsonFile.empty() &&
               detailsFolder.empty();
    }
};

// Returns the options, or nothing with `error` set when the command line is wrong.
std::optional<RunnerOptions> parseRunnerOptions(const std::vector<std::string>& arguments,
                                                std::string& error);

extern const char* const kRunnerUsage;

} // namespace vorlan::runner
