#pragma once
// Drawing the elevation view on a canvas: the window's picture and the printed page.
#include "Canvas.h"
#include "ElevationGeometry.h"

#include <optional>
#include <string>
#include <vector>

namespace vorlan::app {

struct ElevationColors {
    platform::Color background = platform::kWhite;
    platform::Color windowText = platform::kBlack;
};

// The label of a layer in the window: "depth= 0 - 10; Sand", "depth= 20 - 36; Weak Rock":
// the depth range for every type (a rock layer's range was missing), empty for an unknown
// type. It stands one text height below the layer's top line.
std::string screenLayerLabel(const ElevationLayer& layer);
// The label of a layer on the printed page: "depth= " with the range for every type, and
// "; Soft Rock" for weak rock.
std::string printedLayerLabel(const ElevationLayer& layer);

// What the window draws besides the layers and the shaft: the water table (none when it is
// not within the profile) and the unit of the depth scale ("ft", "m").
struct ElevationOverlay {
    std::optional<double> waterDepth;
    std::string depthUnit;
};

// The depths of the scale at the window's right edge: multiples of a step of 1, 2 or 5
// times a power of ten, at most `maxMarks` + 1 of them, from 0 down to `deepest`.
std::vector<double> depthScaleMarks(double deepest, int maxMarks);

// "Water table 12.5 ft".
std::string waterTableLabel(double depth, const std::string& unit);

// The one line the window shows while the profile has nothing to draw.
inline constexpr const char* kNoProfileHint =
    "Enter the soil layers (Data > Soil Layer Data) to see the profile here.";

// The window's picture in a client area of `width` by `height` pixels; nothing but the
// background while the view is invalid. Each layer is labelled with its depth range and
// type; a depth scale runs down the right edge and the water table is drawn when given.
void paintElevation(platform::Canvas& canvas, const ElevationGeometry& geometry,
                    const std::vector<ElevationLayer>& layers, int width, int height,
                    const ElevationColors& colors, const ElevationOverlay& overlay = {});

// The depth of the page's picture: the bottom of the last layer below the shaft head. Zero or
// less (a new document) leaves nothing to print.
double printedDepth(const ElevationGeometry& geometry, const std::vector<ElevationLayer>& layers);

// The printed page of `pageWidth` by `pageHeight` printer pixels. The caller has checked
// printedDepth; `labelFont` is the font of the window's "Pile Geometry" label in printer
// pixels.
void printElevation(platform::Canvas& canvas, const ElevationGeometry& geometry,
                    const std::vector<ElevationLayer>& layers, int pageWidth, int pageHeight,
                    const platform::Font& labelFont, const ElevationColors& colors);

} // namespace vorlan::app
