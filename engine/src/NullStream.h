// An output stream that goes nowhere and an input stream that is always at its end: the
// console of a host that has none.
#pragma once

#include <istream>
#include <ostream>
#include <streambuf>

namespace vorlan::engine {

class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

class NullOutputStream : public std::ostream {
public:
    NullOutputStream() : std::ostream(&buffer_) {}

private:
    NullBuffer buffer_;
};

class EmptyInputStream : public std::istream {
public:
    EmptyInputStream() : std::istream(&buffer_) {}

private:
    NullBuffer buffer_; // underflow of a plain streambuf reports the end
};

} // namespace vorlan::engine
