#include "FixedWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace vorlan::engine {

namespace {

std::string asterisks(int width) {
    return std::string(static_cast<size_t>(std::max(width, 0)), '*');
}

std::string rightAligned(const std::string& body, int width) {
    if (static_cast<int>(body.size()) > width) return asterisks(width);
    return std::string(static_cast<size_t>(width) - body.size(), ' ') + body;
}

// The exact binary value's leading significant digits and its decimal exponent
// (value = 0.d1d2d3... x 10^(exponent + 1)), far past the 17 digits a double carries.
struct ExactDigits {
    std::string digits;
    int exponent = 0;
};

ExactDigits exactDigits(double value) {
    constexpr int kDigits = 60;
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*e", kDigits, std::fabs(value));
    ExactDigits result;
    const char* p = buffer;
    for (; *p != 'e' && *p != '\0'; ++p)
        if (*p >= '0' && *p <= '9') result.digits += *p;
    if (*p == 'e') result.exponent = std::atoi(p + 1);
    return result;
}

// True when the exact binary value lies exactly halfway between two neighbours once cut
// after `keptDigits` significant digits, as 0.25 does for one decimal. Such values round
// away from zero, as engineers expect; the C library would round them to even.
bool isHalfway(const ExactDigits& exact, int keptDigits) {
    if (keptDigits < 0 || keptDigits >= static_cast<int>(exact.digits.size())) return false;
    const auto at = static_cast<size_t>(keptDigits);
    if (exact.digits[at] != '5') return false;
    return exact.digits.find_first_not_of('0', at + 1) == std::string::npos;
}

// A quick test that rules out almost every value before the exact (and slow) expansion:
// y = value * 10^k is a halfway case only when its fraction is 0.5, so anything whose
// fraction lies clearly away from 0.5 cannot be one. Rounding in the product is far
// smaller than the margin; values too large for a meaningful fraction take the exact test.
bool mayBeHalfwayAt(double value, int k) {
    const double y = std::fabs(value) * std::pow(10.0, k);
    if (!std::isfinite(y) || y > 1e15 || y < 1e-300) return true;
    const double fraction = y - std::floor(y);
    return std::fabs(fraction - 0.5) <= 1e-9 * std::max(1.0, y);
}

// Moves a halfway value one unit in the last place away from zero so that the C
// library's correctly rounded conversion rounds it away from zero.
double nudgedAwayFromZero(double value) {
    return std::nextafter(value, std::copysign(std::numeric_limits<double>::infinity(), value));
}

bool allZeroDigits(const std::string& s) {
    for (char c : s)
        if (c >= '1' && c <= '9') return false;
    return true;
}

// Drops the leading zero of "0.ddd" / "-0.ddd" when that is the only way to fit.
std::string fitWithoutLeadingZero(std::string body, int width) {
    if (static_cast<int>(body.size()) <= width) return body;
    const bool negative = !body.empty() && body[0] == '-';
    const size_t zeroAt = negative ? 1 : 0;
    if (body.size() > zeroAt + 1 && body[zeroAt] == '0' && body[zeroAt + 1] == '.')
        body.erase(zeroAt, 1);
    return body;
}

} // namespace

std::string formatInteger(long long value, int width, int minDigits) {
    if (width <= 0) return {};
    // the magnitude as unsigned, so the most negative value is safe
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    if (value < 0) digits.insert(0, 1, '-');
    return rightAligned(digits, width);
}

std::string formatFixed(double value, int width, int decimals) {
    if (width <= 0) return {};
    if (!std::isfinite(value) || decimals < 0) return asterisks(width);
    if (value != 0.0 && (decimals > 22 || mayBeHalfwayAt(value, decimals))) {
        const ExactDigits exact = exactDigits(value);
        if (isHalfway(exact, exact.exponent + 1 + decimals)) value = nudgedAwayFromZero(value);
    }
    std::string body;
    body.resize(static_cast<size_t>(decimals) + 400);
    int n = std::snprintf(body.data(), body.size(), "%.*f", decimals, value);
    if (n < 0 || n >= static_cast<int>(body.size())) return asterisks(width);
    body.resize(static_cast<size_t>(n));
    // a value that rounds to zero carries no sign
    if (body[0] == '-' && allZeroDigits(body)) body.erase(0, 1);
    // a field without decimals still shows its decimal point, as "40."
    if (decimals == 0) body += '.';
    return rightAligned(fitWithoutLeadingZero(body, width), width);
}

std::string formatExponent(double value, int width, int decimals) {
    if (width <= 0) return {};
    if (!std::isfinite(value) || decimals < 1) return asterisks(width);
    if (value != 0.0) {
        // The decimal exponent from log10 may be one off near powers of ten: test both sides.
        const int leading = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
        const int k = decimals - leading;
        const bool possible = mayBeHalfwayAt(value, k - 1) || mayBeHalfwayAt(value, k) ||
                              mayBeHalfwayAt(value, k + 1);
        if (possible && isHalfway(exactDigits(value), decimals)) value = nudgedAwayFromZero(value);
    }
    // d.ddd...e+XX with `decimals` significant digits, rewritten as 0.ddd...E+(XX+1)
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*e", decimals - 1, std::fabs(value));
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    int exponent = value == 0.0 ? 0 : std::atoi(p + 1) + 1;
    std::string body = (value < 0 && !allZeroDigits(digits)) ? "-0." : "0.";
    body += digits;
    const int magnitude = std::abs(exponent);
    const char sign = exponent < 0 ? '-' : '+';
    if (magnitude <= 99) {
        char exp[8];
        std::snprintf(exp, sizeof exp, "E%c%02d", sign, magnitude);
        body += exp;
    } else if (magnitude <= 999) {
        // three exponent digits take the place of the letter E
        char exp[8];
        std::snprintf(exp, sizeof exp, "%c%03d", sign, magnitude);
        body += exp;
    } else {
        return asterisks(width);
    }
    return rightAligned(fitWithoutLeadingZero(body, width), width);
}

FixedWriter& FixedWriter::text(std::string_view s) {
    out_->write(s.data(), static_cast<std::streamsize>(s.size()));
    return *this;
}

FixedWriter& FixedWriter::spaces(int n) {
    for (int i = 0; i < n; ++i)
        out_->put(' ');
    return *this;
}

FixedWriter& FixedWriter::endLine() {
    out_->write("\r\n", 2);
    return *this;
}

FixedWriter& FixedWriter::integer(long long value, int width, int minDigits) {
    return text(formatInteger(value, width, minDigits));
}

FixedWriter& FixedWriter::fixed(double value, int width, int decimals) {
    return text(formatFixed(value, width, decimals));
}

FixedWriter& FixedWriter::exponent(double value, int width, int decimals) {
    return text(formatExponent(value, width, decimals));
}

FixedWriter& FixedWriter::alpha(std::string_view s, int width) {
    if (width <= 0) return *this;
    // a longer text keeps its first w characters; a shorter one is right-aligned
    if (static_cast<int>(s.size()) >= width) return text(s.substr(0, static_cast<size_t>(width)));
    spaces(width - static_cast<int>(s.size()));
    return text(s);
}

FixedWriter& FixedWriter::emptyLines(int n) {
    for (int i = 0; i < n; ++i)
        endLine();
    return *this;
}

} // namespace vorlan::engine
