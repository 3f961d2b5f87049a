#pragma once
// The command line of vorlan-plots.
#include "GraphPicture.h"

#include <optional>
#include <string>
#include <vector>

namespace vorlan::app {

struct PlotsOptions {
    bool help = false;
    bool olderLayout = false; // the document is in the older input data layout
    std::string document;     // .vrd
    std::string plotFile;     // .vrp
    std::string outputFolder;
    std::string measuredFile; // a load test drawn on the load-settlement graphs; empty: none
    toolkit::GraphPictureSize size{8.0, 6.0, 100};
};

// The options, or nothing with `error` set when the command line is wrong.
std::optional<PlotsOptions> parsePlotsOptions(const std::vector<std::string>& arguments,
                                              std::string& error);

extern const char* const kPlotsUsage;

} // namespace vorlan::app
