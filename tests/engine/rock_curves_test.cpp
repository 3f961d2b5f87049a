#include "RockCurves.h"
#include "SideResistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace vorlan::engine {
namespace {

// Expected curves from tests/engine/rock_curves_reference.py, a double-precision calculation
// written from the methods' formulas.

void setLayer(Profile& p, int position, SoilType soilType, float top, float bottom) {
    const int type = soilTypeCode(soilType);
    p.soilType[position] = type;
    p.SOIL[position] = float(type);
    p.topDepth[position] = top;
    p.DEPTH[position] = bottom;
    p.NLAY = std::max(p.NLAY, position);
}

void setBoth(TopBottom& v, int position, float top, float bottom) {
    v.top[position] = top;
    v.bottom[position] = bottom;
}

struct Streams {
    std::ostringstream report, notes;
    RockCurveOutputs outputs() { return {report, notes}; }
};

// Sand 0-10 ft over decomposed rock 10-30 ft (N 40 to 50, socket 3 ft); a 3 ft shaft to
// 20 ft carrying 150 tons in side resistance; Ec 4e6 psi = 288000 tsf.
struct GeomaterialFixture {
    Profile profile;
    RockCurveInput input;
    GeomaterialFixture() {
        setLayer(profile, 2, SoilType::Sand, 0, 10);
        setLayer(profile, 3, SoilType::IntermediateGeomaterial, 10, 30);
        setBoth(profile.GAMMA, 2, 120, 120);
        setBoth(profile.GAMMA, 3, 125, 125);
        setBoth(profile.BLOWS, 3, 40, 50);
        setBoth(profile.BDS, 3, 3, 3);
        input.profile = &profile;
        input.tipLayer = 3;
        input.designDepth = 20;
        input.QS = 150;
        input.Ec = 288000;
        input.stemDiameter = 3;
        input.DSTART = 3;
        input.WTD = 5;
        input.lastStepDepth = 20; // within two socket diameters: the running stress is used
        input.runningStress = 2000;
    }
};

TEST(GeomaterialCurve, FromBlowCountsMatchesReference) {
    GeomaterialFixture f;
    Streams s;
    const RockCurveResult r = geomaterialCurve(f.input, s.outputs());
    ASSERT_TRUE(r.defined);
    // N = 45 at 20 ft, Em = 46545.4 x 45^0.82 psf, rho = 40/50, Ls = 20 ft, lambda = 20/3.
    const struct {
        int i;
        float load, movement; // tons, in
    } expected[] = {{0, 1.591623e+01f, 1.509845e-02f},
                    {9, 1.591623e+02f, 1.509845e-01f},
                    {10, 1.798764e+02f, 4.806432e-01f},
                    {13, 2.420187e+02f, 1.469619e+00f},
                    {14, 2.420187e+02f, 1.763543e+00f}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.i);
        EXPECT_NEAR(r.curve[e.i].topLoad, e.load, 2e-4f * e.load);
        EXPECT_NEAR(r.curve[e.i].topMovement, e.movement, 2e-4f * e.movement);
    }
    // The first ten movements are linear up to w1; point 15 is 1.2 x point 14 at its load.
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(r.curve[i].topMovement, r.curve[9].topMovement * float(i + 1) / 10, 1e-6f);
    EXPECT_FLOAT_EQ(r.curve[14].topLoad, r.curve[13].topLoad);
    EXPECT_NEAR(r.curve[14].topMovement, 1.2f * r.curve[13].topMovement, 1e-5f);
    // qmax = 2.1459 x 2000 x (0.2 x 45 x 2115.7 / 2000)^0.8 psf over pi x 9 / 4 ft2.
    EXPECT_NEAR(r.baseResistance, 92.01872f, 0.01f);
    EXPECT_NE(s.report.str().find("\r\n\r\n                      LOAD SETTLEMENT RELATIONSHIP      "
                                  "\r\n               ------------------------------------------   "
                                  "\r\n"),
              std::string::npos);
}

TEST(GeomaterialCurve, EnteredModulusIsTakenInPsf) {
    // EL 1000 / 1500 tsf: Em = 1500 x 2000 psf, rho = 1250 / 1500. Read as psf the first
    // movement would come out some 2000 times larger.
    GeomaterialFixture f;
    setBoth(f.profile.EL, 3, 1000, 1500);
    Streams s;
    const RockCurveResult r = geomaterialCurve(f.input, s.outputs());
    EXPECT_NEAR(r.curve[0].topMovement, 5.396689e-03f, 2e-4f * 5.396689e-03f);
    EXPECT_NEAR(r.curve[9].topLoad, 1.587568e+02f, 2e-4f * 1.587568e+02f);
    EXPECT_NEAR(r.curve[14].topMovement, 6.242805e-01f, 2e-4f * 6.242805e-01f);
}

TEST(GeomaterialCurve, StressAtMiddleOfTipLayerWhenLastStepIsDeep) {
    GeomaterialFixture f;
    f.input.lastStepDepth = 30; // not below 20 + 2 x 3 ft
    Streams s;
    const RockCurveResult r = geomaterialCurve(f.input, s.outputs());
    // sigma' = 10 x 120 + 10 x 125 - 62.4 x (20 - 5) = 1514 psf; OCR = 19041.3 / 1514;
    // QB = 2.1459 x 1514 x OCR^0.8 x 3.1416 x 9 / 4 / 2000 = 87.035 tons.
    EXPECT_NEAR(r.baseResistance, 87.03528f, 0.01f);
}

TEST(GeomaterialCurve, SiConvertsToKilonewtonsAndMetres) {
    GeomaterialFixture f;
    f.input.si = true;
    Streams s;
    const RockCurveResult r = geomaterialCurve(f.input, s.outputs());
    EXPECT_NEAR(r.curve[0].topLoad, 1.591623e+01f * 8.896f, 0.01f);
    EXPECT_NEAR(r.curve[0].topMovement, 1.509845e-02f / 12 / 3.2808f, 1e-7f);
}

TEST(GeomaterialCurve, UndefinedInputGivesZerosAndAWarning) {
    GeomaterialFixture f;
    setBoth(f.profile.BLOWS, 3, 0, 0); // N = 0: Em = 0 and the curve is undefined
    Streams s;
    const RockCurveResult r = geomaterialCurve(f.input, s.outputs());
    EXPECT_FALSE(r.defined);
    for (const SettlementPoint& p : r.curve) {
        EXPECT_EQ(p.topLoad, 0.0f);
        EXPECT_EQ(p.topMovement, 0.0f);
    }
    EXPECT_NE(s.notes.str().find("GEOMATERIAL LOAD SETTLEMENT CURVE IS UNDEFINED"),
              std::string::npos);
}

// Clay 0-10 ft over strong rock 10-30 ft (intact modulus 72000 tsf, RQD 100, socket 3 ft);
// design depth 20 ft; QB + QS = 5050 tons of which 50 tons above the rock.
struct SocketFixture {
    Profile profile;
    RockCurveInput input;
    SocketFixture() {
        setLayer(profile, 2, SoilType::Clay, 0, 10);
        setLayer(profile, 3, SoilType::StrongRock, 10, 30);
        setBoth(profile.EL, 3, 72000, 72000);
        setBoth(profile.RQD, 3, 100, 100);
        setBoth(profile.BDS, 3, 3, 3);
        input.profile = &profile;
        input.tipLayer = 3;
        input.designDepth = 20;
        input.recordedDepth = 20;
        input.QS = 300;
        input.QB = 4750;
        input.Ec = 288000;
        input.stemDiameter = 3;
        input.DSTART = 3;
        input.sideAtLayerBottom[2] = 50;
        input.sideAtLayerBottom[3] = 300;
    }
};

TEST(RockSocketCurve, UnderClayMatchesReference) {
    SocketFixture f;
    Streams s;
    const RockCurveResult r = rockSocketCurve(f.input, s.outputs());
    ASSERT_TRUE(r.defined);
    EXPECT_FLOAT_EQ(r.socketDiameter, 3.0f);
    // Point 1 by hand: lambda = 10/3, e = 4, Ip = 0.44 - 0.045 x 2/3 = 0.41;
    // P = 0.00018 x 9 x 72000 / 0.41 = 284.49 t, wz = 10 P / (288000 x 7.0686) + 0.00054 ft;
    // through the clay (Qi 50 t) the head takes 297.18 t at 3 x 0.0011324 ft = 0.04077 in.
    const struct {
        int i;
        SettlementPoint p; // pass 1 in the top columns, pass 2 in the tip columns
    } expected[] = {
        {0, {2.971811e+02f, 4.076531e-02f, 3.160462e+02f, 4.246508e-02f}},
        {3, {9.930660e+02f, 1.370033e-01f, 1.008352e+03f, 1.397893e-01f}},
        {7, {4.901216e+03f, 6.862943e-01f, 4.908952e+03f, 6.896553e-01f}},
        {8, {5.039800e+03f, 7.580183e-01f, 5.047779e+03f, 7.614053e-01f}},
        // The zone carries at most Pz = QB + QS - Pa = 4750 + 300 - 50 = 5000 t while the
        // shaft keeps moving: r = 0.1 would give 0.1 x 9 x 72000 / 0.41 = 158049 t. With the
        // clay past its peak (0.75 in pass 1, 0.92 in pass 2, of Qi = 50 t) the head carries
        // 5000 + 37.5 = 5037.5 t and 5000 + 46 = 5046 t.
        {14, {5.037500e+03f, 4.191672e+00f, 5.046000e+03f, 4.195120e+00f}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.i);
        EXPECT_NEAR(r.curve[e.i].topLoad, e.p.topLoad, 2e-4f * e.p.topLoad);
        EXPECT_NEAR(r.curve[e.i].topMovement, e.p.topMovement, 2e-4f * e.p.topMovement);
        EXPECT_NEAR(r.curve[e.i].tipLoad, e.p.tipLoad, 2e-4f * e.p.tipLoad);
        EXPECT_NEAR(r.curve[e.i].tipMovement, e.p.tipMovement, 2e-4f * e.p.tipMovement);
    }
    EXPECT_NE(s.report.str().find("LOAD SETTLEMENT RELATIONSHIP"), std::string::npos);
}

TEST(RockSocketCurve, RockFromTheSurface) {
    // A single rock layer 0-30 ft: no soil above, the head carries the socket alone.
    SocketFixture f;
    Profile rock;
    setLayer(rock, 2, SoilType::StrongRockSideOrBase, 0, 30);
    setBoth(rock.EL, 2, 72000, 72000);
    setBoth(rock.RQD, 2, 50, 50); // Em = 0.14 x 72000 = 10080 tsf, e = 28.57
    setBoth(rock.BDS, 2, 2, 2);
    f.input.profile = &rock;
    f.input.tipLayer = 2;
    f.input.sideAtLayerBottom = {};
    f.input.si = true;
    Streams s;
    const RockCurveResult r = rockSocketCurve(f.input, s.outputs());
    // Ls = 20, Ds = 2, lambda = 10: A = 0.37, B = 0.215,
    // Ip = 0.37 - 18.571 x 0.155 / 40 = 0.298036.
    EXPECT_NEAR(socketInfluenceFactor(10, 28.5714f), 0.298036f, 1e-5f);
    // Point 1: P = 0.00018 x 4 x 10080 / 0.298036 = 24.3515 t;
    // w = 20 x 24.3515 / (288000 x 3.1416) + 0.00036 = 0.00089829 ft.
    EXPECT_NEAR(r.curve[0].topLoad, 24.3515f * 8.896f, 0.01f);
    EXPECT_NEAR(r.curve[0].topMovement, 0.00089829f / 3.2808f, 1e-8f);
    // Pass 2: the side above the rock is nothing, so the same point.
    EXPECT_FLOAT_EQ(r.curve[0].tipLoad, r.curve[0].topLoad);
    // SI problems get no heading.
    EXPECT_EQ(s.report.str(), "");
}

TEST(RockSocketCurve, ZeroSocketDiameterGivesZerosAndAWarning) {
    SocketFixture f;
    setBoth(f.profile.BDS, 3, 0, 0);
    Streams s;
    const RockCurveResult r = rockSocketCurve(f.input, s.outputs());
    EXPECT_FALSE(r.defined);
    for (const SettlementPoint& p : r.curve) {
        EXPECT_EQ(p.topMovement, 0.0f);
        EXPECT_EQ(p.tipMovement, 0.0f);
    }
    EXPECT_NE(s.notes.str().find("ROCK SOCKET LOAD SETTLEMENT CURVE IS UNDEFINED"),
              std::string::npos);
}

TEST(RockSocketCurve, InfluenceAndRqdTables) {
    struct Case {
        float lambda, e, expected;
    } cases[] = {
        {0, 5, 1.1f},
        {25, 5, 0.385f},
        {25, 20, 0.365f - 10 * 0.165f / 40},
        {4, 75, 0.28f - 25 * 0.025f / 50},
        {8, 6000, 0.16f},
        {20, 200, 0.155f - 100 * 0.07f / 4900},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(socketInfluenceFactor(c.lambda, c.e), c.expected, 1e-6f)
            << c.lambda << " " << c.e;
    EXPECT_FLOAT_EQ(rqdModulusFactor(100), 1.0f);
    EXPECT_FLOAT_EQ(rqdModulusFactor(85), 0.6f); // between 0.47 and 0.73
    EXPECT_FLOAT_EQ(rqdModulusFactor(0), 0.1f);
}

TEST(WeakRockCurve, SocketMovementsLoadsAndShortening) {
    // Clay 0-10 ft over weak rock 10-30 ft with a 3 ft socket, design depth 20 ft.
    Profile p;
    setLayer(p, 2, SoilType::Clay, 0, 10);
    setLayer(p, 3, SoilType::WeakRock, 10, 30);
    setBoth(p.BDS, 3, 3, 3);
    RockCurveInput in;
    in.profile = &p;
    in.tipLayer = 3;
    in.designDepth = 20;
    in.QS = 500;
    in.Ec = 288000; // 4e6 psi
    in.stemDiameter = 3;
    in.DSTART = 3;
    in.sideAboveWeakRock = 50;
    std::vector<float> movements;
    in.weakRock = [&movements](float wt, FixedWriter&) {
        movements.push_back(wt);
        // theta above n from the 13th point: Kf = 0.5 + 0.5 x 1.5 / 2 = 0.875.
        return WeakRockResponse{20000, 0.5f, wt > 0.03f ? 2.0f : 0.3f, 100000};
    };
    Streams s;
    const RockCurveResult r = weakRockCurve(in, s.outputs());
    ASSERT_EQ(movements.size(), 15u);
    EXPECT_NEAR(movements[0], 3 * 0.00009f, 1e-9f);
    EXPECT_NEAR(movements[1], 3 * 0.000135f, 1e-9f);
    EXPECT_NEAR(movements[14], 3 * 0.05f, 1e-7f);
    // Point 1: Ps = 20000 x 0.3 x 3.1416 x 3 x 10 + 100000 = 665488 lb (below 1e6 lb),
    // Pb = 3.1416 x 9 x 100000 / 4 = 706860 lb: 686.174 tons. Shortening over zs = 10 ft:
    // 1372348 x 120 / (4e6 x 1017.88) = 0.040447 in; movement 12 x 0.00027 + 0.040447.
    EXPECT_NEAR(r.curve[0].topLoad, 686.174f, 0.01f);
    EXPECT_NEAR(r.curve[0].topMovement, 0.043687f, 1e-5f);
    // Point 15: Ps = 20000 x 0.875 x 94248 + 100000 = 1.7494e6, limited to 1e6 lb;
    // load (1e6 + 706860) / 2000 = 853.43 t.
    EXPECT_NEAR(r.curve[14].topLoad, 853.43f, 0.01f);
    EXPECT_NEAR(r.baseResistance, 9 * 100000 * 0.7854f / 2000, 0.01f);
    EXPECT_NE(s.report.str().find("LOAD SETTLEMENT RELATIONSHIP"), std::string::npos);
}

TEST(WeakRockCurve, ANegativeMobilisationCarriesNoSide) {
    // A socket of almost no length gives a negative shape factor and theta below 0: Kf is
    // held at 0 as in the side method, so the side is the side above the socket alone
    // (50 t = 100000 lb) and no point carries a negative load. Base 0.
    Profile p;
    setLayer(p, 2, SoilType::Clay, 0, 10);
    setLayer(p, 3, SoilType::WeakRock, 10, 30);
    setBoth(p.BDS, 3, 3, 3);
    RockCurveInput in;
    in.profile = &p;
    in.tipLayer = 3;
    in.designDepth = 10.0002f;
    in.QS = 500;
    in.Ec = 288000;
    in.stemDiameter = 3;
    in.DSTART = 3;
    in.sideAboveWeakRock = 50;
    in.weakRock = [](float, FixedWriter&) { return WeakRockResponse{20000, 0.5f, -40.0f, 0}; };
    Streams s;
    const RockCurveResult r = weakRockCurve(in, s.outputs());
    for (const SettlementPoint& point : r.curve) {
        EXPECT_NEAR(point.topLoad, 50.0f, 1e-3f);
    }
    EXPECT_FLOAT_EQ(weakRockKf(-40.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(weakRockKf(0.3f, 0.5f), 0.3f);
    EXPECT_FLOAT_EQ(weakRockKf(2.0f, 0.5f), 0.875f); // 0.5 + 0.5 x 1.5 / 2
}

TEST(RockPointsReport, LayoutOfTheFifteenLines) {
    SettlementCurve curve{};
    curve[0] = {12.5f, 0.25f, 0, 0};
    std::ostringstream out;
    FixedWriter w(out);
    writeRockPointsReport(w, curve, false);
    const std::string text = out.str();
    EXPECT_NE(text.find("\r\n             "
                        "       0.1250E+02       0.2500E+00\r\n"),
              std::string::npos);
}

} // namespace
} // namespace vorlan::engine
