#pragma once
// Drawing the elevation view on a canvas: the window's picture and the printed page.
#include "Canvas.h"
#include "ElevationGeometry.h"

#include <string>
#include <vector>

namespace vorlan::app {

struct ElevationColors {
    platform::Color background = platform::kWhite;
    platform::Color windowText = platform::kBlack;
};

// The label of a layer in the window: "depth= 0 - 10; Sand" for sand, clay, gravelly sand and
// gravel; the word alone ("Shale", "Strong Rock", "Decomposed Rock", "Weak Rock") for the
// others; empty for an unknown type.
std::string screenLayerLabel(const ElevationLayer& layer);
// Whether the window's label stands one text height below the layer's top line (soils) or at
// the line itself (shale and rocks).
bool screenLabelBelowTopLine(int soilType);
// The label of a layer on the printed page: "depth= " with the range for every type, and
// "; Soft Rock" for weak rock.
std::string printedLayerLabel(const ElevationLayer& layer);

// The window's picture in a client area of `width` by `height` pixels; nothing but the
// background while the view is invalid.
void paintElevation(platform::Canvas& canvas, const ElevationGeometry& geometry,
                    const std::vector<ElevationLayer>& layers, int width, int height,
                    const ElevationColors& colors);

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
