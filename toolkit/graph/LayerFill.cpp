#include "LayerFill.h"

#include <cmath>

namespace vorlan::toolkit {
namespace {

platform::Brush hatch(platform::HatchStyle style) {
    return {platform::BrushStyle::Hatched, platform::kBlack, style, 0};
}

platform::Brush texture(int smallTexture, bool large) {
    return {platform::BrushStyle::Pattern, platform::kBlack, platform::HatchStyle::Horizontal,
            large ? smallTexture + 1 : smallTexture};
}

} // namespace

platform::Brush layerFillBrush(Extended patternCode, bool largeTextures) {
    using platform::HatchStyle;
    const platform::Brush none{platform::BrushStyle::Clear, platform::kWhite,
                               HatchStyle::Horizontal, 0};
    if (!std::isfinite(patternCode) || patternCode != std::round(patternCode)) return none;
    switch (static_cast<long long>(patternCode)) {
    case 1:
        return texture(13, largeTextures); // thin diagonal lines (clay)
    case 2:
        return hatch(HatchStyle::ForwardDiagonal);
    case 3:
        return hatch(HatchStyle::Cross);
    case 4:
        return hatch(HatchStyle::DiagonalCross);
    case 5:
        return hatch(HatchStyle::Horizontal);
    case 6:
        return hatch(HatchStyle::Vertical);
    case 7:
        return texture(1, largeTextures); // regular small dots (sand)
    case 8:
        return texture(3, largeTextures); // staggered short dashes (shale)
    case 9:
        return texture(5, largeTextures); // brick bond (rock)
    case 10:
        return texture(7, largeTextures); // brick bond crossed by strokes (weak rock)
    case 11:
        return texture(9, largeTextures); // dots with pebbles (gravelly sand)
    case 12:
        return texture(11, largeTextures); // pebbles (gravel)
    default:
        return none;
    }
}

} // namespace vorlan::toolkit
