/*
 * Encodes and decodes tagged values in a byte buffer: each value is a ValueTag byte followed by
 * its payload. Integers and long-string lengths are little-endian, and floats use the Extended80
 * encoding. A list is a List tag, then its values, then a Null tag. The reader walks the same
 * bytes with a cursor. Every read goes through take, which is the single bounds check, so running
 * past the end raises the read error. A tag of the wrong kind raises the invalid-value error.
 */
#include "ColStream.h"

#include "Extended80.h"
#include "TableErrors.h"

namespace vorlan::toolkit {
namespace {

[[noreturn]] void raiseInvalidValue() {
    throw EStreamError("Invalid property value");
}
[[noreturn]] void raiseReadError() {
    throw EStreamError("Stream read error");
}

} // namespace

// Writes the lowest byte first: 0x1234 with byteCount 2 emits 0x34 then 0x12. Bytes above
// byteCount are dropped.
void ColStreamWriter::putLittleEndian(std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i)
        put(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ColStreamWriter::WriteListBegin() {
    put(static_cast<std::uint8_t>(ValueTag::List));
}

void ColStreamWriter::WriteListEnd() {
    put(static_cast<std::uint8_t>(ValueTag::Null));
}

void ColStreamWriter::WriteInteger(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // 200 does not fit Int8, so it is written as Int16: tag 0x03, then C8 00. -1 fits Int8 and is
    // written as FF, because the unsigned cast keeps the two's-complement bits.
    if (value >= -128 && value <= 127) {
        put(static_cast<std::uint8_t>(ValueTag::Int8));
        putLittleEndian(bits, 1);
    } else if (value >= -32768 && value <= 32767) {
        put(static_cast<std::uint8_t>(ValueTag::Int16));
        putLittleEndian(bits, 2);
    } else {
        put(static_cast<std::uint8_t>(ValueTag::Int32));
        putLittleEndian(bits, 4);
    }
}

void ColStreamWriter::WriteBoolean(bool value) {
    put(static_cast<std::uint8_t>(value ? ValueTag::True : ValueTag::False));
}

void ColStreamWriter::WriteString(const std::string& value) {
    // A string of up to 255 bytes gets one length byte; a longer one gets a 4-byte length. The
    // length counts bytes, not characters.
    if (value.size() <= 255) {
        put(static_cast<std::uint8_t>(ValueTag::String));
        put(static_cast<std::uint8_t>(value.size()));
    } else {
        put(static_cast<std::uint8_t>(ValueTag::LongString));
        putLittleEndian(static_cast<std::uint32_t>(value.size()), 4);
    }
    bytes_.insert(bytes_.end(), value.begin(), value.end());
}

void ColStreamWriter::WriteFloat(double value) {
    put(static_cast<std::uint8_t>(ValueTag::Extended));
    const Extended80Bytes encoded = EncodeExtended80(value);
    bytes_.insert(bytes_.end(), encoded.begin(), encoded.end());
}

std::uint8_t ColStreamReader::take() {
    if (position_ >= bytes_.size()) raiseReadError();
    return bytes_[position_++];
}

std::uint32_t ColStreamReader::takeLittleEndian(int byteCount) {
    // Reassembles the bytes in written order. Each take checks bounds, so a truncated integer
    // raises the read error.
    std::uint32_t value = 0;
    for (int i = 0; i < byteCount; ++i)
        value |= static_cast<std::uint32_t>(take()) << (8 * i);
    return value;
}

ValueTag ColStreamReader::readTag() {
    return static_cast<ValueTag>(take());
}

void ColStreamReader::ReadListBegin() {
    if (readTag() != ValueTag::List) raiseInvalidValue();
}

void ColStreamReader::ReadListEnd() {
    if (readTag() != ValueTag::Null) raiseInvalidValue();
}

// Only peeks at the next tag and does not consume it, so the caller must still call ReadListEnd to
// step past the Null tag.
bool ColStreamReader::EndOfList() const {
    if (position_ >= bytes_.size()) raiseReadError();
    return static_cast<ValueTag>(bytes_[position_]) == ValueTag::Null;
}

std::int32_t ColStreamReader::ReadInteger() {
    switch (readTag()) {
    case ValueTag::Int8:
        // Casting through int8_t sign-extends, so the byte 0xFF reads back as -1, mirroring
        // WriteInteger.
        return static_cast<std::int8_t>(take());
    case ValueTag::Int16:
        return static_cast<std::int16_t>(takeLittleEndian(2));
    case ValueTag::Int32:
        return static_cast<std::int32_t>(takeLittleEndian(4));
    default:
        raiseInvalidValue();
    }
}

bool ColStreamReader::ReadBoolean() {
    switch (readTag()) {
    case ValueTag::False:
        return false;
    case ValueTag::True:
        return true;
    default:
        raiseInvalidValue();
    }
}

std::string ColStreamReader::ReadString() {
    std::size_t length = 0;
    switch (readTag()) {
    case ValueTag::String:
        length = take();
        break;
    case ValueTag::LongString:
        length = takeLittleEndian(4);
        break;
    default:
        raiseInvalidValue();
    }
    // A damaged length must not make us allocate more than the data holds.
    if (length > bytes_.size() - position_) raiseReadError();
    // take only advances while position_ is below bytes_.size(), so position_ never passes the
    // size and the length check above cannot wrap.
    std::string value(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
                      bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + length));
    position_ += length;
    return value;
}

double ColStreamReader::ReadFloat() {
    if (readTag() != ValueTag::Extended) raiseInvalidValue();
    Extended80Bytes bytes{};
    // Fills the buffer one byte at a time, so a short stream raises the read error instead of
    // decoding partial bytes.
    for (auto& byte : bytes)
        byte = take();
    return DecodeExtended80(bytes);
}

} // namespace vorlan::toolkit
