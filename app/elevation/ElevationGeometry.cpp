#include "ElevationGeometry.h"

#include "DataUnit.h"
#include "DecimalSeparator.h"
#include "GridTable.h"
#include "SoilTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vorlan::app {

using toolkit::SoilTables;

std::vector<ElevationLayer> elevationLayers(const toolkit::TGridTable& layers) {
    std::vector<ElevationLayer> result;
    double top = 0.0;
    for (int row = 0; row < layers.RowCount(); ++row) {
        ElevationLayer layer;
        layer.soilType = layers.Cells(SoilTables::kSoilTypeColumn, row).AsInteger();
        layer.top = top;
        layer.bottom = layers.Cells(SoilTables::kBottomDepthColumn, row).AsFloat();
        top = layer.bottom;
        result.push_back(layer);
    }
    return result;
}

void ElevationGeometry::Rebuild(const model::TProgramData& document,
                                const toolkit::TGridTable& layers) {
    shapes_.clear();
    noProfile_ = true;
    const double D = document.MinDiameter;
    groundOffset_ = 2.0 * D;
    const double G = groundOffset_;
    const std::vector<ElevationLayer> profile = elevationLayers(layers);
    // Until the last layer has a depth there is no profile to draw: the shaft alone (down to
    // a length of 0, or without its layers) would fill the view as one black block.
    if (!profile.empty() && profile.back().bottom > 0.0 && std::isfinite(profile.back().bottom)) {
        noProfile_ = false;
        const double lastBottom = profile.back().bottom;
        // In the design-load mode the shaft is drawn down to the last layer; the document
        // keeps its length of 0.
        const double L = document.ShaftLength < 0.0001 ? lastBottom : document.ShaftLength;
        shapes_.push_back({{-D / 2, 0.0}, {D / 2, 0.0}, {-D / 2, L + G}, {D / 2, L + G}});
        // The analysis treats any other ratio or angle as a straight shaft, and the drawing
        // of a bell at 90 degrees or more would cross itself.
        const double ratio = document.BaseRatio;
        const double angle = document.BellAngle;
        if (ratio > 1.0 && angle > 0.0 && angle < 90.0) {
            const double Bb = D * ratio;
            const double overhang = (ratio - 1.0) * D / 2.0;
            const double a = angle * 3.1416 / 180.0;
            const double h = overhang * std::cos(a) / std::sin(a);
            shapes_.push_back(
                {{-D / 2, L + G - h}, {D / 2, L + G - h}, {-Bb / 2, L + G}, {Bb / 2, L + G}});
        }
        extents_ = {0.0, 0.0, 0.0, 0.0};
        for (const ElevationShape& shape : shapes_) {
            extents_.xMin = std::min({extents_.xMin, shape.topLeft.x, shape.bottomLeft.x});
            extents_.xMax = std::max({extents_.xMax, shape.topRight.x, shape.bottomRight.x});
            extents_.yMin = std::min({extents_.yMin, shape.topLeft.y, shape.topRight.y});
            extents_.yMax = std::max({extents_.yMax, shape.bottomLeft.y, shape.bottomRight.y});
        }
        extents_.yMax = std::max(extents_.yMax, lastBottom + G);
    }
}

void ElevationGeometry::Fit(int clientWidth, int clientHeight) {
    view_ = extents_;
    const double width = extents_.xMax - extents_.xMin;
    const double height = extents_.yMax - extents_.yMin;
    const double r = (static_cast<double>(clientWidth) / clientHeight) / (width / height);
    invalid_ =
        !(!noProfile_ && clientWidth > 0 && clientHeight > 0 && width > 0.0 && height > 0.0 &&
          std::isfinite(width) && std::isfinite(height) && std::isfinite(r) && r > 0.0);
    if (invalid_) return;
    if (r >= 1.0) {
        view_.xMin *= r;
        view_.xMax *= r;
    } else {
        view_.yMin /= r;
        view_.yMax /= r;
    }
    // A picture wider than the doubles can hold is as degenerate as one without size.
    for (double edge : {view_.xMin, view_.xMax, view_.yMin, view_.yMax})
        if (!std::isfinite(edge)) invalid_ = true;
    if (!(view_.xMax > view_.xMin) || !(view_.yMax > view_.yMin)) invalid_ = true;
}

namespace {

int roundToInt(double value) {
    const double limit = 1e9; // far outside any device, and inside int
    return static_cast<int>(std::lround(std::clamp(value, -limit, limit)));
}

} // namespace

int ElevationGeometry::ScreenX(double x, int clientWidth) const {
    return roundToInt(clientWidth * (x - view_.xMin) / (view_.xMax - view_.xMin));
}

int ElevationGeometry::ScreenY(double y, int clientHeight) const {
    return roundToInt(clientHeight * (y - view_.yMin) / (view_.yMax - view_.yMin));
}

double ElevationGeometry::WorldY(int screenY, int clientHeight) const {
    return view_.yMin + (view_.yMax - view_.yMin) * screenY / clientHeight;
}

std::string ElevationGeometry::DepthCaption(int screenY, int clientHeight) const {
    if (invalid_ || clientHeight <= 0) return {};
    double depth = WorldY(screenY, clientHeight) - groundOffset_;
    if (std::fabs(depth) < 0.05) depth = 0.0; // no "-0.0" on the ground line
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.1f", depth);
    std::string text = digits;
    std::replace(text.begin(), text.end(), '.', platform::DecimalSeparator());
    return "  Depth: " + text;
}

} // namespace vorlan::app
