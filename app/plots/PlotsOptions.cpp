/*
 * Reads the vorlan-plots command line into PlotsOptions: flags and valued options in any order,
 * then exactly three names, which are the document, the plot data and the output folder. The
 * caller gets either the options or nothing, and in the second case error holds a one-line reason.
 */
#include "PlotsOptions.h"

#include <charconv>
#include <cmath>

namespace vorlan::app {

const char* const kPlotsUsage =
    "Usage: vorlan-plots [options] DOCUMENT.vrd PLOTDATA.vrp OUTDIR\n"
    "       vorlan-plots --chart DESCRIPTION PICTURE.png   (the charts of vorlan-run's studies)\n"
    "Draws the result graphs of an analysis as PNG pictures in OUTDIR, with the soil layers\n"
    "of the document beside the depth graphs, and prints the path of every picture.\n"
    "\n"
    "  --width IN      picture width in inches (default 8)\n"
    "  --height IN     picture height in inches (default 6)\n"
    "  --ppi N         pixels per inch (default 100)\n"
    "  --older-layout  the document is in the older input data layout\n"
    "  --measured FILE a load test (head load and head movement, one pair a line) drawn on\n"
    "                  the load-settlement graphs\n"
    "  --help          show this text\n"
    "\n"
    "Exit status: 0 when every picture was written, 64 for a wrong command line, 65 when the\n"
    "document or the plot data cannot be read, 73 when a picture cannot be written.\n";

namespace {

bool parseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto [last, fault] = std::from_chars(text.data(), end, value);
    // The whole text must be a finite number. "8in" fails because parsing stops before the end,
    // "inf" parses but is rejected by isfinite, and "1e999" fails as out of range.
    return fault == std::errc() && last == end && std::isfinite(value);
}

} // namespace

std::optional<PlotsOptions> parsePlotsOptions(const std::vector<std::string>& arguments,
                                              std::string& error) {
    PlotsOptions options;
    std::vector<std::string> names;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An argument shorter than two characters, or one not starting with '-', is a name, so a
        // lone "-" is a name. Everything after "--" is a name as well.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            names.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--older-layout") {
            options.olderLayout = true;
        } else if (argument == "--measured") {
            // The value must exist and not be empty, and it is taken as it stands, even when it
            // starts with '-'.
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                error = "--measured needs a load-test file";
                return std::nullopt;
            }
            options.measuredFile = arguments[++i];
        } else if (argument == "--width" || argument == "--height" || argument == "--ppi") {
            double value = 0;
            // Each value must be positive. When an option is repeated, the later value wins.
            if (i + 1 >= arguments.size() || !parseNumber(arguments[i + 1], value) || value <= 0) {
                error = argument + " needs a positive number";
                return std::nullopt;
            }
            ++i;
            if (argument == "--width") options.size.widthInches = value;
            if (argument == "--height") options.size.heightInches = value;
            if (argument == "--ppi") {
                // The pixels-per-inch value must be a whole number up to 2400, so "96.5" and
                // "4800" are both refused.
                if (value != std::floor(value) || value > 2400) {
                    error = "--ppi needs a whole number of pixels per inch up to 2400";
                    return std::nullopt;
                }
                options.size.pixelsPerInch = static_cast<int>(value);
            }
        } else {
            error = "unknown option " + argument;
            return std::nullopt;
        }
    }
    // With help asked for, the names are not checked, so "--help" alone succeeds.
    if (options.help) return options;
    // The names are taken by position: the first is the document, the second the plot data and the
    // third the output folder.
    if (names.size() != 3) {
        error = "a document, a plot data file and an output folder are needed";
        return std::nullopt;
    }
    options.document = names[0];
    options.plotFile = names[1];
    options.outputFolder = names[2];
    return options;
}

} // namespace vorlan::app
