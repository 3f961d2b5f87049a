/*
 * Tests encodeBmp, writeBmpFile and writePngFile, which turn a QImage and a dots-per-inch value
 * into picture files. The first test decodes the BMP bytes by hand to check every header field,
 * the row padding and the bottom-up order of stored rows. The second reads written files back
 * through QImage, and the third checks that failures report the path. Resolution is stored as
 * pixels per metre, which is dpi / 0.0254 rounded.
 */
#include "GuiTestApplication.h"
#include "PictureFile.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace vorlan::platform;

namespace {

// Walks from the last byte of the field to the first, shifting left each time, so the byte at "at"
// ends lowest; for example, 66 00 00 00 in hex reads as 102.
std::uint32_t readLittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

} // namespace

TEST(PictureFile, BmpHeaderFieldsAndPixelOrder) {
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(10, 20, 30));   // top-left
    image.setPixel(4, 2, qRgb(200, 100, 50)); // bottom-right
    // 72 dpi reaches the header as 2835 pixels per metre.
    const std::vector<std::uint8_t> bytes = encodeBmp(image, 72);

    // Rows of 5 x 3 = 15 bytes padded to 16; 3 rows; 54 bytes of headers.
    ASSERT_EQ(bytes.size(), 54u + 48u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(readLittleEndian(bytes, 2, 4), 102u);   // file size
    EXPECT_EQ(readLittleEndian(bytes, 10, 4), 54u);   // pixel data offset
    EXPECT_EQ(readLittleEndian(bytes, 14, 4), 40u);   // information header size
    EXPECT_EQ(readLittleEndian(bytes, 18, 4), 5u);    // width
    EXPECT_EQ(readLittleEndian(bytes, 22, 4), 3u);    // height, bottom-up
    EXPECT_EQ(readLittleEndian(bytes, 26, 2), 1u);    // planes
    EXPECT_EQ(readLittleEndian(bytes, 28, 2), 24u);   // bits per pixel
    EXPECT_EQ(readLittleEndian(bytes, 30, 4), 0u);    // no compression
    EXPECT_EQ(readLittleEndian(bytes, 34, 4), 48u);   // image size
    EXPECT_EQ(readLittleEndian(bytes, 38, 4), 2835u); // 72 / 0.0254 = 2834.6 pixels per metre
    EXPECT_EQ(readLittleEndian(bytes, 42, 4), 2835u);

    // The first stored row is the bottom one: its last pixel blue, green, red = 50, 100, 200.
    EXPECT_EQ(bytes[54 + 12], 50);
    EXPECT_EQ(bytes[54 + 13], 100);
    EXPECT_EQ(bytes[54 + 14], 200);
    EXPECT_EQ(bytes[54 + 15], 0); // padding
    // The last stored row is the top one: its first pixel 30, 20, 10.
    EXPECT_EQ(bytes[54 + 32], 30);
    EXPECT_EQ(bytes[54 + 33], 20);
    EXPECT_EQ(bytes[54 + 34], 10);
}

TEST(PictureFile, WrittenFilesReadBack) {
    ensureGuiApplication();
    const vorlan::test_support::TemporaryFolder scratch("vorlan-picture-file-test-");
    const auto& folder = scratch.path();
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(qRgb(0, 128, 0));
    std::string error;
    const std::string bmp = (folder / "green.bmp").string();
    const std::string png = (folder / "green.png").string();
    ASSERT_TRUE(writeBmpFile(image, 96, bmp, error)) << error;
    ASSERT_TRUE(writePngFile(image, 96, png, error)) << error;
    for (const std::string& path : {bmp, png}) {
        const QImage back(QString::fromStdString(path));
        ASSERT_FALSE(back.isNull()) << path;
        EXPECT_EQ(back.size(), QSize(40, 20));
        EXPECT_EQ(back.pixel(39, 19), qRgb(0, 128, 0));
        EXPECT_EQ(back.dotsPerMeterX(), 3780); // 96 / 0.0254
    }
}

// Writing into a folder that does not exist fails and puts the path into error; for the PNG, the
// check is only that the file name appears.
TEST(PictureFile, UnwritablePathIsReportedWithItsName) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    std::string error;
    const std::string path = "/nonexistent-folder-for-vorlan/graph.bmp";
    EXPECT_FALSE(writeBmpFile(image, 72, path, error));
    EXPECT_NE(error.find(path), std::string::npos);
    error.clear();
    EXPECT_FALSE(writePngFile(image, 72, "/nonexistent-folder-for-vorlan/graph.png", error));
    EXPECT_NE(error.find("graph.png"), std::string::npos);
    // A null image is refused as well; its message is not checked.
    EXPECT_FALSE(writeBmpFile(QImage(), 72, "/tmp/x.bmp", error));
}
