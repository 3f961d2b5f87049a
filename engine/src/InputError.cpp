/*
 * Builds the message of an input fault from its file, line and item, and keeps each part for
 * callers that read them one by one.
 */
#include "InputError.h"

namespace vorlan::engine {

namespace {

std::string describe(const std::string& fileName, int line, const std::string& item,
                     const std::string& problem) {
    std::string text = "Error in input data file " + fileName;
    if (line > 0) text += ", line " + std::to_string(line);
    if (!item.empty()) text += ", item \"" + item + "\"";
    return text + ": " + problem;
}

} // namespace

// The base is built before the members, so describe reads the arguments before they are moved out.
InputError::InputError(std::string fileName, int line, std::string item, std::string problem)
    : std::runtime_error(describe(fileName, line, item, problem)), fileName_(std::move(fileName)),
      line_(line), item_(std::move(item)), problem_(std::move(problem)) {}

} // namespace vorlan::engine
