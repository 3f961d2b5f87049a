#pragma once
// Curve markers: closed polygons of radius 1/32 inch. Shape 0 is a triangle standing on a
// vertex, 1 a square on its side, m >= 2 a regular polygon of m + 1 corners with a vertex on top.
#include "Canvas.h"

#include <vector>

namespace vorlan::toolkit {

// The vertices, the first repeated at the end to close the outline.
std::vector<platform::Point> markerPolygon(platform::Point centre, int shape, int pixelsPerInchX,
                                           int pixelsPerInchY);

} // namespace vorlan::toolkit
