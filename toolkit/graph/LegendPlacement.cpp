/*
 * Chooses the legend corner by mapping each active, visible curve onto the plot. It counts how
 * many samples along the curve's segments fall into each of four candidate boxes, and returns the
 * box with the lowest count.
 */
#include "LegendPlacement.h"

#include "PlotMapping.h"

#include <array>
#include <cmath>

namespace vorlan::toolkit {
namespace {

using platform::Point;
using platform::Rect;

bool contains(const Rect& rect, Point point) {
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top &&
           point.y <= rect.bottom;
}

} // namespace

Rect FreestLegendCorner(const TGraphPlot& graph, const Rect& plot, const DataRanges& ranges,
                        int width, int height) {
    const std::array<Rect, 4> corners{{
        {plot.right - width, plot.bottom - height, plot.right, plot.bottom},
        {plot.left, plot.bottom - height, plot.left + width, plot.bottom},
        {plot.right - width, plot.top, plot.right, plot.top + height},
        {plot.left, plot.top, plot.left + width, plot.top + height},
    }};
    const PlotMapping mapping(plot, ranges, graph.XOnTop);
    std::array<long long, 4> crossings{};
    // Each segment is sampled at 8 points, from just past its start to its end. A shared endpoint
    // is therefore counted once, and longer runs through a corner weigh more.
    constexpr int kSamplesPerSegment = 8;
    for (int index = 0; index < graph.CurveCount(); ++index) {
        const TLine& curve = graph.Curves[index];
        if (!curve.Active || !curve.Visible) continue;
        Point previous;
        bool hasPrevious = false;
        for (const TFloatPoint& point : curve.Points) {
            if (!std::isfinite(point.X) || !std::isfinite(point.Y)) {
                // A non-finite value breaks the curve: the next point starts afresh instead of
                // joining across the gap.
                hasPrevious = false;
                continue;
            }
            const Point pixel = mapping.toPixel(point);
            // A first point has no segment behind it, so all 8 samples land on that point.
            const Point from = hasPrevious ? previous : pixel;
            for (int step = 1; step <= kSamplesPerSegment; ++step) {
                const Point sample{from.x + (pixel.x - from.x) * step / kSamplesPerSegment,
                                   from.y + (pixel.y - from.y) * step / kSamplesPerSegment};
                for (std::size_t c = 0; c < corners.size(); ++c)
                    if (contains(corners[c], sample)) ++crossings[c];
            }
            previous = pixel;
            hasPrevious = true;
        }
    }
    std::size_t best = 0;
    for (std::size_t c = 1; c < corners.size(); ++c)
        if (crossings[c] < crossings[best]) best = c;
    return corners[best];
}

} // namespace vorlan::toolkit
