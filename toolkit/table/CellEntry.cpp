/*
 * Evaluates a typed cell entry and rethrows math errors as EAssignError with the same message.
 */
#include "CellEntry.h"

#include "ExpressionEvaluator.h"

namespace vorlan::toolkit {

double EvaluateCellEntry(const std::string& text) {
    try {
        return EvaluateExpression(text);
    } catch (const EMathError& error) {
        throw EAssignError(error.what());
    }
}

} // namespace vorlan::toolkit
