#include "RunnerOptions.h"

namespace vorlan::runner {

const char* const kRunnerUsage =
    "Usage: vorlan-run [--verbose] [--plots DIR] FILE.vrd\n"
    "Analyses a drilled-shaft problem with the Vorlan engine, as the desktop program does:\n"
    "writes names.dat in the document's folder, runs Vorlan2012_DLL.so from this program's\n"
    "folder there, and leaves the report (.vro), plot data (.vrp) and run notes (.vrr)\n"
    "beside the document.\n"
    "\n"
    "  --verbose     show the engine's console output\n"
    "  --plots DIR   after the run, draw the result graphs (capacity against depth with the\n"
    "                soil layers, load against settlement) as PNG pictures in DIR with\n"
    "                vorlan-plots from this program's folder, and list them\n"
    "  --help        show this text\n"
    "\n"
    "Exit status: the engine's result (0 clean, 2 or 4 load-settlement failure, 3 another\n"
    "soil layer needed, 5 input data error, 6 names.dat error, 7 output file error,\n"
    "8 engine failure), 64 for a wrong command line, 66 for a missing document,\n"
    "69 when the engine library cannot be loaded, 70 when a clean run's pictures could not\n"
    "be drawn.\n";

std::optional<RunnerOptions> parseRunnerOptions(const std::vector<std::string>& arguments,
                                                std::string& error) {
    RunnerOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            options.help = true;
        } else if (!optionsEnded && (argument == "--verbose" || argument == "-v")) {
            options.verbose = true;
        } else if (!optionsEnded && argument == "--plots") {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                error = "--plots needs a folder for the pictures";
                return std::nullopt;
            }
            options.plotsFolder = arguments[++i];
        } else if (!optionsEnded && argument.rfind("--plots=", 0) == 0) {
            options.plotsFolder = argument.substr(8);
            if (options.plotsFolder.empty()) {
                error = "--plots needs a folder for the pictures";
                return std::nullopt;
            }
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            error = "unknown option " + argument;
            return std::nullopt;
        } else if (options.document.empty()) {
            options.document = argument;
        } else {
            error = "only one document can be analysed at a time";
            return std::nullopt;
        }
    }
    if (!options.help && options.document.empty()) {
        error = "no document given";
        return std::nullopt;
    }
    return options;
}

} // namespace vorlan::runner
