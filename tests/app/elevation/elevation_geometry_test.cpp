// The shapes, the extents, the fit and the depth readout of the elevation view.
#include "DecimalSeparator.h"
#include "ElevationFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using vorlan::app::ElevationGeometry;

TEST(ElevationGeometry, AStraightShaftIsOneShapeFromTheHeadToItsLength) {
    ElevationFixture f;
    f.setLayers({{1, 20.0}, {2, 50.0}});
    f.document().MinDiameter = 2.0;
    f.document().ShaftLength = 40.0;
    const ElevationGeometry g = f.rebuilt();
    // G = 2 x D = 4; the tip at L + G = 44
    ASSERT_EQ(g.Shapes().size(), 1u);
    EXPECT_DOUBLE_EQ(g.GroundOffset(), 4.0);
    const auto& shaft = g.Shapes()[0];
    EXPECT_DOUBLE_EQ(shaft.topLeft.x, -1.0);
    EXPECT_DOUBLE_EQ(shaft.topRight.x, 1.0);
    EXPECT_DOUBLE_EQ(shaft.topLeft.y, 0.0);
    EXPECT_DOUBLE_EQ(shaft.bottomLeft.y, 44.0);
    // the last layer's line (50 + 4) lies below the tip and sets the depth of the picture
    EXPECT_DOUBLE_EQ(g.Extents().xMin, -1.0);
    EXPECT_DOUBLE_EQ(g.Extents().xMax, 1.0);
    EXPECT_DOUBLE_EQ(g.Extents().yMin, 0.0);
    EXPECT_DOUBLE_EQ(g.Extents().yMax, 54.0);
}

TEST(ElevationGeometry, ABellOfFortyFiveDegreesIsTwoFeetHighAndSixWide) {
    ElevationFixture f;
    f.setLayers({{2, 60.0}});
    f.document().MinDiameter = 2.0;
    f.document().BaseRatio = 3.0;
    f.document().BellAngle = 45.0;
    f.document().ShaftLength = 30.0;
    const ElevationGeometry g = f.rebuilt();
    ASSERT_EQ(g.Shapes().size(), 2u);
    const auto& bell = g.Shapes()[1];
    // Bb = 3 x 2 = 6; overhang e = (3 - 1) x 2 / 2 = 2; h = e cot 45 deg = 2 (with pi as
    // 3.1416 the cotangent is 0.9999963)
    EXPECT_DOUBLE_EQ(bell.bottomLeft.x, -3.0);
    EXPECT_DOUBLE_EQ(bell.bottomRight.x, 3.0);
    EXPECT_DOUBLE_EQ(bell.bottomLeft.y, 34.0);
    EXPECT_NEAR(bell.bottomLeft.y - bell.topLeft.y, 2.0, 1e-5);
    EXPECT_DOUBLE_EQ(bell.topLeft.x, -1.0);
    EXPECT_DOUBLE_EQ(bell.topRight.x, 1.0);
    EXPECT_DOUBLE_EQ(g.Extents().xMin, -3.0);
    EXPECT_DOUBLE_EQ(g.Extents().xMax, 3.0);
}

TEST(ElevationGeometry, NoBellUnlessTheRatioIsAboveOneAndTheAngleBetweenZeroAndNinety) {
    const struct {
        double ratio;
        double angle;
    } straight[] = {{0.0, 45.0}, {1.0, 45.0},  {0.5, 45.0}, {3.0, 0.0},
                    {3.0, 90.0}, {3.0, 120.0}, {3.0, -30.0}};
    for (const auto& c : straight) {
        ElevationFixture f;
        f.setLayers({{2, 60.0}});
        f.document().MinDiameter = 2.0;
        f.document().BaseRatio = c.ratio;
        f.document().BellAngle = c.angle;
        f.document().ShaftLength = 30.0;
        const ElevationGeometry g = f.rebuilt();
        EXPECT_EQ(g.Shapes().size(), 1u) << c.ratio << " " << c.angle;
        EXPECT_DOUBLE_EQ(g.Extents().xMax, 1.0) << c.ratio << " " << c.angle;
    }
}

TEST(ElevationGeometry, InDesignLoadModeTheShaftReachesTheLastLayerAndTheLengthStaysZero) {
    ElevationFixture f;
    f.setLayers({{1, 15.0}, {7, 35.0}});
    f.document().MinDiameter = 3.0;
    f.document().ShaftLength = 0.0;
    f.document().DesignLoad = 200.0;
    const ElevationGeometry g = f.rebuilt();
    ASSERT_EQ(g.Shapes().size(), 1u);
    EXPECT_DOUBLE_EQ(g.Shapes()[0].bottomLeft.y, 35.0 + 6.0);
    EXPECT_DOUBLE_EQ(f.document().ShaftLength, 0.0);
}

TEST(ElevationGeometry, TheFitWidensAWideWindowAndDeepensATallOne) {
    ElevationFixture f;
    f.setLayers({{1, 50.0}});
    f.document().MinDiameter = 2.0;
    f.document().ShaftLength = 40.0;
    // extents x -1..1 (2 wide), y 0..54
    ElevationGeometry g = f.rebuilt(100, 100);
    // r = (100/100) / (2/54) = 27: x widened to -27..27, depth kept
    EXPECT_DOUBLE_EQ(g.View().xMin, -27.0);
    EXPECT_DOUBLE_EQ(g.View().xMax, 27.0);
    EXPECT_DOUBLE_EQ(g.View().yMax, 54.0);
    g.Fit(10, 1000);
    // r = (10/1000) / (2/54) = 0.27: horizontal range kept, depth range 54 / 0.27 = 200
    EXPECT_DOUBLE_EQ(g.View().xMin, -1.0);
    EXPECT_DOUBLE_EQ(g.View().xMax, 1.0);
    EXPECT_NEAR(g.View().yMax, 200.0, 1e-9);
    EXPECT_EQ(g.ScreenX(0.0, 10), 5);
    EXPECT_EQ(g.ScreenY(54.0, 1000), 270);
}

// A view that once met a degenerate document stayed blank for good; the fit is now recomputed
// at every rebuild and resize.
TEST(ElevationGeometry, ADegenerateDocumentOrWindowDrawsNothingUntilItIsMended) {
    ElevationFixture f; // a new document: one layer at depth 0, no diameter
    ElevationGeometry g = f.rebuilt();
    EXPECT_TRUE(g.Invalid());
    EXPECT_EQ(g.DepthCaption(100, 500), "");
    f.setLayers({{1, 30.0}});
    f.document().MinDiameter = 2.5;
    g.Rebuild(f.document(), f.commands.Tables().D());
    g.Fit(400, 500);
    EXPECT_FALSE(g.Invalid());
    g.Fit(400, 0); // minimised
    EXPECT_TRUE(g.Invalid());
    g.Fit(0, 500);
    EXPECT_TRUE(g.Invalid());
    g.Fit(400, 500);
    EXPECT_FALSE(g.Invalid());
    for (double value : {g.View().xMin, g.View().xMax, g.View().yMin, g.View().yMax})
        EXPECT_TRUE(std::isfinite(value));
    // a hair-thin shaft under a deep profile: its width to depth ratio underflows to 0
    f.document().MinDiameter = 1e-300;
    f.document().ShaftLength = 1e300;
    g.Rebuild(f.document(), f.commands.Tables().D());
    g.Fit(400, 500);
    EXPECT_TRUE(g.Invalid());
}

// A diameter and a length typed before any layer depth drew the shaft alone, fitted to the
// view as one black block. Until the last layer has a depth nothing is drawn.
TEST(ElevationGeometry, WithoutALayerDepthTheViewDrawsNothing) {
    const struct {
        const char* what;
        std::vector<std::pair<int, double>> layers;
        double length;
    } cases[] = {
        {"no layers", {}, 30.0},
        {"one layer without depth, length given", {{1, 0.0}}, 30.0},
        {"one layer without depth, design-load mode", {{1, 0.0}}, 0.0},
        {"a new last layer without depth", {{1, 20.0}, {2, 0.0}}, 0.0},
    };
    for (const auto& c : cases) {
        ElevationFixture f;
        f.setLayers(c.layers);
        f.document().MinDiameter = 3.0;
        f.document().ShaftLength = c.length;
        ElevationGeometry g = f.rebuilt(400, 500);
        EXPECT_TRUE(g.Invalid()) << c.what;
        EXPECT_EQ(g.DepthCaption(100, 500), "") << c.what;
        // the depth typed mends the view at the next rebuild
        f.setLayers({{1, 40.0}});
        g.Rebuild(f.document(), f.commands.Tables().D());
        g.Fit(400, 500);
        EXPECT_FALSE(g.Invalid()) << c.what;
    }
}

TEST(ElevationGeometry, TheCaptionReadsTheDepthUnderThePointer) {
    ElevationFixture f;
    f.setLayers({{1, 50.0}});
    f.document().MinDiameter = 2.0;
    f.document().ShaftLength = 40.0;
    const ElevationGeometry g = f.rebuilt(10, 1000);
    // view y 0..200 over 1000 pixels: 5 pixels per foot; ground at G = 4, pixel 20
    EXPECT_EQ(g.DepthCaption(g.ScreenY(4.0, 1000), 1000), "  Depth: 0.0");
    EXPECT_EQ(g.DepthCaption(70, 1000), "  Depth: 10.0");
    EXPECT_EQ(g.DepthCaption(0, 1000), "  Depth: -4.0"); // the shaft head above the ground
    EXPECT_EQ(g.DepthCaption(523, 1000), "  Depth: 100.6");
    // numbers shown follow the user's decimal separator
    vorlan::platform::ScopedDecimalSeparator comma(',');
    EXPECT_EQ(g.DepthCaption(523, 1000), "  Depth: 100,6");
}

} // namespace
