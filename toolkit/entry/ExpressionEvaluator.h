#pragma once

#include "EntryErrors.h"

#include <string>

namespace vorlan::toolkit {

// Every numeric entry may be typed as an arithmetic expression ("2*(3.5+1)", "sqrt(2)/2").
// The text is rewritten step by step: parenthesised groups first, then the operators
// level by level from left to right, each intermediate value held as text.
// Raises EAssignError for a malformed entry and EMathError for an arithmetic fault.
double EvaluateExpression(const std::string& text);

// The value of one operand: constants, function prefixes, factorial, "$" hexadecimal and
// plain numbers in the user's decimal format.
double EvaluateOperand(const std::string& text);

// True when the text, lower-cased, is exactly a function name, "!" or "$".
bool IsFunctionName(const std::string& text);

// Intermediate values are written back into the text with the shortest digits that read
// back to the same double (never more than 17), so "1e30" stays "1E30" and nothing is lost.
inline constexpr int kIntermediateDigits = 17;

} // namespace vorlan::toolkit
