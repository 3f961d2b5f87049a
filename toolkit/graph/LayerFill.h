#pragma once
// The fill of a soil-layer band by its pattern code: a hatch or a layer texture. Printed pages
// take each texture's larger companion (the next texture number), drawn coarser.
#include "Canvas.h"
#include "GraphPlot.h"

namespace vorlan::toolkit {

// Codes 1 to 12; any other code (or a value that is not a whole number) leaves the band unfilled.
platform::Brush layerFillBrush(Extended patternCode, bool largeTextures);

} // namespace vorlan::toolkit
