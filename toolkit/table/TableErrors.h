#pragma once

#include <stdexcept>
#include <string>

namespace vorlan::toolkit {

// A failed table operation with a fixed English message ("Error reading column count").
class ETableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A cell operation of a kind the column does not hold ("Data of wrong type").
class EInvalidCast : public ETableError {
public:
    using ETableError::ETableError;
};

// An index outside a list ("Index out of bounds").
class EListError : public ETableError {
public:
    using ETableError::ETableError;
};

// Damaged or truncated "Col" data.
class EStreamError : public ETableError {
public:
    using ETableError::ETableError;
};

} // namespace vorlan::toolkit
