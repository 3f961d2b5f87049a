#include "PlotMapping.h"

#include <algorithm>
#include <cmath>

namespace vorlan::toolkit {
namespace {

// A value far outside the ranges (a zoomed view, a wild point) still maps to a pixel that an
// int holds; the clip rectangle hides it.
constexpr Extended kPixelLimit = 1e7L;

int roundedPixelOffset(Extended value, const AxisRange& range, int pixelSpan) {
    const Extended span = range.span();
    if (!(span != 0) || !std::isfinite(value)) return 0;
    const Extended offset = std::round((value - range.min) / span * pixelSpan);
    if (!std::isfinite(offset)) return 0;
    return static_cast<int>(std::clamp(offset, -kPixelLimit, kPixelLimit));
}

} // namespace

int PlotMapping::pixelX(Extended x) const {
    return plot_.left + roundedPixelOffset(x, ranges_.x, plot_.right - plot_.left);
}

int PlotMapping::pixelY(Extended y) const {
    const int offset = roundedPixelOffset(y, ranges_.y, plot_.bottom - plot_.top);
    return xOnTop_ ? plot_.top + offset : plot_.bottom - offset;
}

TFloatPoint PlotMapping::toData(int x, int y) const {
    const int width = plot_.right - plot_.left;
    const int height = plot_.bottom - plot_.top;
    if (x < plot_.left || x > plot_.right || width == 0 || height == 0) return {};
    const Extended fractionX = static_cast<Extended>(x - plot_.left) / width;
    const Extended fractionY = xOnTop_ ? static_cast<Extended>(y - plot_.top) / height
                                       : static_cast<Extended>(plot_.bottom - y) / height;
    return {ranges_.x.min + fractionX * ranges_.x.span(),
            ranges_.y.min + fractionY * ranges_.y.span()};
}

} // namespace vorlan::toolkit
