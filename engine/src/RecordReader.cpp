#include "RecordReader.h"

#include "InputError.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

namespace vorlan::engine {

namespace {

bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == '\f' || c == '\v';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The token as it may be shown inside a message: printable, and not endless.
std::string shown(std::string_view token) {
    constexpr size_t kLongest = 40;
    std::string text;
    for (char c : token.substr(0, kLongest)) {
        const auto byte = static_cast<unsigned char>(c);
        text += (byte >= 0x20 && byte < 0x7f) ? c : '?';
    }
    if (token.size() > kLongest) text += "...";
    return "\"" + text + "\"";
}

bool isPlainInteger(std::string_view token) {
    size_t i = (!token.empty() && (token[0] == '+' || token[0] == '-')) ? 1 : 0;
    if (i == token.size()) return false;
    for (; i < token.size(); ++i)
        if (!isDigit(token[i])) return false;
    return true;
}

// Digits with an optional point, then an optional exponent (E or D, optional sign).
bool isRealNumber(std::string_view token) {
    size_t i = 0;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    size_t digits = 0;
    while (i < token.size() && isDigit(token[i]))
        ++i, ++digits;
    if (i < token.size() && token[i] == '.') {
        ++i;
        while (i < token.size() && isDigit(token[i]))
            ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < token.size() &&
        (token[i] == 'E' || token[i] == 'e' || token[i] == 'D' || token[i] == 'd')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < token.size() && isDigit(token[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == token.size();
}

// The power of ten of a valid real token's leading non-zero digit, counting its exponent:
// "1" followed by 400 zeros and "E-1" is 10^399, ".001E-320" is 10^-323. Tells an overflow
// from an underflow when the value does not fit a double; the exponent saturates, so an
// exponent of any length is safe.
long decimalMagnitude(std::string_view token) {
    constexpr long kSaturated = 100000;
    size_t i = (token[0] == '+' || token[0] == '-') ? 1 : 0;
    // the power of ten of the digit at i: one less than the count of integer digits
    const size_t integerEnd = std::min(token.find_first_not_of("0123456789", i), token.size());
    long power = static_cast<long>(integerEnd - i) - 1;
    long leading = 0;
    bool found = false;
    for (; i < token.size() && (isDigit(token[i]) || token[i] == '.'); ++i) {
        if (token[i] == '.') continue;
        if (!found && token[i] != '0') {
            found = true;
            leading = power;
        }
        --power;
    }
    long exponent = 0;
    if (i < token.size()) { // E or D, then a signed integer
        ++i;
        const bool negative = token[i] == '-';
        if (token[i] == '+' || token[i] == '-') ++i;
        for (; i < token.size(); ++i)
            exponent = std::min(kSaturated, exponent * 10 + (token[i] - '0'));
        if (negative) exponent = -exponent;
    }
    return leading + exponent;
}

} // namespace

RecordReader::RecordReader(std::istream& in, std::string fileName)
    : in_(in), fileName_(std::move(fileName)) {}

void RecordReader::fail(std::string_view item, std::string problem) const {
    throw InputError(fileName_, lineNumber_, std::string(item), std::move(problem));
}

bool RecordReader::fetchLine() {
    if (!std::getline(in_, line_)) return false;
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    ++lineNumber_;
    position_ = 0;
    return true;
}

std::string RecordReader::readText(std::string_view item, size_t width) {
    if (!fetchLine()) {
        const bool empty = lineNumber_ == 0;
        ++lineNumber_; // name the line that is missing
        fail(item, empty ? "the file is empty" : "the file ends before this item");
    }
    needNewLine_ = true;
    std::string text = line_.substr(0, width);
    text.resize(width, ' ');
    return text;
}

std::string_view RecordReader::nextToken(std::string_view item) {
    for (;;) {
        if (needNewLine_) {
            if (!fetchLine()) {
                ++lineNumber_;
                fail(item,
                     lineNumber_ == 1 ? "the file is empty" : "the file ends before this item");
            }
            needNewLine_ = false;
        }
        while (position_ < line_.size() && isSeparator(line_[position_]))
            ++position_;
        if (position_ == line_.size()) {
            needNewLine_ = true; // the record goes on on the next line
            continue;
        }
        const size_t start = position_;
        while (position_ < line_.size() && !isSeparator(line_[position_]))
            ++position_;
        return std::string_view(line_).substr(start, position_ - start);
    }
}

bool RecordReader::valueFollowsOnLine() const {
    if (needNewLine_) return false;
    for (size_t i = position_; i < line_.size(); ++i)
        if (!isSeparator(line_[i])) return true;
    return false;
}

int RecordReader::readInteger(std::string_view item) {
    const std::string_view token = nextToken(item);
    if (!isPlainInteger(token)) {
        fail(item, isRealNumber(token)
                       ? "an integer without a decimal point is expected, found " + shown(token)
                       : "an integer is expected, found " + shown(token));
    }
    int value = 0;
    const char* first = token.data() + (token[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size())
        fail(item, "the integer " + shown(token) + " is out of range");
    return value;
}

float RecordReader::readReal(std::string_view item) {
    return static_cast<float>(readDouble(item));
}

double RecordReader::readDouble(std::string_view item) {
    const std::string_view token = nextToken(item);
    if (!isRealNumber(token)) fail(item, "a number is expected, found " + shown(token));
    std::string normal(token[0] == '+' ? token.substr(1) : token);
    for (char& c : normal)
        if (c == 'D' || c == 'd' || c == 'e') c = 'E';
    double value = 0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (error == std::errc::result_out_of_range) {
        // a magnitude below the smallest double is zero for every purpose of the engine;
        // one above the largest is refused, however it is written
        if (decimalMagnitude(token) >= 0)
            fail(item, "the number " + shown(token) + " is out of range");
        value = 0;
    } else if (error != std::errc() || end != normal.data() + normal.size()) {
        fail(item, "a number is expected, found " + shown(token));
    }
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX)
        fail(item, "the number " + shown(token) + " is out of range");
    return value;
}

} // namespace vorlan::engine
