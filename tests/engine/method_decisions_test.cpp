// The places where the engine holds to the published methods over its earlier behaviour:
// gravels are not rock when layers are picked by type, the gravels take the cohesionless
// side curves, the tip curve follows the tip layer, TOPLENG is taken in whole feet, clay
// alpha stays at 0.45 beyond su/pa 2.5, the increment table makes up no rows, and the
// specify-load mode compares the factored capacity under LRFD (driver_test.cpp and
// load_settlement_test.cpp hold the cases of the last two). Each expected number is worked
// out by hand beside it.
#include "RockCurves.h"
#include "SideCoefficients.h"
#include "driver_run.h"
#include "methods_test_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vorlan::engine {
namespace {

using testing::addLayer;

// Perimeter of a 3 ft stem: 3.142 * 3 = 9.426 ft.
constexpr float kPerimeter = 9.426f;

struct Layer {
    int type;
    float bottom;
    float cu;
    float alpha; // 0: computed
};

// A specify-length English problem in clay layers, D 3 ft, straight, Nc 9, water deep.
std::string clayText(float TOPLENG, float BS, float proposed, std::initializer_list<Layer> layers,
                     float RATIO = 0, float BELANGL = 0) {
    std::ostringstream s;
    s << "Decisions\n1\n2 1 0.7 1 1 2\n3 3 " << RATIO << ' ' << BELANGL << ' ' << TOPLENG << ' '
      << BS << " 3600000\n"
      << layers.size() << " 100 " << proposed << " 2 3\n";
    for (const Layer& l : layers) {
        s << l.type << ' ' << l.bottom << '\n';
        for (int end = 0; end < 2; ++end) {
            s << "9 120 0 " << l.cu << " 0 0 0 1 1\n";
        }
        s << l.alpha << ' ' << l.alpha << '\n';
    }
    return s.str();
}

TEST(MethodDecisions, TopLengthIsTakenUpToTheNextWholeFoot) {
    const struct {
        float entered;
        float used;
    } cases[] = {
        {0.0f, 0.0f},   {4.9213f, 5.0f}, {5.0f, 5.0f},    {1.524f * kFeetPerMetre, 5.0f},
        {5.009f, 5.0f}, {5.02f, 6.0f},   {0.3f, 1.0f},    {12.5f, 13.0f},
        {4.991f, 5.0f}, {4.98f, 5.0f},   {7.0001f, 7.0f}, {7.4f, 8.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(topLengthInWholeFeet(c.entered), c.used) << c.entered;
    }
}

TEST(MethodDecisions, FractionalTopLengthCountsNoFootOfSideTwice) {
    // Clay su 1000 psf to 20 ft over clay su 2000 psf, alpha 0.55, D 3 ft, BS 3 ft.
    // With TOPLENG taken as 5 ft the side of the 30 ft shaft runs from 5 ft to 27 ft:
    //   0.275 tsf * 9.426 * 15 ft + 0.55 tsf * 9.426 * 7 ft = 38.882 + 36.290 = 75.172 tons.
    // Stepping from 4.9213 ft counted the foot 20 - 21 ft in both layers: 77.76 tons.
    const auto run = [](float TOPLENG) {
        return DriverRun(clayText(TOPLENG, 3, 30, {{2, 20, 1000, 0.55f}, {2, 60, 2000, 0.55f}}));
    };
    DriverRun entered(run(4.9213f));
    DriverRun whole(run(5.0f));
    ASSERT_EQ(entered.code, 0);
    EXPECT_NEAR(entered.row(0, 30).QS, 0.275f * kPerimeter * 15 + 0.55f * kPerimeter * 7, 0.01f);
    // Every row, the first reported length (5 + 3 + 1 = 9 ft) among them, as with 5 ft.
    ASSERT_EQ(entered.passes[0].rows.size(), whole.passes[0].rows.size());
    EXPECT_EQ(entered.passes[0].rows.front().length, 9.0f);
    for (std::size_t i = 0; i < whole.passes[0].rows.size(); ++i) {
        EXPECT_EQ(entered.passes[0].rows[i].QS, whole.passes[0].rows[i].QS) << i;
    }
    // The shaft block still shows the value as entered.
    EXPECT_NE(entered.report.str().find("IGNORED TOP PORTION       =    4.921  FT."),
              std::string::npos);
}

TEST(MethodDecisions, ClayAlphaStaysAtTheRulesEndBeyondTwoAndAHalfAtmospheres) {
    // r = su / 2116.8: 0.55 up to 1.5, 0.55 - 0.1 (r - 1.5) to 2.5, then 0.45.
    const struct {
        float su;
        float alpha;
    } rule[] = {{2000, 0.55f}, {3175.2f, 0.55f}, {3500, 0.534656f}, {5200, 0.454346f},
                {5292, 0.45f}, {5400, 0.45f},    {6000, 0.45f},     {20000, 0.45f}};
    for (const auto& c : rule) {
        EXPECT_NEAR(cohesiveAlpha(c.su), c.alpha, 2e-6f) << c.su;
    }
    // Uniform clay, alpha computed, D 3 ft, TOPLENG 5 ft, BS 3 ft: the 30 ft shaft takes
    // side from 5 ft to 27 ft, 22 ft.
    //   su 6000: 0.45 * 3.0 tsf * 9.426 * 22 = 279.95 tons (0.55 gave 342.2)
    //   su 5400: 0.45 * 2.7 tsf * 9.426 * 22 = 251.96 tons (0.55 gave 307.9)
    //   su 5200: 0.454346 * 2.6 tsf * 9.426 * 22 = 244.97 tons: 200 psf more strength now
    //   adds 2.9 % of side resistance instead of a quarter.
    const struct {
        float su;
        float QS;
    } shafts[] = {{6000, 0.45f * 3.0f * kPerimeter * 22},
                  {5400, 0.45f * 2.7f * kPerimeter * 22},
                  {5200, 0.454346f * 2.6f * kPerimeter * 22}};
    for (const auto& c : shafts) {
        DriverRun run(clayText(5, 3, 30, {{2, 60, c.su, 0}}));
        ASSERT_EQ(run.code, 0);
        EXPECT_NEAR(run.row(0, 30).QS, c.QS, 0.02f) << c.su;
    }
}

TEST(MethodDecisions, GravelsAreNotRockWhereLayersArePickedByType) {
    // Sand to 10 ft, gravelly sand to 22 ft, strong rock (7) to 60 ft, tip in the rock: the
    // rock zone is the rock layer alone, its top zr the gravelly sand's bottom, 22 ft.
    // Clay to 12 ft, gravel to 22 ft, weak rock to 60 ft: the socket starts in the weak rock,
    // at 22 ft. With a gravel below a weak rock the socket still starts in the weak rock.
    const struct {
        SoilType types[3];
        float bottoms[3];
        int socketLayer;  // position of the layer that starts a weak-rock socket, 0: none
        int zoneTopLayer; // the layer just above the rock zone of a tip in position 4
        float zr;
    } cases[] = {
        {{SoilType::Sand, SoilType::GravellySand, SoilType::StrongRock}, {10, 22, 60}, 4, 3, 22},
        {{SoilType::Clay, SoilType::Gravel, SoilType::WeakRock}, {12, 22, 60}, 4, 3, 22},
        {{SoilType::WeakRock, SoilType::Gravel, SoilType::StrongRockSideOrBase},
         {12, 22, 60},
         2,
         2,
         12}, // weak rock, gravel, rock: two rock layers
        {{SoilType::Sand, SoilType::Gravel, SoilType::GravellySand},
         {10, 22, 60},
         0,
         4,
         60}, // no rock at all: an empty zone at the tip
        {{SoilType::IntermediateGeomaterial, SoilType::StrongRockSideOrBase, SoilType::StrongRock},
         {10, 22, 60},
         4,
         1,
         0}, // geomaterial and rock: the whole profile
    };
    for (const auto& c : cases) {
        Profile profile;
        for (int i = 0; i < 3; ++i) {
            addLayer(profile, c.types[i], c.bottoms[i]);
        }
        EXPECT_EQ(weakRockSocketLayer(profile), c.socketLayer)
            << soilTypeCode(c.types[0]) << soilTypeCode(c.types[1]);
        const int above = rockZoneTopLayer(profile, 4);
        EXPECT_EQ(above, c.zoneTopLayer) << soilTypeCode(c.types[0]) << soilTypeCode(c.types[1]);
        EXPECT_EQ(profile.DEPTH[above], c.zr)
            << soilTypeCode(c.types[0]) << soilTypeCode(c.types[1]);
    }
}

TEST(MethodDecisions, TipCurveOfTheSettlementTablesFollowsTheTipLayer) {
    // Sand to 10 ft, gravel to 35 ft, clay to 70 ft; the proposed 25 ft shaft has its tip in
    // the gravel. The first assumed tip movement, 0.00001 in, lies on the first segment of
    // the tip curve (0.005 Dt = 0.18 in for D 3 ft), so the tip load is
    //   cohesionless: 0.175 x Qb x 0.00001 / 0.18   (the deepest layer, clay, gave 0.395)
    // with Qb the QB of the 25 ft row.
    const std::string text =
        "Sand, gravel, clay below the tip\n1\n2 1 0.7 1 1 2\n3 3 0 0 0 0 3600000\n"
        "3 60 25 2.5 3\n"
        "1 10\n0 120 32 0 20 0 0 1 1\n0 120 34 0 25 0 0 1 1\n1\n0.6 0.5\n"
        "9 35\n135 40 0 0 0 1 1\n135 40 0 0 0 1 1\n"
        "2 70\n0 120 0 2000 0 0 0 1 1\n0 120 0 2000 0 0 0 1 1\n0 0\n";
    DriverRun run(text);
    ASSERT_EQ(run.code, 0);
    const float Qb = run.passes.at(0).rows.back().QB;
    ASSERT_GT(Qb, 1.0f);
    const std::string report = run.report.str();
    const std::size_t heading = report.find("RESULT FROM TREND (AVERAGED) LINE");
    ASSERT_NE(heading, std::string::npos);
    // The heading, an empty line, two lines of column titles, then the first point.
    std::istringstream table(report.substr(heading));
    std::string line;
    for (int i = 0; i < 5; ++i) {
        std::getline(table, line);
    }
    std::istringstream point(line);
    float topLoad = 0, topMovement = 0, tipLoad = 0, tipMovement = 0;
    point >> topLoad >> topMovement >> tipLoad >> tipMovement;
    EXPECT_NEAR(tipMovement, 0.00001f, 1e-9f);
    EXPECT_NEAR(tipLoad / (Qb * 0.00001f / 0.18f), 0.175f, 0.0005f) << line;
}

TEST(MethodDecisions, IncrementTableMakesUpNoRowAboveTheFirstComputedLength) {
    // Belled shaft D 3 ft, RATIO 2.5, 45 degrees: Hb = 2.5 ft; TOPLENG 5, BS 1.4 (1 ft):
    // the first computed length is round(5 + 1 + 2.5) + 1 = 10 ft. The 9 ft increment row
    // (beyond 5 + 1 + 2.5 = 8.5 ft) lies above it: it is left out, where it once took half
    // of a later row and showed more side resistance than the 10 ft row.
    DriverRun run(clayText(5, 1.4f, 20, {{2, 50, 2000, 0.55f}}, 2.5f, 45));
    ASSERT_EQ(run.code, 0);
    const PassSummary& pass = run.passes.at(0);
    ASSERT_EQ(pass.rows.front().length, 10.0f);
    ASSERT_EQ(pass.incrementRows.size(), 11u); // 10 .. 20 ft
    float previousQS = 0;
    for (std::size_t i = 0; i < pass.incrementRows.size(); ++i) {
        const ReportRow& row = pass.incrementRows[i];
        EXPECT_EQ(row.length, 10.0f + static_cast<float>(i));
        // Each row is the computed row of its length.
        EXPECT_FLOAT_EQ(row.QS, pass.rows[i].QS) << row.length;
        EXPECT_FLOAT_EQ(row.QB, pass.rows[i].QB) << row.length;
        EXPECT_GE(row.QS, previousQS) << row.length;
        previousQS = row.QS;
    }
}

} // namespace
} // namespace vorlan::engine
