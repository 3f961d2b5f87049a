#include "PassGeometry.h"

#include "BaseResistance.h"
#include "EngineConstants.h"

#include <cmath>

namespace vorlan::engine {

float nearestWholeFoot(float value) {
    return std::floor(value + 0.5f);
}

PassGeometry passGeometry(const ProblemValues& problem, float D) {
    PassGeometry g;
    g.D = D;
    g.stemArea = kPiShaft * D * D / 4.0f;
    g.belled = std::trunc(problem.RATIO) != 0.0f;
    g.B = g.belled ? problem.RATIO * D : D;
    g.baseArea = kPiShaft * g.B * g.B / 4.0f;
    if (g.belled) {
        g.toeHeight = D <= 3.52f ? 0.25f : 0.5f;
        const float slope = std::tan(problem.BELANGL * kDegreesToRadians);
        // A bell without a usable angle (0 or 90 degrees and beyond) is taken as a flat
        // underream of the toe height rather than one of unbounded height.
        const float flare = slope > 1e-6f && std::isfinite(slope) ? (g.B - D) / (2.0f * slope) : 0;
        g.bellHeight = flare + g.toeHeight;
        const float frustum = kPiShaft * (g.bellHeight - g.toeHeight) / 3.0f *
                              (g.B * g.B / 4.0f + D * D / 4.0f + g.B * D / 4.0f);
        g.bellVolume = (g.toeHeight * g.baseArea + frustum) / kCubicFeetPerCubicYard;
    }
    g.steelArea = kPiShaft * D * D / 4.0f * 0.01f * kSquareInchesPerSquareFoot;
    g.perimeter = kPiShaft * D;
    g.twoDiameters = twoDiameterCount(g.B);
    g.roundedBS = nearestWholeFoot(problem.BS);
    g.bottomZone = g.roundedBS + g.bellHeight;
    return g;
}

} // namespace vorlan::engine
