#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorlan::toolkit {

// The binary value encoding of stored component data, as used by the "Col" property of a
// grid table: one tag byte, then the payload.
enum class ValueTag : std::uint8_t {
    Null = 0x00, // end of list
    List = 0x01,
    Int8 = 0x02,
    Int16 = 0x03,
    Int32 = 0x04,
    Extended = 0x05,
    String = 0x06,
    False = 0x08,
    True = 0x09,
    LongString = 0x0C,
};

class ColStreamWriter {
public:
    void WriteListBegin();
    void WriteListEnd();
    // In the smallest of the three integer forms that holds the value.
    void WriteInteger(std::int32_t value);
    void WriteBoolean(bool value);
    void WriteString(const std::string& value);
    void WriteFloat(double value);

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    void put(std::uint8_t byte) { bytes_.push_back(byte); }
    void putLittleEndian(std::uint32_t value, int byteCount);
    std::vector<std::uint8_t> bytes_;
};

// Reads values back; a wrong tag raises EStreamError "Invalid property value", data that
// ends early raises EStreamError "Stream read error".
class ColStreamReader {
public:
    explicit ColStreamReader(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    void ReadListBegin();
    void ReadListEnd();
    bool EndOfList() const; // the next value is the end-of-list mark
    std::int32_t ReadInteger();
    bool ReadBoolean();
    std::string ReadString();
    double ReadFloat();

    bool AtEnd() const { return position_ >= bytes_.size(); }

private:
    ValueTag readTag();
    std::uint8_t take();
    std::uint32_t takeLittleEndian(int byteCount);
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace vorlan::toolkit
