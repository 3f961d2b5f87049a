#include "NumericFieldRules.h"

#include "EntryErrors.h"
#include "ExpressionEvaluator.h"
#include "NumberText.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace vorlan::toolkit {
namespace {

constexpr double kInt32Min = -2147483648.0;
constexpr double kInt32Max = 2147483647.0;

double clampToInt32(double value) {
    if (value < kInt32Min) return kInt32Min;
    if (value > kInt32Max) return kInt32Max;
    return value;
}

// Replaces every occurrence of token by label, each search resuming after the label.
std::string replaceAll(std::string text, const std::string& token, const std::string& label) {
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + label.size()))
        text.replace(at, token.size(), label);
    return text;
}

struct TokenLabels {
    const char* token;
    const char* english;
    const char* si;
};

// Only the first force kind found is replaced, then the first length kind.
constexpr TokenLabels kForceTokens[] = {{"F6", "slug", "Mg"},       {"F5", "sec", "sec"},
                                        {"F4", "lb-sec2/in", "Mg"}, {"F2", "tons", "kN"},
                                        {"F1", "kips", "kN"},       {"F", "lbs", "kN"}};
constexpr TokenLabels kLengthTokens[] = {
    {"L2", "ft", "m"}, {"L1", "in", "mm"}, {"L3", "rad", "rad"}, {"L", "in", "m"}};

template <std::size_t N>
std::string replaceFirstKind(std::string text, const TokenLabels (&kinds)[N], int units) {
    for (const auto& kind : kinds) {
        if (text.find(kind.token) != std::string::npos)
            return replaceAll(text, kind.token, units == 1 ? kind.english : kind.si);
    }
    return text;
}

} // namespace

NumericFieldRules::NumericFieldRules()
    : text_("0"), maxVal_(std::numeric_limits<double>::max()),
      minVal_(-std::numeric_limits<double>::max()) {}

std::string NumericFieldRules::FormatNumber(double value) const {
    if (!hex_) return FormatGeneral(value, kDisplayDigits);
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
        throw EMathError(kInvalidOperation);
    // Negative values show all 64 bits, as their two's complement.
    const auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(rounded));
    char digits[24];
    std::snprintf(digits, sizeof digits, "$%04" PRIX64, bits);
    return digits;
}

double NumericFieldRules::Number() const {
    if (shownValue_ && text_ == shownText_) return *shownValue_;
    return EvaluateExpression(text_);
}

void NumericFieldRules::show(double value) {
    text_ = FormatNumber(value);
    // A hexadecimal field shows whole numbers only; its text is its value.
    if (hex_) {
        shownValue_.reset();
        return;
    }
    shownValue_ = value;
    shownText_ = text_;
}

void NumericFieldRules::SetNumber(double value) {
    if (!loading_) {
        if (value < minVal_) value = minVal_;
        if (!(value <= maxVal_)) value = maxVal_;
    }
    show(value);
}

void NumericFieldRules::SetMaxVal(double value) {
    if (loading_) {
        maxVal_ = value;
        return;
    }
    if (!(value >= minVal_)) value = minVal_;
    if (integerOnly_) value = clampToInt32(value);
    // A text that no longer evaluates keeps its text; the exit check reports it later.
    try {
        if (Number() > value) SetNumber(value);
    } catch (const EAssignError&) {
    } catch (const EMathError&) {
    }
    maxVal_ = value;
}

void NumericFieldRules::SetMinVal(double value) {
    if (loading_) {
        minVal_ = value;
        return;
    }
    if (value > maxVal_) value = maxVal_;
    if (integerOnly_) value = clampToInt32(value);
    minVal_ = value;
    try {
        if (value > Number()) SetNumber(value);
    } catch (const EAssignError&) {
    } catch (const EMathError&) {
    }
}

void NumericFieldRules::SetIntegerOnly(bool integerOnly) {
    integerOnly_ = integerOnly;
    if (integerOnly && !loading_) {
        SetMaxVal(maxVal_);
        SetMinVal(minVal_);
    }
}

void NumericFieldRules::SetUnits(int units) {
    if (units <= 0) units = 1;
    if (units > 3) units = 3;
    units_ = units;
}

std::string NumericFieldRules::UnitLabel() const {
    if (units_ == 3) return unitsString_;
    return replaceFirstKind(replaceFirstKind(unitsString_, kForceTokens, units_), kLengthTokens,
                            units_);
}

std::string NumericFieldRules::LabelCaption() const {
    if (unitsString_.empty()) return caption_;
    return caption_ + " (" + UnitLabel() + ")";
}

NumericFieldRules::ExitCheckResult NumericFieldRules::ExitCheck() {
    valid_ = false;
    // Evaluating, and with Hex also formatting a value beyond 64 bits, may fail; either
    // fault is shown like a malformed entry, so the user can correct it.
    try {
        return checkedExit(Number());
    } catch (const EAssignError& error) {
        return {false, integerOnly_ ? "Entry must be a valid integer." : error.what(), true};
    } catch (const EMathError& error) {
        return {false, error.what(), true};
    }
}

NumericFieldRules::ExitCheckResult NumericFieldRules::checkedExit(double value) {
    if (integerOnly_ && value != std::trunc(value))
        return {false, "Entry must be an integer.", true};
    if (value < minVal_) return clampedExit("Entry must be greater than or equal to ", minVal_);
    if (!(value <= maxVal_)) return clampedExit("Entry must be less than or equal to ", maxVal_);
    show(value);
    valid_ = true;
    return {true, "", false};
}

// The bound is named in the field's own format; a hexadecimal field whose bound does not
// fit 64 bits names it in the general format and keeps the text the user typed.
NumericFieldRules::ExitCheckResult NumericFieldRules::clampedExit(const std::string& message,
                                                                  double bound) {
    try {
        ExitCheckResult result{false, message + FormatNumber(bound), true};
        SetNumber(bound);
        return result;
    } catch (const EMathError&) {
        return {false, message + FormatGeneral(bound, kDisplayDigits), true};
    }
}

bool NumericFieldRules::OperatorKeyAppends(char key, std::size_t selectionLength,
                                           std::size_t textLength) {
    if (selectionLength != textLength) return false;
    switch (key) {
    case '+':
    case '-':
    case '/':
    case '*':
    case '^':
    case '=':
    case '%':
    case '!':
        return true;
    default:
        return false;
    }
}

} // namespace vorlan::toolkit
