#pragma once

#include <optional>
#include <string>

namespace vorlan::toolkit {

// General number format with at most `significantDigits` significant digits (fewer when
// fewer read back to the same value): fixed notation unless the value needs more integer digits
// than `significantDigits` or is below 0.00001, then "1.5E30" / "1E-7" (no "+", no leading zeros in
// the exponent); trailing zeros dropped; the user's decimal separator. Only finite values may be
// formatted.
std::string FormatGeneral(double value, int significantDigits);

enum class NumberReadStatus { Ok, Invalid, Overflow };

struct NumberRead {
    NumberReadStatus status = NumberReadStatus::Invalid;
    double value = 0.0;
};

// Reads a whole text as a decimal number in the user's format: optional "-", digits with
// at most one decimal separator, optional exponent ("2.5e-3"). Nothing else is accepted
// (no blanks, "inf" or "nan"). A magnitude beyond the double range is Overflow; one below
// it reads as 0.
NumberRead ReadNumber(const std::string& text);

} // namespace vorlan::toolkit
