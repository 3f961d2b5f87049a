#pragma once

#include <string>

namespace vorlan::toolkit {

// The value of a text typed into a numeric cell. Evaluation errors arrive as EAssignError,
// arithmetic faults included, so the window keeps the cell open and shows the message.
double EvaluateCellEntry(const std::string& text);

} // namespace vorlan::toolkit
