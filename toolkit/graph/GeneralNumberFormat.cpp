/*
 * Formats a long double in general notation with plain string work. It rounds through scientific
 * printf output first, then takes the sign, the digit string and the exponent from that text, and
 * places a decimal point or an exponent around those digits.
 */
#include "GeneralNumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vorlan::toolkit {

std::string formatGeneral(long double value, int significantDigits, int exponentDigits) {
    if (!std::isfinite(value)) return "0"; // never shown: callers pass finite values
    if (value == 0) return "0";
    // The count is clamped to 1..18, so 0 or a negative count still prints one digit.
    significantDigits = std::max(1, std::min(significantDigits, 18));

    // Round to the precision first: the exponent after rounding decides the notation.
    char buffer[64];
    // Example with 4 digits: 12345.678 prints as "1.235e+04", giving exponent 4 and digits "1235";
    // since 4 + 1 > 4 it becomes "1.235E04".
    std::snprintf(buffer, sizeof buffer, "%.*Le", significantDigits - 1, value);
    const std::string scientific(buffer);
    const std::size_t ePosition = scientific.find('e');
    // atoi reads the signed exponent text after 'e', so "+04" gives 4 and "-04" gives -4.
    const int exponent = std::atoi(scientific.c_str() + ePosition + 1);
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t i = 0; i < ePosition; ++i)
        if (scientific[i] >= '0' && scientific[i] <= '9') digits += scientific[i];
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = negative ? "-" : "";
    // The 0.00001 test uses the unrounded value, while the exponent comes from the rounded one.
    const bool fixed = exponent + 1 <= significantDigits && std::fabs(value) >= 0.00001L;
    if (fixed) {
        if (exponent < 0) {
            text += "0.";
            // Example: 0.000123 has exponent -4, so three zeros follow "0.", giving "0.000123".
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
            // Example: 1200 with 4 digits gives digits "12" and 4 integer digits, so two zeros are
            // appended for "1200"; 12.5 gives "12.5".
            if (digits.size() <= integerDigits) {
                text += digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                text += digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
            }
        }
        return text;
    }
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    std::string exponentText = std::to_string(std::abs(exponent));
    if (static_cast<int>(exponentText.size()) < exponentDigits)
        exponentText.insert(0, static_cast<std::size_t>(exponentDigits) - exponentText.size(), '0');
    text += exponent < 0 ? "E-" : "E";
    return text + exponentText;
}

std::string formatShortestGeneral(long double value) {
    return formatGeneral(value, 15, 0);
}

} // namespace vorlan::toolkit
