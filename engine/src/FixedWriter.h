// The engine's one writer of fixed-layout text. Every report, run-notes, plot-data,
// console and load-transfer line goes through it. Lines end with CR LF.
//
// The edit descriptors of the layouts map onto the members:
//   "text" -> text(), nX -> spaces(n), / -> endLine(), Iw / Iw.m -> integer(),
//   Fw.d -> fixed(), Ew.d -> exponent(), Aw -> alpha(), k(...) -> a loop in the caller.
// A number too wide for its field is written as w asterisks; so is a value that is not a
// number or is infinite, which must never reach a report.
//
// Numbers are rounded at their last written digit, halfway values away from zero
// (F4.1 of 0.25 is " 0.3"). A value that rounds to zero is written without a sign.
// Fw.0 keeps its decimal point ("40."). Ew.d writes 0.ddd and E, the exponent's sign and
// two digits ("0.123E+05"); a three-digit exponent takes the place of the E ("0.123+105").
// When a field is exactly one position too narrow for the leading zero of "0.ddd" it is
// dropped (F4.3 of 0.5 is ".500"). Aw writes the first w characters of a longer text and
// right-aligns a shorter one.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace vorlan::engine {

class FixedWriter {
public:
    explicit FixedWriter(std::ostream& out) : out_(&out) {}

    FixedWriter& text(std::string_view s);
    FixedWriter& spaces(int n);
    FixedWriter& endLine();
    FixedWriter& integer(long long value, int width, int minDigits = 0);
    FixedWriter& fixed(double value, int width, int decimals);
    FixedWriter& exponent(double value, int width, int decimals);
    FixedWriter& alpha(std::string_view s, int width);

    // Conveniences: a whole line, and n empty lines.
    FixedWriter& line(std::string_view s) { return text(s).endLine(); }
    FixedWriter& emptyLines(int n);

    std::ostream& stream() { return *out_; }

private:
    std::ostream* out_;
};

// The field texts on their own, for tests and for callers that build a line piecewise.
std::string formatInteger(long long value, int width, int minDigits = 0);
std::string formatFixed(double value, int width, int decimals);
std::string formatExponent(double value, int width, int decimals);

} // namespace vorlan::engine
