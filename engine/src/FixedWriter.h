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
// call per field. A TextStream may also discard what it is given (a console nobody reads),
// or defer its numbers (TZDATA.DAT, rewritten by every load-settlement pass, formats only
// the pass that is kept).
#pragma once

#include <cstdint>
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
        Discard, // nothing is kept
        Defer,   // numbers are recorded and formatted when the text is asked for
    };
    explicit TextBuffer(Mode mode = Mode::Keep) : mode_(mode) {}

    Mode mode() const { return mode_; }
    void clear();
    // The whole text, deferred numbers written out.
    std::string text() const;
    // The whole text, moved out of the buffer, which is left empty.
    std::string takeText();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    friend class FixedWriter;
    enum class Field : std::uint8_t { Text, Spaces, Integer, Fixed, Exponent };
    // One deferred piece of the text: a run of the text kept in text_, a run of blanks, or
    // a number to format with the blanks before it and perhaps the line end after it.
    struct Deferred {
        union {
            double real;
            long long integer;
            struct {
                std::uint32_t at;     // a text run: where it starts in text_
                std::uint32_t length; // a text run: its length; a run of blanks: its count
            } run;
        };
        std::int16_t width;
        std::int16_t digits;  // decimals, or the minimum digits of an integer
        std::uint16_t blanks; // a number: the blanks before it
        Field field;
        bool lineEnd; // a number: the line ends after it
    };
    static constexpr int kMostBlanks = 0xffff;

    void deferText(std::string_view s) {
        if (s.empty()) return;
        if (!deferred_.empty()) {
            Deferred& last = deferred_.back();
            if (s == "\r\n" && last.field > Field::Spaces && !last.lineEnd) {
                last.lineEnd = true;
                return;
            }
            // a run that continues the last one joins it
            if (last.field == Field::Text && last.run.at + last.run.length == text_.size()) {
                last.run.length += static_cast<std::uint32_t>(s.size());
                text_ += s;
                return;
            }
        }
        Deferred piece{};
        piece.run = {static_cast<std::uint32_t>(text_.size()),
                     static_cast<std::uint32_t>(s.size())};
        piece.field = Field::Text;
        deferred_.push_back(piece);
        text_ += s;
    }
    void deferSpaces(int n) {
        if (!deferred_.empty() && deferred_.back().field == Field::Spaces &&
            deferred_.back().run.length + static_cast<std::uint32_t>(n) <= kMostBlanks) {
            deferred_.back().run.length += static_cast<std::uint32_t>(n);
            return;
        }
        Deferred piece{};
        piece.run = {0, static_cast<std::uint32_t>(n)};
        piece.field = Field::Spaces;
        deferred_.push_back(piece);
    }
    void deferNumber(Field field, double real, long long integer, int width, int digits) {
        Deferred piece{};
        if (field == Field::Integer)
            piece.integer = integer;
        else
            piece.real = real;
        piece.width = static_cast<std::int16_t>(width);
        piece.digits = static_cast<std::int16_t>(digits);
        piece.field = field;
        // the blanks just before the number travel with it
        if (!deferred_.empty() && deferred_.back().field == Field::Spaces &&
            deferred_.back().run.length <= kMostBlanks) {
            piece.blanks = static_cast<std::uint16_t>(deferred_.back().run.length);
            deferred_.back() = piece;
            return;
        }
        deferred_.push_back(piece);
    }

    Mode mode_;
    std::string text_; // the text; when deferring, only the runs of text
    std::vector<Deferred> deferred_;
};

// An output stream kept in memory as one buffer.
class TextStream : public std::ostream {
public:
    explicit TextStream(TextBuffer::Mode mode = TextBuffer::Mode::Keep)
        : std::ostream(nullptr), buffer_(mode) {
        rdbuf(&buffer_);
    }
    TextBuffer& buffer() { return buffer_; }
    std::string text() const { return buffer_.text(); }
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
        if (buffer_->mode_ == TextBuffer::Mode::Keep)
            buffer_->text_ += s;
        else if (buffer_->mode_ == TextBuffer::Mode::Defer)
            buffer_->deferText(s);
        return *this;
    }
    [[gnu::always_inline]] FixedWriter& spaces(int n) {
        if (buffer_ == nullptr) return streamSpaces(n);
        if (n <= 0) return *this;
        if (buffer_->mode_ == TextBuffer::Mode::Keep)
            buffer_->text_.append(static_cast<std::size_t>(n), ' ');
        else if (buffer_->mode_ == TextBuffer::Mode::Defer)
            buffer_->deferSpaces(n);
        return *this;
    }
    [[gnu::always_inline]] FixedWriter& endLine() { return text("\r\n"); }
    [[gnu::always_inline]] FixedWriter& integer(long long value, int width, int minDigits = 0) {
        return setAside(TextBuffer::Field::Integer, 0.0, value, width, minDigits)
                   ? *this
                   : integerNow(value, width, minDigits);
    }
    [[gnu::always_inline]] FixedWriter& fixed(double value, int width, int decimals) {
        return setAside(TextBuffer::Field::Fixed, value, 0, width, decimals)
                   ? *this
                   : fixedNow(value, width, decimals);
    }
    [[gnu::always_inline]] FixedWriter& exponent(double value, int width, int decimals) {
        return setAside(TextBuffer::Field::Exponent, value, 0, width, decimals)
                   ? *this
                   : exponentNow(value, width, decimals);
    }
    FixedWriter& alpha(std::string_view s, int width);

    // Conveniences: a whole line, and n empty lines.
    FixedWriter& line(std::string_view s) { return text(s).endLine(); }
    FixedWriter& emptyLines(int n);

    std::ostream& stream() { return *out_; }

private:
    // True when a number goes to a deferring TextStream (recorded for later) or to a
    // discarding one (dropped); false when it is to be formatted now.
    [[gnu::always_inline]] bool setAside(TextBuffer::Field field, double real, long long integer,
                                         int width, int digits) {
        if (buffer_ == nullptr || buffer_->mode_ == TextBuffer::Mode::Keep) return false;
        if (buffer_->mode_ == TextBuffer::Mode::Defer)
            buffer_->deferNumber(field, real, integer, width, digits);
        return true;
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
