#include "Extended80.h"

#include "TableErrors.h"

#include <cmath>

namespace vorlan::toolkit {

Extended80Bytes EncodeExtended80(double value) {
    Extended80Bytes bytes{};
    if (!std::isfinite(value)) throw EStreamError("Invalid floating point value");
    const bool negative = std::signbit(value);
    std::uint64_t mantissa = 0;
    int biasedExponent = 0;
    if (value != 0.0) {
        int exponent = 0;
        // |value| = fraction * 2^exponent with fraction in [0.5, 1): exact for doubles,
        // subnormals included, and the extended range holds every double normalised.
        const double fraction = std::frexp(std::fabs(value), &exponent);
        mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        biasedExponent = exponent - 1 + 16383;
    }
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
    const unsigned signAndExponent =
        (negative ? 0x8000u : 0u) | static_cast<unsigned>(biasedExponent);
    bytes[8] = static_cast<std::uint8_t>(signAndExponent & 0xFF);
    bytes[9] = static_cast<std::uint8_t>(signAndExponent >> 8);
    return bytes;
}

double DecodeExtended80(const Extended80Bytes& bytes) {
    std::uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = (mantissa << 8) | bytes[i];
    const unsigned signAndExponent = bytes[8] | (static_cast<unsigned>(bytes[9]) << 8);
    const bool negative = (signAndExponent & 0x8000u) != 0;
    const int biasedExponent = static_cast<int>(signAndExponent & 0x7FFFu);
    if (biasedExponent == 0x7FFF) throw EStreamError("Invalid floating point value");
    // value = mantissa * 2^(exponent - 16383 - 63); denormals have the exponent of 1.
    const int scale = (biasedExponent == 0 ? 1 : biasedExponent) - 16383 - 63;
    // Split the mantissa so each half converts to double exactly; the sum rounds once.
    const double high = static_cast<double>(mantissa >> 32) * 4294967296.0;
    const double low = static_cast<double>(mantissa & 0xFFFFFFFFull);
    const double magnitude = std::ldexp(high + low, scale);
    if (std::isinf(magnitude)) throw EStreamError("Invalid floating point value");
    return negative ? -magnitude : magnitude;
}

} // namespace vorlan::toolkit
