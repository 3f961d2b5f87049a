#pragma once
// The fourteen black-on-white textures of the soil-layer strip, drawn here so they tile without
// seams. Odd numbers are the screen and picture textures; each even number is the larger
// companion of the texture before it, with the same motif drawn coarser for printed pages:
//   1/2  regular small dots (sand)          3/4  staggered short horizontal dashes (shale)
//   5/6  brick bond (rock)                  7/8  brick bond crossed by diagonal strokes
//   9/10 small dots with scattered pebbles  11/12 scattered pebbles (gravel)
//   13/14 thin diagonal lines (clay)
#include <QImage>
#include <QSize>

namespace vorlan::platform {

inline constexpr int kLayerTextureCount = 14;

// 80 x 80 (1, 9, 11, 13), 96 x 96 (2, 14), 30 x 42 (3, 5, 7), 96 x 69 (4, 6, 8),
// 96 x 192 (10, 12); an empty size for any other number.
QSize layerTextureSize(int number);

// The texture, made once; a null image for a number outside 1..14.
const QImage& layerTexture(int number);

} // namespace vorlan::platform
