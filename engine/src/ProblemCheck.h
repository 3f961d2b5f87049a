// The engine's input stage run over a problem's text alone: what the analysis would refuse
// as it reads the text, refused before it runs.
#pragma once

#include "vorlan/Problem.h"

#include <string>
#include <string_view>

namespace vorlan::engine {

// Throws ProblemError with the engine's words (the file `name`, the line and the item).
void checkInputText(std::string_view text, const std::string& name);

// The problem's text once its values are within the limits and the engine's input stage
// reads it; throws ProblemError otherwise.
std::string checkedText(const Problem& problem);

} // namespace vorlan::engine
