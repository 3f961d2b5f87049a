// Studies of a problem (vorlan/Studies.h): value names, sensitivity checked by hand with the
// alpha method, Monte Carlo statistics, determinism and redraws.
#include "clay_problem.h"
#include "vorlan/Studies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vorlan {
namespace {

using testing::oneClayLayer; // QU at 20 ft below

// QU at 20 ft by the alpha method, in tons:
//   su/pa = cu / 2116.8 is at most 1.5 for cu up to 3175 psf -> alpha 0.55
//   QS = alpha cu / 2000 x perimeter (3.142 x 3 = 9.426 ft) x 20 ft = 0.05184 cu
//   QB = Nc cu / 2000 x area (3.142 x 9 / 4 = 7.0695 sq ft) = 0.031813 cu
//   (the same unit base all through the zone below the tip, so the weighted mean is it)
double handQU(double cu) {
    const double alpha = 0.55;
    const double qs = alpha * cu / 2000 * (3.142 * 3) * 20;
    const double qb = 9 * cu / 2000 * (3.142 * 9 / 4);
    return qs + qb;
}

TEST(StudyValues, NamesReachTheValuesOfTheProblemAndItsLayers) {
    Problem p = oneClayLayer();
    EXPECT_EQ(studyValue(p, "wtd"), 10);
    EXPECT_EQ(studyValue(p, "layer1.cu"), 2000);
    EXPECT_EQ(studyValue(p, "LAYER1.CU"), 2000);
    p.layers[0].cohesion = {1000, 3000};
    EXPECT_EQ(studyValue(p, "layer1.cu"), 2000); // the mean of the two ends
    scaleStudyValue(p, "layer1.cu", 1.5);
    EXPECT_EQ(p.layers[0].cohesion, (Ends{1500, 4500}));
    setStudyValue(p, "layer1.cu", 1500); // both ends scaled to the mean asked for
    EXPECT_EQ(p.layers[0].cohesion, (Ends{750, 2250}));
    setStudyValue(p, "ec", 4000000);
    EXPECT_EQ(p.shaftModulus, 4000000);

    const char* refused[] = {"layer1.phi", "layer2.cu", "layer0.cu", "layer.cu",
                             "layer1",     "depth",     "layer1.x",  "layer1x.cu"};
    for (const char* name : refused)
        EXPECT_THROW(studyValue(p, name), ProblemError) << name;
    try {
        studyValue(p, "layer1.phi");
    } catch (const ProblemError& e) {
        EXPECT_EQ(std::string(e.what()), "\"layer1.phi\": layer 1 (clay) has no value phi");
    }
}

TEST(StudySpecs, RelativeChangesAndRangesAreRead) {
    const auto v = parseVariations("layer2.cu=20%,wtd=5:10,layer3.phi=0.1,ec=9:3");
    ASSERT_EQ(v.size(), 4u);
    EXPECT_TRUE(v[0].relative);
    EXPECT_DOUBLE_EQ(v[0].change, 0.2);
    EXPECT_FALSE(v[1].relative);
    EXPECT_EQ(v[1].low, 5);
    EXPECT_EQ(v[1].high, 10);
    EXPECT_DOUBLE_EQ(v[2].change, 0.1);
    EXPECT_EQ(v[3].low, 3); // a range given high first
    for (const char* bad : {"", "layer2.cu", "layer2.cu=", "=20%", "layer2.cu=abc", "wtd=0%",
                            "wtd=100%", "wtd=5:x", "wtd=20%,"})
        EXPECT_THROW(parseVariations(bad), ProblemError) << bad;

    const auto s = parseScatter("layer2.cu=0.3,layer3.phi=0");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].cov, 0.3);
    for (const char* bad : {"layer2.cu=-0.1", "layer2.cu", "layer2.cu=x"})
        EXPECT_THROW(parseScatter(bad), ProblemError) << bad;
}

TEST(Sensitivity, ClayStrengthAgreesWithTheAlphaMethodAtTheLowAndHighValues) {
    const Problem p = oneClayLayer(2000);
    const SensitivityResult s =
        sensitivity(p, parseVariations("layer1.cu=20%,layer1.cu=1500:2500"));
    ASSERT_EQ(s.diameters.size(), 1u);
    EXPECT_FALSE(s.measure.designLength);
    EXPECT_EQ(s.measure.unit, "tons");
    // results are printed to two decimals and computed in single precision
    EXPECT_NEAR(s.base[0], handQU(2000), 0.02); // 167.31
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.rows[0].lowValue, 1600);
    EXPECT_EQ(s.rows[0].highValue, 2400);
    EXPECT_NEAR(s.rows[0].low[0], handQU(1600), 0.02);  // 133.85
    EXPECT_NEAR(s.rows[0].high[0], handQU(2400), 0.02); // 200.77
    EXPECT_NEAR(s.rows[1].low[0], handQU(1500), 0.02);
    EXPECT_NEAR(s.rows[1].high[0], handQU(2500), 0.02);
}

TEST(Sensitivity, TheDesignLengthIsTheMeasureWhenTheLoadIsGiven) {
    Problem p = oneClayLayer(2000);
    p.computationMode = 1;
    p.designLoad = 100; // QU at L: 0.05184 cu L + QB; QDN = QS/2.5 + QB/3
    const SensitivityResult s = sensitivity(p, parseVariations("layer1.cu=20%"));
    EXPECT_TRUE(s.measure.designLength);
    EXPECT_EQ(s.measure.unit, "ft");
    // a weaker clay needs a longer shaft, a stronger one a shorter
    EXPECT_GT(s.rows[0].low[0], s.base[0]);
    EXPECT_LT(s.rows[0].high[0], s.base[0]);
    // QDN(L) = 0.05184 cu L / 2.5 + 0.031813 cu / 3: the first whole foot above 100 tons
    const auto designLength = [](double cu) {
        for (int length = 1;; ++length)
            if (0.05184 / 20 * cu * length / 2.5 + 0.031813 * cu / 3 > 100) return length;
    };
    EXPECT_EQ(s.base[0], designLength(2000));
    EXPECT_EQ(s.rows[0].low[0], designLength(1600));
    EXPECT_EQ(s.rows[0].high[0], designLength(2400));
}

TEST(Sensitivity, AChangeThatMakesAValueInvalidIsRefusedBeforeAnyAnalysis) {
    const Problem p = oneClayLayer();
    // stem diameters above 100 ft are refused by the input stage
    EXPECT_THROW(sensitivity(p, parseVariations("dstart=2:150")), ProblemError);
    EXPECT_THROW(sensitivity(p, parseVariations("layer1.phi=10%")), ProblemError);
}

TEST(Statistics, PercentilesInterpolateBetweenOrderStatistics) {
    const Statistics s = statisticsOf({5, 1, 4, 2, 3});
    EXPECT_EQ(s.count, 5u);
    EXPECT_DOUBLE_EQ(s.mean, 3);
    EXPECT_DOUBLE_EQ(s.standardDeviation, std::sqrt(2.5)); // (4 + 1 + 0 + 1 + 4) / 4
    EXPECT_DOUBLE_EQ(s.p5, 1.2);                           // h = 0.05 x 4 = 0.2
    EXPECT_DOUBLE_EQ(s.p50, 3);
    EXPECT_DOUBLE_EQ(s.p95, 4.8);
    const Statistics one = statisticsOf({7, std::nan("")});
    EXPECT_EQ(one.count, 1u);
    EXPECT_EQ(one.p5, 7);
    EXPECT_EQ(one.standardDeviation, 0);
    EXPECT_TRUE(std::isnan(statisticsOf({}).mean));
}

TEST(MonteCarlo, WithoutScatterEveryPercentileIsTheSingleAnalysis) {
    const Problem p = oneClayLayer();
    const MonteCarloResult mc = monteCarlo(p, parseScatter("layer1.cu=0"), 25, 11, 2);
    const AnalysisResult single = analyse(p);
    ASSERT_EQ(mc.statistics.size(), 1u);
    const double qu = single.diameters[0].design()->QU;
    for (double v :
         {mc.statistics[0].mean, mc.statistics[0].p5, mc.statistics[0].p50, mc.statistics[0].p95})
        EXPECT_EQ(v, qu);
    EXPECT_EQ(mc.statistics[0].standardDeviation, 0);
    EXPECT_EQ(mc.statistics[0].count, 25u);
}

TEST(MonteCarlo, TheSameSeedGivesTheSameSamplesOnAnyNumberOfThreads) {
    const Problem p = oneClayLayer();
    const auto scatter = parseScatter("layer1.cu=0.3,layer1.gamma=0.05");
    const MonteCarloResult one = monteCarlo(p, scatter, 40, 5, 1);
    for (int threads : {2, 3, 8}) {
        const MonteCarloResult many = monteCarlo(p, scatter, 40, 5, threads);
        for (std::size_t i = 0; i < 40; ++i) {
            EXPECT_EQ(many.samples[i].values, one.samples[i].values) << threads;
            EXPECT_EQ(many.samples[i].measure, one.samples[i].measure) << threads;
        }
        EXPECT_EQ(many.statistics[0].p50, one.statistics[0].p50);
    }
    const MonteCarloResult other = monteCarlo(p, scatter, 40, 6, 2);
    EXPECT_NE(other.samples[0].values, one.samples[0].values);
}

// QU is proportional to cu in this problem, so its scatter is that of the drawn cu: a
// lognormal of mean 2000 and COV 0.2. Over 2000 samples the mean lies within 3 standard
// errors (0.2 / sqrt(2000) = 0.45 %) and the COV within a few per cent of 0.2.
TEST(MonteCarlo, DrawnValuesHaveTheEnteredMeanAndTheGivenScatter) {
    const Problem p = oneClayLayer(2000);
    const MonteCarloResult mc = monteCarlo(p, parseScatter("layer1.cu=0.2"), 2000, 1, 0);
    double sum = 0, squares = 0;
    for (const MonteCarloSample& s : mc.samples) {
        ASSERT_EQ(s.code, 0);
        sum += s.values[0];
    }
    const double mean = sum / 2000;
    for (const MonteCarloSample& s : mc.samples)
        squares += (s.values[0] - mean) * (s.values[0] - mean);
    EXPECT_NEAR(mean, 2000, 2000 * 3 * 0.2 / std::sqrt(2000.0));
    EXPECT_NEAR(std::sqrt(squares / 1999) / mean, 0.2, 0.012);
    const Statistics& qu = mc.statistics[0];
    EXPECT_NEAR(qu.mean, handQU(2000), handQU(2000) * 0.014);
    EXPECT_NEAR(qu.standardDeviation / qu.mean, 0.2, 0.012);
    // a lognormal is skewed: its median lies below its mean
    EXPECT_LT(qu.p50, qu.mean);
    EXPECT_LT(qu.p5, qu.p50);
    EXPECT_GT(qu.p95, qu.p50);
}

TEST(MonteCarlo, AValueDrawnOutsideTheLimitsIsDrawnAgain) {
    Problem p = oneClayLayer();
    p.minDiameter = 90; // stem diameters above 100 ft are refused: about 1 draw in 4 here
    const MonteCarloResult mc = monteCarlo(p, parseScatter("dstart=0.15"), 200, 3, 2);
    EXPECT_EQ(mc.notDrawn, 0u);
    for (const MonteCarloSample& s : mc.samples) {
        ASSERT_EQ(s.values.size(), 1u);
        EXPECT_LE(s.values[0], 100);
    }
}

TEST(MonteCarlo, AFrictionAngleDrawnBeyondItsLimitIsDrawnAgain) {
    Problem p;
    p.minDiameter = 3;
    p.shaftModulus = 3600000;
    p.shaftLength = 20;
    Layer sand;
    sand.bottom = 40;
    sand.unitWeight = {120, 120};
    sand.frictionAngle = {44, 44};
    sand.ko = {0.5, 0.5};
    p.layers.push_back(sand);
    // phi up to 50 degrees: with COV 0.1 about one draw in 9 lies beyond
    const MonteCarloResult mc = monteCarlo(p, parseScatter("layer1.phi=0.1"), 300, 4, 2);
    EXPECT_EQ(mc.notDrawn, 0u);
    double largest = 0;
    for (const MonteCarloSample& s : mc.samples)
        largest = std::max(largest, s.values[0]);
    EXPECT_LE(largest, 50);
    EXPECT_GT(largest, 48); // the upper tail is there, up to the limit
    try {
        sensitivity(p, parseVariations("layer1.phi=20%"));
        ADD_FAILURE() << "a friction angle of 52.8 degrees was analysed";
    } catch (const ProblemError& e) {
        EXPECT_NE(std::string(e.what()).find("The friction angle must be from 0 to 50 degrees."),
                  std::string::npos)
            << e.what();
    }
}

TEST(MonteCarlo, FailedRunsAreCountedAndTheStudyGoesOn) {
    Problem p = oneClayLayer(2000);
    p.computationMode = 1;
    p.designLoad = 300; // about the largest load 60 ft of this clay carries
    const MonteCarloResult mc = monteCarlo(p, parseScatter("layer1.cu=0.3"), 200, 2, 2);
    EXPECT_GT(mc.needAnotherLayer, 0u);
    EXPECT_EQ(mc.statistics[0].count + mc.needAnotherLayer + mc.errors, 200u);
    EXPECT_THROW(monteCarlo(p, parseScatter("layer1.cu=0.3"), 0, 1), ProblemError);
    EXPECT_THROW(monteCarlo(p, parseScatter("layer1.phi=0.3"), 10, 1), ProblemError);
}

} // namespace
} // namespace vorlan
