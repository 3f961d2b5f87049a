/*
 * Encodes pictures in memory and gives the bytes to WriteFileWhole, so BMP and PNG share one write
 * path and one error text. encodeBmp builds the BMP byte by byte from an RGB888 conversion.
 * writePngFile stamps the resolution on the image and lets Qt's PNG writer encode it into a
 * QByteArray. Both writers refuse a null image before encoding anything.
 */
#include "PictureFile.h"

#include "SafeFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

#include <cmath>
#include <string_view>

namespace vorlan::platform {
namespace {

constexpr double kMetresPerInch = 0.0254;

// Appends the lowest `size` bytes of the value, least significant first, as BMP headers require; 2
// or 4 is used here.
void putLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

int pixelsPerMetre(int pixelsPerInch) {
    // Negative resolutions count as 0. 96 ppi gives 96 / 0.0254 = 3779.5, which rounds to 3780.
    return static_cast<int>(std::lround(std::max(pixelsPerInch, 0) / kMetresPerInch));
}

} // namespace

bool writePictureBytes(std::string_view bytes, const std::string& path, std::string& error) {
    std::string reason;
    if (WriteFileWhole(path, bytes, reason)) return true;
    error = "Cannot write the picture file " + path + ": " + reason + ".";
    return false;
}

std::vector<std::uint8_t> encodeBmp(const QImage& image, int pixelsPerInch) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const auto width = static_cast<std::uint32_t>(rgb.width());
    const auto height = static_cast<std::uint32_t>(rgb.height());
    // For a width of 5, 15 bytes of pixels round up to 16.
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4; // rows padded to whole 32-bit words
    const std::uint32_t pixelBytes = rowBytes * height;
    // The 14-byte file header and the 40-byte information header; pixel rows follow at once.
    constexpr std::uint32_t headerBytes = 14 + 40;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(headerBytes + pixelBytes);
    bytes.push_back('B');
    bytes.push_back('M');
    // The total file size, then the offset of the pixel data two fields on.
    putLittleEndian(bytes, headerBytes + pixelBytes, 4);
    putLittleEndian(bytes, 0, 4); // reserved
    putLittleEndian(bytes, headerBytes, 4);
    putLittleEndian(bytes, 40, 4);
    putLittleEndian(bytes, width, 4);
    putLittleEndian(bytes, height, 4); // positive: the last row comes first
    putLittleEndian(bytes, 1, 2);      // planes
    putLittleEndian(bytes, 24, 2);     // bits per pixel
    putLittleEndian(bytes, 0, 4);      // no compression
    putLittleEndian(bytes, pixelBytes, 4);
    putLittleEndian(bytes, static_cast<std::uint32_t>(pixelsPerMetre(pixelsPerInch)), 4);
    putLittleEndian(bytes, static_cast<std::uint32_t>(pixelsPerMetre(pixelsPerInch)), 4);
    putLittleEndian(bytes, 0, 4); // colours used
    putLittleEndian(bytes, 0, 4); // important colours

    // Rows go out from the bottom up to match the positive height.
    for (int row = rgb.height() - 1; row >= 0; --row) {
        const uchar* line = rgb.constScanLine(row);
        for (std::uint32_t x = 0; x < width; ++x) {
            // RGB888 keeps red, green, blue in that order, so each pixel's bytes are reversed.
            bytes.push_back(line[3 * x + 2]); // blue, green, red
            bytes.push_back(line[3 * x + 1]);
            bytes.push_back(line[3 * x]);
        }
        // Zero bytes fill each row up to rowBytes.
        for (std::uint32_t pad = width * 3; pad < rowBytes; ++pad)
            bytes.push_back(0);
    }
    return bytes;
}

bool writeBmpFile(const QImage& image, int pixelsPerInch, const std::string& path,
                  std::string& error) {
    if (image.isNull()) {
        error = "There is no picture to write to " + path + ".";
        return false;
    }
    const std::vector<std::uint8_t> bytes = encodeBmp(image, pixelsPerInch);
    return writePictureBytes(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path, error);
}

bool writePngFile(const QImage& image, int pixelsPerInch, const std::string& path,
                  std::string& error) {
    if (image.isNull()) {
        error = "There is no picture to write to " + path + ".";
        return false;
    }
    // The stamp goes on the local image, so the caller's image keeps its own resolution.
    QImage stamped = image;
    stamped.setDotsPerMeterX(pixelsPerMetre(pixelsPerInch));
    stamped.setDotsPerMeterY(pixelsPerMetre(pixelsPerInch));
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // An encoding failure reports the writer's reason and leaves any file on disk untouched.
    if (!writer.write(stamped)) {
        error = "Cannot write the picture file " + path + ": " +
                writer.errorString().toStdString() + ".";
        return false;
    }
    return writePictureBytes(
        std::string_view(encoded.constData(), static_cast<std::size_t>(encoded.size())), path,
        error);
}

} // namespace vorlan::platform
