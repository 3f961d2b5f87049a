#include "FixedWriter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace vorlan::engine {

namespace {

std::string asterisks(int width) {
    return std::string(static_cast<size_t>(std::max(width, 0)), '*');
}

std::string rightAligned(const std::string& body, int width) {
    if (static_cast<int>(body.size()) > width) return asterisks(width);
    std::string field(static_cast<size_t>(width) - body.size(), ' ');
    field += body;
    return field;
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

// |value| * 10^k, exact in the power for |k| <= 22 (those powers are exact doubles).
[[gnu::always_inline]] inline double scaledByPowerOfTen(double value, int k) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double a = std::fabs(value);
    if (k >= 0 && k <= 22) return a * kPowers[k];
    if (k < 0 && k >= -22) return a / kPowers[-k];
    return a * std::pow(10.0, k);
}

// The rounded digits of a scaled value when it lies clearly away from a half: the rounding
// in the scaling is far smaller than the margin, so rounding to nearest is then certain.
// Values close to a half, and those too large for a meaningful fraction, return false and
// take the exact path.
[[gnu::always_inline]] inline bool clearlyRounded(double y, long long& rounded) {
    if (!std::isfinite(y) || y >= 1e15) return false;
    const double whole = std::floor(y);
    const double fraction = y - whole;
    if (std::fabs(fraction - 0.5) <= 1e-9 * std::max(1.0, y)) return false;
    rounded = static_cast<long long>(whole) + (fraction > 0.5 ? 1 : 0);
    return true;
}

void appendPadded(std::string& out, long long value, int digits) {
    char buffer[32];
    int n = 0;
    do {
        buffer[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 31);
    for (int i = n; i < digits; ++i)
        out += '0';
    while (n > 0)
        out += buffer[--n];
}

// Fw.d without the C library for values clearly away from a halfway case.
bool quickFixedBody(double value, int decimals, std::string& body) {
    if (decimals > 15) return false;
    long long n = 0;
    if (!clearlyRounded(scaledByPowerOfTen(value, decimals), n)) return false;
    long long unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    body.clear();
    if (value < 0 && n != 0) body += '-';
    appendPadded(body, n / unit, 1);
    if (decimals > 0) {
        body += '.';
        appendPadded(body, n % unit, decimals);
    }
    return true;
}

// The `decimals` significant digits and the exponent of 0.ddd x 10^exponent, without the C
// library, for values clearly away from a halfway case.
bool quickMantissa(double value, int decimals, long long& digits, int& exponent) {
    if (decimals > 15 || value == 0.0) return false;
    long long lower = 1;
    for (int i = 1; i < decimals; ++i)
        lower *= 10;
    const long long upper = lower * 10;
    // The decimal exponent estimated from the binary one; the loop corrects it by one.
    // (from the exponent bits; only the rare subnormal value asks frexp)
    const auto bits = std::bit_cast<std::uint64_t>(value);
    int binaryExponent = static_cast<int>((bits >> 52) & 0x7ff) - 1022;
    if (binaryExponent == -1022) std::frexp(value, &binaryExponent);
    // floor(0.30103 binaryExponent) in whole numbers
    const int scaled = binaryExponent * 30103;
    int leading = (scaled >= 0 ? scaled / 100000 : -((-scaled + 99999) / 100000)) + 1;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const double y = scaledByPowerOfTen(value, decimals - leading);
        if (!std::isfinite(y)) return false;
        if (y < static_cast<double>(lower)) {
            --leading;
            continue;
        }
        if (y >= static_cast<double>(upper)) {
            ++leading;
            continue;
        }
        long long n = 0;
        if (!clearlyRounded(y, n)) return false;
        if (n == upper) {
            n /= 10;
            ++leading;
        }
        digits = n;
        exponent = leading;
        return true;
    }
    return false;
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

// E-format of a value on the quick path, written into `out` (at least 32 characters):
// its length, or 0 when the value needs the exact path or does not fit its field.
int quickExponentField(double value, int width, int decimals, char* out) {
    if (width <= 0 || width > 31 || !std::isfinite(value) || decimals < 1) return 0;
    long long digits = 0;
    int exponent = 0;
    if (value == 0.0) {
        value = 0.0; // a negative zero carries no sign: 0.000E+00
    } else if (!quickMantissa(value, decimals, digits, exponent)) {
        return 0;
    }
    const int magnitude = std::abs(exponent);
    if (magnitude > 99) return 0;
    const bool negative = value < 0;
    int length = (negative ? 1 : 0) + 2 + decimals + 4; // [-]0.ddd E+xx
    // "0.ddd" gives up its leading zero when that is the only way to fit
    const bool leadingZero = length <= width;
    if (!leadingZero && --length > width) return 0;
    // written from the right-hand end of the field
    char* at = out + width;
    *--at = static_cast<char>('0' + magnitude % 10);
    *--at = static_cast<char>('0' + magnitude / 10);
    *--at = exponent < 0 ? '-' : '+';
    *--at = 'E';
    for (int i = 0; i < decimals; ++i) {
        *--at = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    *--at = '.';
    if (leadingZero) *--at = '0';
    if (negative) *--at = '-';
    std::memset(out, ' ', static_cast<std::size_t>(width - length));
    return width;
}

// Fw.d of a value on the quick path, written into `out` (at least 64 characters): its
// length, or 0 when the value needs the exact path.
int quickFixedField(double value, int width, int decimals, char* out) {
    if (width <= 0 || width > 60 || decimals < 0 || decimals > 15 || !std::isfinite(value))
        return 0;
    long long n = 0;
    if (!clearlyRounded(scaledByPowerOfTen(value, decimals), n)) return 0;
    const bool negative = value < 0 && n != 0;
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (count < decimals + 1)
        digits[count++] = '0';
    char body[48];
    int length = 0;
    if (negative) body[length++] = '-';
    const int zeroAt = length;
    for (int i = count - 1; i >= decimals; --i)
        body[length++] = digits[i];
    body[length++] = '.'; // Fw.0 keeps its point as well
    for (int i = decimals - 1; i >= 0; --i)
        body[length++] = digits[i];
    int start = 0;
    if (length > width && count - decimals == 1 && body[zeroAt] == '0') {
        // "0.ddd" gives up its leading zero when that is the only way to fit
        if (negative) body[zeroAt] = '-';
        start = 1;
    }
    if (length - start > width) {
        for (int i = 0; i < width; ++i)
            out[i] = '*';
        return width;
    }
    const int pad = width - (length - start);
    for (int i = 0; i < pad; ++i)
        out[i] = ' ';
    for (int i = start; i < length; ++i)
        out[pad + i - start] = body[i];
    return width;
}

// Iw.m written into `out` (at least 32 characters) when it fits: its length, or 0.
int quickIntegerField(long long value, int width, int minDigits, char* out) {
    if (width <= 0 || width > 30 || minDigits > 24) return 0;
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    while (count < minDigits)
        digits[count++] = '0';
    const int length = count + (value < 0 ? 1 : 0);
    if (length > width) return 0;
    const int pad = width - length;
    for (int i = 0; i < pad; ++i)
        out[i] = ' ';
    int at = pad;
    if (value < 0) out[at++] = '-';
    for (int i = count - 1; i >= 0; --i)
        out[at++] = digits[i];
    return width;
}

void appendInteger(std::string& out, long long value, int width, int minDigits) {
    char field[32];
    if (const int n = quickIntegerField(value, width, minDigits, field); n > 0)
        out.append(field, static_cast<std::size_t>(n));
    else
        out += formatInteger(value, width, minDigits);
}

void appendFixed(std::string& out, double value, int width, int decimals) {
    char field[64];
    if (const int n = quickFixedField(value, width, decimals, field); n > 0)
        out.append(field, static_cast<std::size_t>(n));
    else
        out += formatFixed(value, width, decimals);
}

void appendExponent(std::string& out, double value, int width, int decimals) {
    char field[32];
    if (const int n = quickExponentField(value, width, decimals, field); n > 0)
        out.append(field, static_cast<std::size_t>(n));
    else
        out += formatExponent(value, width, decimals);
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
    std::string body;
    if (quickFixedBody(value, decimals, body)) {
        if (decimals == 0) body += '.';
        return rightAligned(fitWithoutLeadingZero(body, width), width);
    }
    if (value != 0.0) {
        const ExactDigits exact = exactDigits(value);
        if (isHalfway(exact, exact.exponent + 1 + decimals)) value = nudgedAwayFromZero(value);
    }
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
    long long quickDigits = 0;
    int quickExponent = 0;
    const bool quick = quickMantissa(value, decimals, quickDigits, quickExponent);
    if (!quick && value != 0.0 && isHalfway(exactDigits(value), decimals))
        value = nudgedAwayFromZero(value);
    // d.ddd...e+XX with `decimals` significant digits, rewritten as 0.ddd...E+(XX+1)
    std::string digits;
    digits.reserve(24);
    int exponent = 0;
    if (quick) {
        appendPadded(digits, quickDigits, decimals);
        exponent = quickExponent;
    } else {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "%.*e", decimals - 1, std::fabs(value));
        const char* p = buffer;
        for (; *p != 'e'; ++p)
            if (*p >= '0' && *p <= '9') digits += *p;
        exponent = value == 0.0 ? 0 : std::atoi(p + 1) + 1;
    }
    std::string body;
    body.reserve(digits.size() + 8);
    body += (value < 0 && !allZeroDigits(digits)) ? "-0." : "0.";
    body += digits;
    const int magnitude = std::abs(exponent);
    const char sign = exponent < 0 ? '-' : '+';
    if (magnitude <= 99) {
        body += 'E';
        body += sign;
        appendPadded(body, magnitude, 2);
    } else if (magnitude <= 999) {
        // three exponent digits take the place of the letter E
        body += sign;
        appendPadded(body, magnitude, 3);
    } else {
        return asterisks(width);
    }
    return rightAligned(fitWithoutLeadingZero(body, width), width);
}

void TextBuffer::clear() {
    text_.clear();
}

std::string TextBuffer::takeText() {
    std::string out = std::move(text_);
    text_.clear();
    return out;
}

TextBuffer::int_type TextBuffer::overflow(int_type c) {
    if (!traits_type::eq_int_type(c, traits_type::eof()) && mode_ == Mode::Keep)
        text_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
}

std::streamsize TextBuffer::xsputn(const char* s, std::streamsize n) {
    if (mode_ == Mode::Keep) text_.append(s, static_cast<std::size_t>(n));
    return n;
}

FixedWriter& FixedWriter::streamText(std::string_view s) {
    out_->write(s.data(), static_cast<std::streamsize>(s.size()));
    return *this;
}

FixedWriter& FixedWriter::streamSpaces(int n) {
    static constexpr char kBlanks[] =
        "                                                                ";
    constexpr int kChunk = static_cast<int>(sizeof kBlanks) - 1;
    for (; n > 0; n -= kChunk)
        out_->write(kBlanks, std::min(n, kChunk));
    return *this;
}

// The numbers of a writer on a plain stream or on a TextStream that keeps its text.
FixedWriter& FixedWriter::integerNow(long long value, int width, int minDigits) {
    if (buffer_ != nullptr) {
        appendInteger(buffer_->text_, value, width, minDigits);
        return *this;
    }
    return streamText(formatInteger(value, width, minDigits));
}

FixedWriter& FixedWriter::fixedNow(double value, int width, int decimals) {
    if (buffer_ != nullptr) {
        appendFixed(buffer_->text_, value, width, decimals);
        return *this;
    }
    return streamText(formatFixed(value, width, decimals));
}

FixedWriter& FixedWriter::exponentNow(double value, int width, int decimals) {
    if (buffer_ != nullptr) {
        appendExponent(buffer_->text_, value, width, decimals);
        return *this;
    }
    // The load-transfer detail writes thousands of these a pass: no allocation on the quick path.
    char field[32];
    if (const int n = quickExponentField(value, width, decimals, field); n > 0) {
        out_->write(field, n);
        return *this;
    }
    return streamText(formatExponent(value, width, decimals));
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
