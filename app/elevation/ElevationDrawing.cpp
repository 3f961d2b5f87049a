#include "ElevationDrawing.h"

#include "LayerFill.h"
#include "NumberText.h"
#include "SoilLayerOverlay.h"

#include <vorlan/SoilType.h>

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
    if (!label) return {BrushStyle::Clear, platform::kWhite, platform::HatchStyle::Horizontal, 0};
    return toolkit::layerFillBrush(label->patternCode, large);
}

void fillBand(Canvas& canvas, int soilType, bool large, const platform::Rect& band) {
    const Brush brush = layerBrush(soilType, large);
    if (brush.style == BrushStyle::Clear || band.height() <= 0 || band.width() <= 0) return;
    canvas.setBrush(brush);
    canvas.fillRect(band);
}

void line(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
}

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

bool screenLabelBelowTopLine(int soilType) {
    return isSoilType(soilType, SoilType::Sand) || isSoilType(soilType, SoilType::Clay) ||
           isSoilType(soilType, SoilType::GravellySand) || isSoilType(soilType, SoilType::Gravel);
}

std::string screenLayerLabel(const ElevationLayer& layer) {
    if (!isSoilTypeCode(layer.soilType)) return {};
    switch (static_cast<SoilType>(layer.soilType)) {
    case SoilType::Sand:
        return depthRange(layer) + "; Sand";
    case SoilType::Clay:
        return depthRange(layer) + "; Clay";
    case SoilType::GravellySand:
        return depthRange(layer) + "; Gravelly Sand";
    case SoilType::Gravel:
        return depthRange(layer) + "; Gravel";
    case SoilType::Shale:
        return "Shale";
    case SoilType::StrongRockSideOrBase:
    case SoilType::StrongRock:
        return "Strong Rock";
    case SoilType::IntermediateGeomaterial:
        return "Decomposed Rock";
    case SoilType::WeakRock:
        return "Weak Rock";
    }
    return {};
}

std::string printedLayerLabel(const ElevationLayer& layer) {
    static const char* const words[] = {
        "; Sand",      "; Clay",        "; Shale",         "; Strong Rock", "; Decomposed Rock",
        "; Soft Rock", "; Strong Rock", "; Gravelly Sand", "; Gravel"};
    if (!isSoilTypeCode(layer.soilType)) return depthRange(layer);
    return depthRange(layer) + words[layer.soilType - kFirstSoilTypeCode];
}

void paintElevation(Canvas& canvas, const ElevationGeometry& geometry,
                    const std::vector<ElevationLayer>& layers, int width, int height,
                    const ElevationColors& colors) {
    canvas.setBrush({BrushStyle::Solid, colors.background, platform::HatchStyle::Horizontal, 0});
    canvas.fillRect({0, 0, width, height});
    if (geometry.Invalid()) return;
    const double G = geometry.GroundOffset();
    const auto toY = [&](double y) { return geometry.ScreenY(y, height); };
    const auto toX = [&](double x) { return geometry.ScreenX(x, width); };

    for (const ElevationLayer& layer : layers)
        fillBand(canvas, layer.soilType, false,
                 {0, toY(layer.top + G), width, toY(layer.bottom + G)});

    canvas.setPen(Pen{colors.windowText, 1});
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const ElevationLayer& layer = layers[i];
        const int bottom = toY(layer.bottom + G);
        const int top = toY(layer.top + G);
        if (i == 0) {
            const int ground = toY(G);
            line(canvas, 0, ground, width, ground);
            for (int j = 1; j <= 20; ++j)
                line(canvas, 20 * j + 100, ground, 20 * j + 115, ground + 5);
        }
        line(canvas, 0, bottom, width, bottom);
        const std::string label = screenLayerLabel(layer);
        if (label.empty()) continue;
        const int textHeight = canvas.textExtent(label).height;
        const int y = screenLabelBelowTopLine(layer.soilType) ? top + textHeight : top;
        canvas.textOut(2, y, label, colors.background);
    }
    fillShapes(canvas, geometry, colors.windowText, toX, toY);
}

double printedDepth(const ElevationGeometry& geometry, const std::vector<ElevationLayer>& layers) {
    if (layers.empty()) return 0.0;
    return layers.back().bottom + geometry.GroundOffset();
}

void printElevation(Canvas& canvas, const ElevationGeometry& geometry,
                    const std::vector<ElevationLayer>& layers, int pageWidth, int pageHeight,
                    const platform::Font& labelFont, const ElevationColors& colors) {
    const double W = pageWidth;
    const double H = pageHeight;
    const double B = printedDepth(geometry, layers);
    if (!(B > 0.0) || !std::isfinite(B)) return;
    const double G = geometry.GroundOffset();
    const int left = static_cast<int>(std::lround(0.1 * W));
    const int right = static_cast<int>(std::lround(0.9 * W));
    const int top10 = static_cast<int>(std::lround(0.1 * H));
    const auto toY = [&](double y) {
        return static_cast<int>(std::lround(y / B * 0.8 * H)) + top10;
    };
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
    if (!geometry.Invalid()) fillShapes(canvas, geometry, colors.windowText, toX, toY);
}

} // namespace vorlan::app
