#pragma once
// The elevation view without a window: the shapes of the shaft (and bell) in world coordinates
// (x across the shaft from its axis, y down from the shaft head), the extents and their fit to
// the window, and the mappings between world and screen.
#include <string>
#include <vector>

namespace vorlan::model {
class TProgramData;
}
namespace vorlan::toolkit {
class TGridTable;
}

namespace vorlan::app {

struct WorldPoint {
    double x = 0.0;
    double y = 0.0;
};

// A filled four-cornered shape.
struct ElevationShape {
    WorldPoint topLeft, topRight, bottomLeft, bottomRight;
};

struct WorldExtents {
    double xMin = -10.0;
    double xMax = 10.0;
    double yMin = 0.0;
    double yMax = 10.0;
};

// One layer of the profile as drawn: its soil type item and its depth range below the ground.
struct ElevationLayer {
    int soilType = 0;
    double top = 0.0;
    double bottom = 0.0;
};

// The layers of table D, top to bottom (each top is the bottom of the row above).
std::vector<ElevationLayer> elevationLayers(const toolkit::TGridTable& layers);

class ElevationGeometry {
public:
    // The shaft, the bell and the extents from the document and its layer table. The shaft
    // reaches the shaft length, or the bottom of the last layer when no length is given.
    void Rebuild(const model::TProgramData& document, const toolkit::TGridTable& layers);
    // The view window for a client area: the extents widened (or deepened) to its aspect.
    // Degenerate extents (no layers, or a last layer without depth), or a client area without
    // size leave the view invalid, drawing nothing until a later fit succeeds.
    void Fit(int clientWidth, int clientHeight);

    bool Invalid() const { return invalid_; }
    const std::vector<ElevationShape>& Shapes() const { return shapes_; }
    const WorldExtents& Extents() const { return extents_; }
    const WorldExtents& View() const { return view_; }
    // The ground line lies this far below the shaft head: twice the smallest diameter.
    double GroundOffset() const { return groundOffset_; }

    int ScreenX(double x, int clientWidth) const;
    int ScreenY(double y, int clientHeight) const;
    double WorldY(int screenY, int clientHeight) const;
    // "  Depth: 12.3" for the pointer at `screenY`; empty while the view is invalid.
    std::string DepthCaption(int screenY, int clientHeight) const;

private:
    std::vector<ElevationShape> shapes_;
    WorldExtents extents_;
    WorldExtents view_;
    double groundOffset_ = 0.0;
    bool noProfile_ = false; // the latest rebuild found no layer depth to draw
    bool invalid_ = false;
};

} // namespace vorlan::app
