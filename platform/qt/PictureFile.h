#pragma once
// Pictures written to disk: Windows BMP (24 bits per pixel, bottom-up rows, the resolution in
// the header) and PNG.
#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace vorlan::platform {

// The whole BMP file in memory: file header, 40-byte information header and pixel rows.
std::vector<std::uint8_t> encodeBmp(const QImage& image, int pixelsPerInch);

// False with a message naming the file when it cannot be written.
bool writeBmpFile(const QImage& image, int pixelsPerInch, const std::string& path,
                  std::string& error);
bool writePngFile(const QImage& image, int pixelsPerInch, const std::string& path,
                  std::string& error);

} // namespace vorlan::platform
