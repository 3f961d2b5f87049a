/*
 * Builds marker outlines by stepping around an ellipse of radius 1/32 inch on each axis, for
 * example 3 pixels at 96 pixels per inch.
 */
#include "MarkerShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorlan::toolkit {

std::vector<platform::Point> markerPolygon(platform::Point centre, int shape, int pixelsPerInchX,
                                           int pixelsPerInchY) {
    constexpr double pi = std::numbers::pi;
    double start = 0;
    double turn = 0;
    int corners = 0;
    if (shape <= 0) {
        start = pi; // a vertex at the bottom
        turn = 2 * pi / 3;
        corners = 3;
    } else if (shape == 1) {
        start = pi / 4;
        turn = pi / 2;
        corners = 4;
    } else {
        // Past a few dozen corners the polygon is a circle at any marker size.
        corners = std::min(shape, 64) + 1;
        // Shape m gives min(m, 64) + 1 corners. With a start angle of 0, the first vertex points
        // straight up.
        turn = 2 * pi / corners;
    }
    const double radiusX = pixelsPerInchX / 32.0;
    const double radiusY = pixelsPerInchY / 32.0;
    std::vector<platform::Point> vertices;
    vertices.reserve(static_cast<std::size_t>(corners) + 1);
    // Running k up to corners inclusive repeats the first vertex at start + 2 pi, which closes the
    // outline. The cosine is subtracted because screen y grows downward.
    for (int k = 0; k <= corners; ++k) {
        const double angle = start + k * turn;
        vertices.push_back({centre.x + static_cast<int>(std::lround(std::sin(angle) * radiusX)),
                            centre.y - static_cast<int>(std::lround(std::cos(angle) * radiusY))});
    }
    return vertices;
}

} // namespace vorlan::toolkit
