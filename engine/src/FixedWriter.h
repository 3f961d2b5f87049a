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
//
// Speed: a writer on a TextStream appends its fields straight to the stream's one buffer,
// formatting numbers into a few bytes on the stack; only a plain stream takes one stream
// call per field. A TextStream may also discard what it is given (a console nobody reads):
// nothing is then formatted at all.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan::engine {

// The one buffer of a TextStream. Text written through the stream's own operators lands in
// the same buffer, in order with the writer's fields.
class TextBuffer : public std::streambuf {
public:
    enum class Mode {
        Keep,    // every field is formatted as it is written
        Discard, // nothing is kept (nor formatted)
    };
    explicit TextBuffer(Mode mode = Mode::Keep) : mode_(mode) {}

    Mode mode() const { return mode_; }
    void clear();
    // Room for `bytes` of text made at once. A text that grows step by step is copied into
    // fresh memory at every step, and each fresh page costs the system a fault when it is
    // first written; room reserved but never written costs nothing.
    void reserve(std::size_t bytes) {
        if (mode_ == Mode::Keep) text_.reserve(bytes);
    }
    const std::string& text() const { return text_; }
    // The whole text, moved out of the buffer, which is left empty.
    std::string takeText();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    friend class FixedWriter;
    Mode mode_;
    std::string text_;
};

// An output stream kept in memory as one buffer.
class TextStream : public std::ostream {
public:
    explicit TextStream(TextBuffer::Mode mode = TextBuffer::Mode::Keep)
        : std::ostream(nullptr), buffer_(mode) {
        rdbuf(&buffer_);
    }
    TextBuffer& buffer() { return buffer_; }
    const std::string& text() const { return buffer_.text(); }
    std::string takeText() { return buffer_.takeText(); }
    void clear() {
        buffer_.clear();
        std::ostream::clear();
    }

private:
    TextBuffer buffer_;
};

class FixedWriter {
public:
    explicit FixedWriter(std::ostream& out)
        : out_(&out), buffer_(dynamic_cast<TextBuffer*>(out.rdbuf())) {}

    [[gnu::always_inline]] FixedWriter& text(std::string_view s) {
        if (buffer_ == nullptr) return streamText(s);
        if (buffer_->mode_ == TextBuffer::Mode::Keep) buffer_->text_ += s;
        return *this;
    }
    [[gnu::always_inline]] FixedWriter& spaces(int n) {
        if (buffer_ == nullptr) return streamSpaces(n);
        if (n <= 0) return *this;
        if (buffer_->mode_ == TextBuffer::Mode::Keep)
            buffer_->text_.append(static_cast<std::size_t>(n), ' ');
        return *this;
    }
    [[gnu::always_inline]] FixedWriter& endLine() { return text("\r\n"); }
    [[gnu::always_inline]] FixedWriter& integer(long long value, int width, int minDigits = 0) {
        return discarded() ? *this : integerNow(value, width, minDigits);
    }
    [[gnu::always_inline]] FixedWriter& fixed(double value, int width, int decimals) {
        return discarded() ? *this : fixedNow(value, width, decimals);
    }
    [[gnu::always_inline]] FixedWriter& exponent(double value, int width, int decimals) {
        return discarded() ? *this : exponentNow(value, width, decimals);
    }
    FixedWriter& alpha(std::string_view s, int width);

    // Conveniences: a whole line, and n empty lines.
    FixedWriter& line(std::string_view s) { return text(s).endLine(); }
    FixedWriter& emptyLines(int n);

    std::ostream& stream() { return *out_; }

private:
    // True when the stream is a TextStream that discards what it is given.
    [[gnu::always_inline]] bool discarded() const {
        return buffer_ != nullptr && buffer_->mode_ == TextBuffer::Mode::Discard;
    }
    FixedWriter& streamText(std::string_view s);
    FixedWriter& streamSpaces(int n);
    FixedWriter& integerNow(long long value, int width, int minDigits);
    FixedWriter& fixedNow(double value, int width, int decimals);
    FixedWriter& exponentNow(double value, int width, int decimals);

    std::ostream* out_;
    TextBuffer* buffer_; // the stream's own buffer when it is a TextStream
};

// The field texts on their own, for tests and for callers that build a line piecewise.
std::string formatInteger(long long value, int width, int minDigits = 0);
std::string formatFixed(double value, int width, int decimals);
std::string formatExponent(double value, int width, int decimals);

} // namespace vorlan::engine
