// The engine's free-format record reader for the input data file.
//
// A record starts at the beginning of a new line and takes its values in order, separated
// by blanks, tabs or commas (a run of separators counts as one), continuing on the
// following lines when a line runs out; whatever is left on the last line it used is
// skipped when the next record begins. Integer items need a plain integer ("3.0" and
// "3E0" are refused); real items accept the usual forms (12, -1.5, .5, 5., 1E-6, 1.2D3).
// Lines may end with CR LF or LF, and the last line needs no end.
//
// Every fault throws an InputError naming the file, the line and the item.
#pragma once

#include <istream>
#include <string>
#include <string_view>

namespace vorlan::engine {

class RecordReader {
public:
    RecordReader(std::istream& in, std::string fileName);

    // A whole line as one record: its first `width` characters, padded with blanks.
    std::string readText(std::string_view item, size_t width);

    // The next value starts a new record on a new line.
    void beginRecord() { needNewLine_ = true; }

    int readInteger(std::string_view item);
    float readReal(std::string_view item);
    // A real item at double precision, refused exactly as readReal refuses it.
    double readDouble(std::string_view item);

    // True when the line of the value read last holds another value (an optional item at the
    // end of a record's line); never moves to another line.
    bool valueFollowsOnLine() const;

    // Line number (from 1) of the line read last; 0 before the first.
    int lineNumber() const { return lineNumber_; }
    const std::string& fileName() const { return fileName_; }

private:
    // The next value of the current record, or throws at the end of the file.
    std::string_view nextToken(std::string_view item);
    bool fetchLine();
    [[noreturn]] void fail(std::string_view item, std::string problem) const;

    std::istream& in_;
    std::string fileName_;
    std::string line_;
    size_t position_ = 0;
    int lineNumber_ = 0;
    bool needNewLine_ = true;
};

} // namespace vorlan::engine
