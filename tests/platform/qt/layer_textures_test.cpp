/*
 * Checks the built-in fill textures numbered 1 to kLayerTextureCount. layerTextureSize and the
 * image from layerTexture must agree for each number, numbers outside the range give a null image,
 * and every texture is pure black on white, lightly inked and a different image from the others. A
 * GUI application is made first because the images need one.
 */
#include "GuiTestApplication.h"
#include "LayerTextures.h"

#include <gtest/gtest.h>

#include <set>

using namespace vorlan::platform;

TEST(LayerTextures, SizesOfTheFourteenTextures) {
    const struct {
        int number;
        QSize size;
    } cases[] = {
        {1, {80, 80}},  {9, {80, 80}}, {11, {80, 80}},  {13, {80, 80}},  {2, {96, 96}},
        {14, {96, 96}}, {3, {30, 42}}, {5, {30, 42}},   {7, {30, 42}},   {4, {96, 69}},
        {6, {96, 69}},  {8, {96, 69}}, {10, {96, 192}}, {12, {96, 192}},
    };
    ensureGuiApplication();
    for (const auto& c : cases) {
        EXPECT_EQ(layerTextureSize(c.number), c.size) << c.number;
        EXPECT_EQ(layerTexture(c.number).size(), c.size) << c.number;
    }
    // 0 and 15 lie just outside 1 to 14, so both ends of the range are checked.
    EXPECT_TRUE(layerTexture(0).isNull());
    EXPECT_TRUE(layerTexture(15).isNull());
}

TEST(LayerTextures, BlackOnWhiteWithADistinctMotifEach) {
    ensureGuiApplication();
    std::set<qint64> seen;
    for (int number = 1; number <= kLayerTextureCount; ++number) {
        const QImage& texture = layerTexture(number);
        int black = 0;
        for (int y = 0; y < texture.height(); ++y)
            for (int x = 0; x < texture.width(); ++x) {
                const QRgb pixel = texture.pixel(x, y);
                ASSERT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255)) << number;
                if (pixel == qRgb(0, 0, 0)) ++black;
            }
        // This is the share of black pixels; for example, 900 black pixels in a 96 x 96 texture
        // give 0.098, inside the 0.02 to 0.35 band.
        const double share = static_cast<double>(black) / (texture.width() * texture.height());
        // Light enough for the layer name to stay readable, dark enough to be seen.
        EXPECT_GT(share, 0.02) << number;
        EXPECT_LT(share, 0.35) << number;
        EXPECT_TRUE(seen.insert(texture.cacheKey()).second);
    }
    EXPECT_NE(layerTexture(5), layerTexture(7)); // brick bond with and without strokes
}
