#pragma once

#include <stdexcept>
#include <string>

namespace vorlan::toolkit {

// A rejected user entry; the window that holds the entry shows the message.
class EAssignError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An arithmetic fault while evaluating an entry (division by zero, logarithm of a
// negative number, overflow). Never turned into a value: the caller shows the message.
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kDivisionByZero = "Division by zero";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kOverflow = "Floating point overflow";

} // namespace vorlan::toolkit
