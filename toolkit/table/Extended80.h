#pragma once

#include <array>
#include <cstdint>

namespace vorlan::toolkit {

// The x87 80-bit extended format of stored component data: 64-bit mantissa with an
// explicit integer bit, 15-bit exponent biased by 16383, sign bit; little-endian.
// Encoded and decoded bit by bit so the bytes are the same on every host.
using Extended80Bytes = std::array<std::uint8_t, 10>;

Extended80Bytes EncodeExtended80(double value);

// Raises EStreamError for an infinity, a NaN or a magnitude beyond the double range.
double DecodeExtended80(const Extended80Bytes& bytes);

} // namespace vorlan::toolkit
