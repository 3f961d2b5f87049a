#pragma once
// Pictures written to disk: Windows BMP (24 bits per pixel, bottom-up rows, the resolution in
// the header) and PNG.
#include <QImage>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan::platform {

// The whole BMP file in memory: file header, 40-byte information header and pixel rows.
std::vector<std::uint8_t> encodeBmp(const QImage& image, int pixelsPerInch);

// The files are written whole or not at all (an old picture stays as it was on failure).
// False with a message naming the file and the reason when it cannot be written.
bool writePictureBytes(std::string_view bytes, const std::string& path, std::string& error);
bool writeBmpFile(const QImage& image, int pixelsPerInch, const std::string& path,
                  std::string& error);
bool writePngFile(const QImage& image, int pixelsPerInch, const std::string& path,
                  std::string& error);

} // namespace vorlan::platform
