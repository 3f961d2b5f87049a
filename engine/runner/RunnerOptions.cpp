/*
 * Turns vorlan-run's argument list into a RunnerOptions value in a single pass. Words not starting
 * with '-', the lone "-", empty words and everything after "--" become documents. Every other word
 * is tried, in this order, as help, verbose, a study option (handed to parseStudyOption), one of
 * the folder options from a table, and -j; anything left is an unknown option. Only after the pass
 * are the options judged together: document count, study combination and --plots with a single
 * document, all skipped when help is asked for.
 */
#include "RunnerOptions.h"

#include <charconv>

namespace vorlan::runner {

// The help text. Of the exit statuses it lists, 5, 64, 66, 70 and 73 are the kExit constants
// StudyRun.cpp returns, so the text and those constants change together.
const char* const kRunnerUsage =
    "Usage: vorlan-run [--verbose] [--plots DIR] FILE.vrd\n"
    "       vorlan-run [-j N] [--csv DIR] [--json FILE] [--details DIR] FILE.vrd|FOLDER...\n"
    "       vorlan-run --vary NAME=CHANGE[,...] [--csv DIR] [--json FILE] [--plots DIR] FILE.vrd\n"
    "       vorlan-run --monte-carlo N --cov NAME=COV[,...] [--seed S] [-j N] [--csv DIR]\n"
    "                  [--json FILE] [--plots DIR] FILE.vrd\n"
    "       vorlan-run --compare-methods [--csv DIR] [--json FILE] FILE.vrd\n"
    "Analyses drilled-shaft problems with the Vorlan engine, as the desktop program does:\n"
    "the report (.vro), plot data (.vrp) and run notes (.vrr) of every document are written\n"
    "beside it. One document alone is run through the engine library Vorlan2012_DLL.so\n"
    "(Vorlan2012_DLL.dll on Windows; from this program's folder, or ../lib/vorlan beside\n"
    "it) with names.dat in the document's folder; several\n"
    "documents, a folder of them (its .vrd files) or an export are analysed in this\n"
    "program, on N threads, with one summary line per document at the end.\n"
    "\n"
    "  --verbose      show the engine's console output (one document)\n"
    "  --plots DIR    after the run, draw the result graphs (capacity against depth with the\n"
    "                 soil layers, load against settlement) as PNG pictures in DIR with\n"
    "                 vorlan-plots from this program's folder, and list them (one document)\n"
    "  --csv DIR      write capacity.csv (one row per diameter and length) and\n"
    "                 settlement.csv (one row per diameter, curve and point) in DIR\n"
    "  --json FILE    write every problem's results as one JSON document (- for standard\n"
    "                 output)\n"
    "  --details DIR  write the calculation behind the numbers: per document and diameter\n"
    "                 the one-foot steps and the zone and weights behind every QB\n"
    "  -j N           analyse N documents (or study samples) at a time (default: every core)\n"
    "  --vary LIST    sensitivity, one value at a time: NAME=20% (plus and minus 20 %) or\n"
    "                 NAME=LOW:HIGH (in the problem's units); NAME is a value of the problem\n"
    "                 (wtd, ec, p, length, fst, fsb, ...) or of a layer (layer2.cu, layer3.phi,\n"
    "                 layer1.n, ...); the change of the design length (design load given) or of\n"
    "                 QU at the proposed length per diameter, as a table, CSV, JSON and a\n"
    "                 tornado chart (beside the document unless --csv, --json, --plots say)\n"
    "  --monte-carlo N  N analyses with the --cov values drawn from lognormal distributions\n"
    "                 (mean as entered): mean, standard deviation and 5, 50 and 95 %\n"
    "                 percentiles, every sample in CSV, a histogram per diameter\n"
    "  --cov LIST     NAME=COV[,...]: the coefficients of variation, e.g. layer2.cu=0.3\n"
    "  --seed S       the seed of the draws (default 1); the same seed gives the same numbers\n"
    "  --compare-methods  the document under both method sets, set 1 = FHWA 1999 (O'Neill\n"
    "                 and Reese) and set 2 = FHWA 2018 (GEC 10) for sand and clay: per\n"
    "                 diameter the design length (design load given) or QU at the proposed\n"
    "                 length of each set and their difference in percent, as a table, CSV\n"
    "                 and JSON (beside the document unless --csv, --json say)\n"
    "  --help         show this text\n"
    "\n"
    "Exit status: the engine's result, the worst of all documents (0 clean, 2 or 4\n"
    "load-settlement failure, 3 another soil layer needed, 5 input data error, 6 names.dat\n"
    "error, 7 output file error, 8 engine failure), 64 for a wrong command line, 66 for a\n"
    "missing document, 69 when the engine library cannot be loaded, 70 when a clean run's\n"
    "pictures could not be drawn, 73 when an export cannot be written.\n";

namespace {

// A value of an option given as "--name VALUE" or "--name=VALUE" (or "-jN").
bool optionValue(const std::vector<std::string>& arguments, std::size_t& i, const std::string& name,
                 const std::string& shortName, std::string& value, bool& found) {
    // Returns false only when the option stands as a word with nothing after it. `found` says
    // whether arguments[i] was the option at all, and `i` moves past a separate value.
    const std::string& argument = arguments[i];
    found = false;
    // The long form is tried first, then the short one; an empty short form is skipped.
    for (const std::string& form : {name, shortName}) {
        if (form.empty()) continue;
        if (argument == form) {
            found = true;
            if (i + 1 >= arguments.size()) return false;
            value = arguments[++i];
            return true;
        }
        // Two-letter short forms take their value joined directly, long forms after '='. "-j4"
        // gives "4" and "--csv=out" gives "out", while "-j=4" gives "=4", which the number check
        // then refuses.
        const std::string joined = form.size() == 2 ? form : form + "=";
        // The value must not be empty, so "--csv=" does not match here and ends as an unknown
        // option. A longer word such as "--csvx" never matches because of the '='.
        if (argument.size() > joined.size() && argument.rfind(joined, 0) == 0) {
            found = true;
            value = argument.substr(joined.size());
            return true;
        }
    }
    return true;
}

// Binds an option to the string member it fills, through a pointer to member, and to its error
// text, so one loop handles all four folder and file options.
struct FolderOption {
    const char* name;
    std::string RunnerOptions::*field;
    const char* needs;
};

} // namespace

std::optional<RunnerOptions> parseRunnerOptions(const std::vector<std::string>& arguments,
                                                std::string& error) {
    RunnerOptions options;
    bool optionsEnded = false;
    const FolderOption folders[] = {
        {"--plots", &RunnerOptions::plotsFolder, "--plots needs a folder for the pictures"},
        {"--csv", &RunnerOptions::csvFolder, "--csv needs a folder for the CSV files"},
        {"--json", &RunnerOptions::jsonFile, "--json needs a file name (or - for standard output)"},
        {"--details", &RunnerOptions::detailsFolder, "--details needs a folder"},
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An empty word and a lone "-" are taken as documents; after "--" every word is, even one
        // starting with '-'.
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            options.documents.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            continue;
        }
        if (argument == "--verbose" || argument == "-v") {
            options.verbose = true;
            continue;
        }
        // Study options are tried before the rest. parseStudyOption advances `i` past a separate
        // value and returns true even when the value is wrong, which a non-empty `error` then
        // tells.
        if (parseStudyOption(arguments, i, options.study, error)) {
            if (!error.empty()) return std::nullopt;
            continue;
        }
        bool found = false;
        std::string value;
        for (const FolderOption& folder : folders) {
            // Fails for a missing separate value ("--csv" as the last word) or an empty one
            // ("--csv ''"). A repeated option keeps its last value.
            if (!optionValue(arguments, i, folder.name, "", value, found) ||
                (found && value.empty())) {
                error = folder.needs;
                return std::nullopt;
            }
            if (found) {
                options.*folder.field = value;
                break;
            }
        }
        if (found) continue;
        // Accepts --jobs N, --jobs=N, -j N and -jN.
        if (!optionValue(arguments, i, "--jobs", "-j", value, found)) {
            error = "-j needs a number of threads";
            return std::nullopt;
        }
        if (found) {
            int jobs = 0;
            const auto [end, status] =
                std::from_chars(value.data(), value.data() + value.size(), jobs);
            // The whole value must be a number of at least 1: "4x", "0", "-2" and a value beyond
            // int are all refused.
            if (status != std::errc() || end != value.data() + value.size() || jobs < 1) {
                error = "-j needs a number of threads of 1 or more, not \"" + value + "\"";
                return std::nullopt;
            }
            options.jobs = jobs;
            continue;
        }
        error = "unknown option " + argument;
        return std::nullopt;
    }
    // Help is answered before any other check, so "--help" alone, with no document, succeeds.
    if (options.help) return options;
    if (options.documents.empty()) {
        error = "no document given";
        return std::nullopt;
    }
    // A folder counts as one document here, since its files are not yet listed.
    error = checkStudyOptions(options.study, options.documents.size());
    if (!error.empty()) return std::nullopt;
    if (!options.plotsFolder.empty() && options.documents.size() != 1) {
        error = "--plots draws the pictures of one document at a time";
        return std::nullopt;
    }
    return options;
}

} // namespace vorlan::runner
