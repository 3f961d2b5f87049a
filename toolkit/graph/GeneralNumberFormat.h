#pragma once
// Numbers in the general format: fixed notation while the integer digits fit the precision and
// the magnitude is at least 0.00001, otherwise d.dddE-x; trailing zeros are dropped and a
// decimal point appears only when needed. A negative exponent carries its sign, a positive one
// none, and the exponent has at least `exponentDigits` digits.
#include <string>

namespace vorlan::toolkit {

std::string formatGeneral(long double value, int significantDigits, int exponentDigits);

// The shortest general format used for curve numbers and diameters (15 significant digits).
std::string formatShortestGeneral(long double value);

// Tick labels: 4 significant digits, an exponent of at least 2 digits.
inline std::string formatTickLabel(long double value) {
    return formatGeneral(value, 4, 2);
}

} // namespace vorlan::toolkit
