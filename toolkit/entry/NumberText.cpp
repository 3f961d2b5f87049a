#include "NumberText.h"

#include "DecimalSeparator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace vorlan::toolkit {

std::string FormatGeneral(double value, int significantDigits) {
    if (!std::isfinite(value)) throw std::invalid_argument("FormatGeneral: value is not finite");
    if (value == 0.0) return "0";
    const char separator = platform::DecimalSeparator();

    // The shortest digits that read back to the same double, rounded further only when
    // they are more than asked for: 1e-7 is "1E-7", not its binary expansion.
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific);
    if (error != std::errc()) throw std::runtime_error("FormatGeneral: number does not fit");
    std::string scientific(buffer.data(), end);
    const auto shortestDigits = static_cast<int>(scientific.find('e')) -
                                (scientific[0] == '-' ? 1 : 0) -
                                (scientific.find('.') != std::string::npos ? 1 : 0);
    if (shortestDigits > significantDigits) {
        const auto rounded = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                           std::chars_format::scientific, significantDigits - 1);
        if (rounded.ec != std::errc())
            throw std::runtime_error("FormatGeneral: number does not fit");
        scientific.assign(buffer.data(), rounded.ptr);
    }

    // scientific is "[-]d.dddde[+-]xx"
    const bool negative = scientific[0] == '-';
    const std::size_t ePos = scientific.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (scientific[i] != '.') digits += scientific[i];
    const int exponent = std::atoi(scientific.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = negative ? "-" : "";
    if (exponent >= significantDigits || exponent < -5) {
        text += digits[0];
        if (digits.size() > 1) {
            text += separator;
            text.append(digits, 1, std::string::npos);
        }
        text += 'E';
        text += std::to_string(exponent);
    } else if (exponent < 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else {
        const auto integerDigits = static_cast<std::size_t>(exponent + 1);
        if (digits.size() <= integerDigits) {
            text += digits;
            text.append(integerDigits - digits.size(), '0');
        } else {
            text.append(digits, 0, integerDigits);
            text += separator;
            text.append(digits, integerDigits, std::string::npos);
        }
    }
    return text;
}

NumberRead ReadNumber(const std::string& text) {
    const char separator = platform::DecimalSeparator();
    // Rewrite into the form std::from_chars reads, checking the shape on the way.
    // On the way, the power of ten of the leading non-zero digit is kept, so a value out of
    // the double range is known as too large or too small whatever its digits look like.
    std::string plain;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') plain += text[i++];
    int mantissaDigits = 0;
    long integerDigits = 0;
    long leadingPlace = 0; // place of the first non-zero digit, counted from the first digit
    bool seenNonZero = false;
    bool seenSeparator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            plain += c;
            if (!seenNonZero && c != '0') {
                seenNonZero = true;
                leadingPlace = mantissaDigits;
            }
            ++mantissaDigits;
            if (!seenSeparator) ++integerDigits;
        } else if (c == separator && !seenSeparator) {
            plain += '.';
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) return {};
    constexpr long kSaturated = 100000; // far beyond any double, and safe from overflow
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            negativeExponent = text[i] == '-';
            plain += text[i++];
        }
        int exponentDigits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++exponentDigits) {
            plain += text[i];
            exponent = std::min(kSaturated, exponent * 10 + (text[i] - '0'));
        }
        if (exponentDigits == 0) return {};
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return {};

    double value = 0.0;
    const char* first = plain.data();
    const char* last = plain.data() + plain.size();
    auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // "1" and 400 zeros "e-1" is 1E399: too large although its exponent is negative
        const long magnitude = integerDigits - 1 - leadingPlace + exponent;
        if (magnitude < 0) return {NumberReadStatus::Ok, 0.0};
        return {NumberReadStatus::Overflow, 0.0};
    }
    if (error != std::errc() || end != last) return {};
    return {NumberReadStatus::Ok, value};
}

} // namespace vorlan::toolkit
