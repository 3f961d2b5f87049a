#pragma once
// Data values to device pixels inside the plot rectangle and back. With XOnTop the vertical
// values grow downwards (depth plots).
#include "Canvas.h"
#include "DataRanges.h"

namespace vorlan::toolkit {

class PlotMapping {
public:
    PlotMapping(const platform::Rect& plot, const DataRanges& ranges, bool xOnTop)
        : plot_(plot), ranges_(ranges), xOnTop_(xOnTop) {}

    int pixelX(Extended x) const;
    int pixelY(Extended y) const;
    platform::Point toPixel(const TFloatPoint& point) const {
        return {pixelX(point.X), pixelY(point.Y)};
    }
    // (0, 0) for a pixel left or right of the plot.
    TFloatPoint toData(int x, int y) const;

private:
    platform::Rect plot_;
    DataRanges ranges_;
    bool xOnTop_;
};

} // namespace vorlan::toolkit
