/*
 * Turns the elevation geometry and the soil layers into canvas drawing calls, once for the window
 * and once for the printed page. Both painters shift each layer depth by the geometry's ground
 * offset, because layer depths run down from the ground while world y runs down from the shaft
 * head. paintElevation maps points through the geometry's fitted view and adds a water table and a
 * depth scale. printElevation scales the profile's own depth onto the middle 80 percent of the
 * page. The label helpers and depthScaleMarks are pure functions that the painters call for each
 * layer or for the scale.
 */
#include "ElevationDrawing.h"

#include "LayerFill.h"
#include "NumberText.h"
#include "SoilLayerOverlay.h"

#include <vorlan/SoilType.h>

#include <algorithm>
#include <cmath>

namespace vorlan::app {
namespace {

using platform::Brush;
using platform::BrushStyle;
using platform::Canvas;
using platform::Pen;

std::string depthText(double value) {
    return toolkit::FormatGeneral(value, 15);
}

std::string depthRange(const ElevationLayer& layer) {
    return "depth= " + depthText(layer.top) + " - " + depthText(layer.bottom);
}

// The soil hatching of a layer band; nothing for an unknown type.
Brush layerBrush(int soilType, bool large) {
    const auto label = soilLayerLabel(soilType);
    // A clear brush is the "draw nothing" signal that fillBand checks for.
    if (!label) return {BrushStyle::Clear, platform::kWhite, platform::HatchStyle::Horizontal, 0};
    return toolkit::layerFillBrush(label->patternCode, large);
}

void fillBand(Canvas& canvas, int soilType, bool large, const platform::Rect& band) {
    const Brush brush = layerBrush(soilType, large);
    // Also skips an empty or upside-down band, such as a layer whose bottom is not below its top.
    if (brush.style == BrushStyle::Clear || band.height() <= 0 || band.width() <= 0) return;
    canvas.setBrush(brush);
    canvas.fillRect(band);
}

void line(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
}

// Draws every shaft and bell shape as a solid polygon. Only the pen's colour is changed, so the
// outline matches the fill while the pen keeps its other settings.
void fillShapes(Canvas& canvas, const ElevationGeometry& geometry, platform::Color color,
                const auto& toX, const auto& toY) {
    canvas.setBrush({BrushStyle::Solid, color, platform::HatchStyle::Horizontal, 0});
    Pen pen = canvas.pen();
    pen.color = color;
    canvas.setPen(pen);
    for (const ElevationShape& shape : geometry.Shapes())
        canvas.polygon({{toX(shape.topLeft.x), toY(shape.topLeft.y)},
                        {toX(shape.topRight.x), toY(shape.topRight.y)},
                        {toX(shape.bottomRight.x), toY(shape.bottomRight.y)},
                        {toX(shape.bottomLeft.x), toY(shape.bottomLeft.y)}});
}

} // namespace

// Unknown types get no label at all. Known codes index the table from kFirstSoilTypeCode, so the
// table's order must follow the soil type codes.
std::string screenLayerLabel(const ElevationLayer& layer) {
    if (!isSoilTypeCode(layer.soilType)) return {};
    static const char* const words[] = {
        "; Sand",      "; Clay",        "; Shale",         "; Strong Rock", "; Decomposed Rock",
        "; Weak Rock", "; Strong Rock", "; Gravelly Sand", "; Gravel"};
    return depthRange(layer) + words[layer.soilType - kFirstSoilTypeCode];
}

std::vector<double> depthScaleMarks(double deepest, int maxMarks) {
    std::vector<double> marks;
    // Returns no marks for a depth that is zero, negative, NaN or infinite, or when there is no
    // room for a mark.
    if (!(deepest > 0.0) || !std::isfinite(deepest) || maxMarks < 1) return marks;
    // Example: deepest = 37 and maxMarks = 5 give rough = 7.4 and power = 1. Factors 1, 2 and 5
    // are too small, so step = 10 and the marks are 0, 10, 20 and 30.
    const double rough = deepest / maxMarks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10.0 * power;
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    // The 1e-9 slack keeps a last mark that rounding puts a hair past deepest. Because step >=
    // deepest / maxMarks, there are at most maxMarks + 1 marks.
    for (int i = 0; i * step <= deepest * (1 + 1e-9); ++i)
        marks.push_back(i * step);
    return marks;
}

std::string waterTableLabel(double depth, const std::string& unit) {
    std::string label = "Water table " + depthText(depth);
    if (!unit.empty()) label += " " + unit;
    return label;
}

std::string printedLayerLabel(const ElevationLayer& layer) {
    static const char* const words[] = {
        "; Sand",      "; Clay",        "; Shale",         "; Strong Rock", "; Decomposed Rock",
        "; Soft Rock", "; Strong Rock", "; Gravelly Sand", "; Gravel"};
    // Unlike the window's label, an unknown type still shows its depth range, and the weak rock
    // entry reads Soft Rock.
    if (!isSoilTypeCode(layer.soilType)) return depthRange(layer);
    return depthRange(layer) + words[layer.soilType - kFirstSoilTypeCode];
}

void paintElevation(Canvas& canvas, const ElevationGeometry& geometry,
                    const std::vector<ElevationLayer>& layers, int width, int height,
                    const ElevationColors& colors, const ElevationOverlay& overlay) {
    canvas.setBrush({BrushStyle::Solid, colors.background, platform::HatchStyle::Horizontal, 0});
    canvas.fillRect({0, 0, width, height});
    // An invalid fit leaves no usable view for the mappings, so only the background is drawn.
    if (geometry.Invalid()) return;
    const double G = geometry.GroundOffset();
    const auto toY = [&](double y) { return geometry.ScreenY(y, height); };
    const auto toX = [&](double x) { return geometry.ScreenX(x, width); };

    // The bands are filled first, so the lines and labels below are drawn over the hatching.
    for (const ElevationLayer& layer : layers)
        fillBand(canvas, layer.soilType, false,
                 {0, toY(layer.top + G), width, toY(layer.bottom + G)});

    canvas.setPen(Pen{colors.windowText, 1});
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const ElevationLayer& layer = layers[i];
        const int bottom = toY(layer.bottom + G);
        const int top = toY(layer.top + G);
        // The ground line and its hatch are drawn once, with the first layer: twenty 15-pixel
        // strokes slanting 5 pixels down, from x = 120 to x = 515.
        if (i == 0) {
            const int ground = toY(G);
            line(canvas, 0, ground, width, ground);
            for (int j = 1; j <= 20; ++j)
                line(canvas, 20 * j + 100, ground, 20 * j + 115, ground + 5);
        }
        line(canvas, 0, bottom, width, bottom);
        const std::string label = screenLayerLabel(layer);
        if (label.empty()) continue;
        // The label sits one text height below the layer's top line.
        canvas.textOut(2, top + canvas.textExtent(label).height, label, colors.background);
    }
    // The shaft is drawn after the layer lines, so it covers the lines it crosses.
    fillShapes(canvas, geometry, colors.windowText, toX, toY);
    // Without layers there is no profile bottom to check the water table against.
    if (layers.empty()) return;

    // The water table: a blue line across, named at the right above it.
    const platform::Color water{0, 90, 200};
    // The water table is drawn only from the ground down to the last layer's bottom; a negative
    // depth or one below the profile is left out.
    if (overlay.waterDepth && *overlay.waterDepth >= 0.0 &&
        *overlay.waterDepth <= layers.back().bottom) {
        const int y = toY(*overlay.waterDepth + G);
        canvas.setPen(Pen{water, 2, platform::PenStyle::Dotted});
        line(canvas, 0, y, width, y);
        const std::string label = waterTableLabel(*overlay.waterDepth, overlay.depthUnit);
        const platform::Size size = canvas.textExtent(label);
        // The font is copied and restored so the scale labels below keep their own colour.
        platform::Font font = canvas.font();
        const platform::Font kept = font;
        font.color = water;
        canvas.setFont(font);
        // The label is right-aligned 60 pixels in from the edge, but never left of x = 2 in a
        // narrow window.
        canvas.textOut(std::max(2, width - size.width - 60), y - size.height - 1, label,
                       colors.background);
        canvas.setFont(kept);
    }

    // The depth scale down the right edge: a tick and the depth every step from the ground.
    canvas.setPen(Pen{colors.windowText, 1});
    const int scaleX = width - 6;
    const int ground = toY(G);
    // This is the depth at the window's bottom edge, which after the fit can lie below the last
    // layer.
    const double deepest = geometry.WorldY(height, height) - G;
    const int textHeight = std::max(1, canvas.textExtent("0").height);
    // Marks stay at least two text heights apart: 500 pixels below the ground with 15-pixel text
    // allows 16 steps.
    const int maxMarks = std::max(1, (height - ground) / (2 * textHeight));
    line(canvas, scaleX, ground, scaleX, height);
    for (double depth : depthScaleMarks(deepest, maxMarks)) {
        const int y = toY(depth + G);
        line(canvas, scaleX - 6, y, scaleX, y);
        std::string label = depthText(depth);
        // Only the zero mark carries the unit.
        if (depth == 0.0 && !overlay.depthUnit.empty()) label += " " + overlay.depthUnit;
        const platform::Size size = canvas.textExtent(label);
        // centred on its tick, the deepest kept above the window's bottom edge
        const int labelY = std::clamp(y - size.height / 2, 0, std::max(0, height - size.height));
        canvas.textOut(scaleX - 8 - size.width, labelY, label, colors.background);
    }
}

double printedDepth(const ElevationGeometry& geometry, const std::vector<ElevationLayer>& layers) {
    if (layers.empty()) return 0.0;
    // The world y of the profile's bottom, which the page maps to 90 percent of its height.
    return layers.back().bottom + geometry.GroundOffset();
}

void printElevation(Canvas& canvas, const ElevationGeometry& geometry,
                    const std::vector<ElevationLayer>& layers, int pageWidth, int pageHeight,
                    const platform::Font& labelFont, const ElevationColors& colors) {
    const double W = pageWidth;
    const double H = pageHeight;
    const double B = printedDepth(geometry, layers);
    // This check also keeps toY from dividing by a zero or non-finite B.
    if (!(B > 0.0) || !std::isfinite(B)) return;
    const double G = geometry.GroundOffset();
    const int left = static_cast<int>(std::lround(0.1 * W));
    const int right = static_cast<int>(std::lround(0.9 * W));
    const int top10 = static_cast<int>(std::lround(0.1 * H));
    // Example: H = 2400 and B = 50. The shaft head (y = 0) lands at 240, and y = 50 lands at 1920
    // + 240 = 2160, 90 percent down the page.
    const auto toY = [&](double y) {
        return static_cast<int>(std::lround(y / B * 0.8 * H)) + top10;
    };
    // Spans the full page width over the fitted view's x range, not the 10 to 90 percent band used
    // for the layers.
    const auto toX = [&](double x) {
        const WorldExtents& view = geometry.View();
        return static_cast<int>(std::lround(W * (x - view.xMin) / (view.xMax - view.xMin)));
    };

    platform::Font font = labelFont;
    font.color = platform::kBlack;
    canvas.setFont(font);
    canvas.setBrush({BrushStyle::Solid, colors.background, platform::HatchStyle::Horizontal, 0});
    canvas.fillRect({left, top10, right, static_cast<int>(std::lround(0.9 * H))});
    for (const ElevationLayer& layer : layers)
        fillBand(canvas, layer.soilType, true,
                 {left, toY(layer.top + G), right, toY(layer.bottom + G)});

    // The pen width is in printer pixels.
    canvas.setPen(Pen{platform::kBlack, 12});
    const int hatchStart = static_cast<int>(std::lround(0.35 * H));
    const int hatchEnd = static_cast<int>(std::lround(0.365 * H));
    const int labelX = static_cast<int>(std::lround(0.15 * H));
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const ElevationLayer& layer = layers[i];
        if (i == 0) {
            const int ground = toY(G);
            line(canvas, left, ground, right, ground);
            for (int j = 1; j <= 10; ++j)
                line(canvas, hatchStart + 50 * j, ground, 50 * j + hatchEnd, ground + 70);
        }
        const int bottom = toY(layer.bottom + G);
        line(canvas, left, bottom, right, bottom);
        const std::string label = printedLayerLabel(layer);
        canvas.textOut(labelX, toY(layer.top + G) + canvas.textExtent(label).height, label,
                       colors.background);
    }
    // toX reads the fitted view, so the shapes are skipped while the view is invalid; the layers
    // above need only B.
    if (!geometry.Invalid()) fillShapes(canvas, geometry, colors.windowText, toX, toY);
}

} // namespace vorlan::app
