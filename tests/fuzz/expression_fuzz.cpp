// The expression evaluator and the numeric entry field's exit check over any text, for a
// plain, an integer-only and a hexadecimal field, with "." or "," as the decimal separator.
// Evaluation may raise only EAssignError or EMathError and never yields a value that is not
// finite; the exit check shows every fault as the entry's error and raises nothing.
#include "DecimalSeparator.h"
#include "EntryErrors.h"
#include "ExpressionEvaluator.h"
#include "NumericFieldRules.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace vorlan;
using toolkit::NumericFieldRules;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // first byte: bits 0-1 the field kind, bit 2 the separator, bit 3 a range of 0 to 100
    const std::uint8_t options = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const platform::ScopedDecimalSeparator separator((options & 4) ? ',' : '.');
    try {
        if (!std::isfinite(toolkit::EvaluateExpression(text))) std::abort();
    } catch (const toolkit::EAssignError&) {
    } catch (const toolkit::EMathError&) {
    }

    NumericFieldRules field;
    field.SetIntegerOnly((options & 3) == 1);
    field.SetHex((options & 3) == 2);
    if (options & 8) {
        field.SetMaxVal(100);
        field.SetMinVal(0);
    }
    field.SetText(text);
    const NumericFieldRules::ExitCheckResult result = field.ExitCheck();
    if (result.valid != field.Valid() || (!result.valid && result.message.empty())) std::abort();
    return 0;
}
