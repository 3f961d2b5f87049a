/*
 * Reads the study options as parseRunnerOptions meets them, and checks them together afterwards.
 * parseStudyOption records a value even when it is wrong and only sets `error`, leaving the caller
 * to stop. checkStudyOptions runs once all arguments are read, because rules such as --cov needing
 * --monte-carlo depend on options that may come later on the line.
 */
#include "StudyOptions.h"

#include <charconv>

namespace vorlan::runner {

namespace {

// "--name VALUE" or "--name=VALUE".
bool takeValue(const std::vector<std::string>& arguments, std::size_t& i, const char* name,
               std::string& value) {
    // Unlike optionValue, "--vary=" matches with an empty value, and a bare option at the end
    // yields ""; both reach the empty-value errors of the callers.
    const std::string& argument = arguments[i];
    const std::string joined = std::string(name) + "=";
    if (argument == name) {
        value = i + 1 < arguments.size() ? arguments[++i] : "";
        return true;
    }
    if (argument.rfind(joined, 0) == 0) {
        value = argument.substr(joined.size());
        return true;
    }
    return false;
}

// from_chars on the unsigned fields refuses a sign, and the whole text must be read: "-3", "+3",
// "1e3" and a number beyond the type all fail.
template <typename T> bool wholeNumber(const std::string& text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

} // namespace

bool parseStudyOption(const std::vector<std::string>& arguments, std::size_t& i,
                      StudyOptions& options, std::string& error) {
    std::string value;
    if (arguments[i] == "--compare-methods") {
        options.compareMethods = true;
        return true;
    }
    if (takeValue(arguments, i, "--vary", value)) {
        if (value.empty()) error = "--vary needs the values to vary, e.g. layer2.cu=20%";
        options.vary = value;
        return true;
    }
    if (takeValue(arguments, i, "--cov", value)) {
        if (value.empty()) error = "--cov needs the values and their COV, e.g. layer2.cu=0.3";
        options.cov = value;
        return true;
    }
    if (takeValue(arguments, i, "--monte-carlo", value)) {
        options.monteCarlo = true;
        // Zero samples are refused as well as unreadable text; monteCarlo is set either way.
        if (!wholeNumber(value, options.samples) || options.samples == 0)
            error = "--monte-carlo needs a number of samples of 1 or more, not \"" + value + "\"";
        return true;
    }
    if (takeValue(arguments, i, "--seed", value)) {
        options.seedGiven = true;
        if (!wholeNumber(value, options.seed))
            error = "--seed needs a whole number of 0 or more, not \"" + value + "\"";
        return true;
    }
    return false;
}

std::string checkStudyOptions(const StudyOptions& options, std::size_t documentCount) {
    if (!options.any()) return {};
    // Only the three studies count here; --cov and --seed belong to Monte Carlo and are checked
    // next.
    const int studies = static_cast<int>(!options.vary.empty()) +
                        static_cast<int>(options.monteCarlo) +
                        static_cast<int>(options.compareMethods);
    if (studies > 1)
        return "--vary, --monte-carlo and --compare-methods are separate studies; run one at a "
               "time";
    if (options.monteCarlo && options.cov.empty())
        return "--monte-carlo needs --cov with the values that scatter";
    if (!options.monteCarlo && (!options.cov.empty() || options.seedGiven))
        return "--cov and --seed belong to --monte-carlo N";
    // This is checked last, so a wrong combination is reported before a wrong document count.
    if (documentCount != 1) return "a study is made of one document";
    return {};
}

} // namespace vorlan::runner
