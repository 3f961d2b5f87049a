// Capacity tables of whole runs checked against calculations made by hand from the
// method formulas (the arithmetic is in the comments), through the real library.
#include "ReportTables.h"
#include "ReturnCodes.h"
#include "scratch_run.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vorlan::engine {
namespace {

using testing::ScratchRun;

using test_support::firstTable;

void expectRow(const std::map<double, std::vector<double>>& rows, double length,
               const std::vector<double>& expected) {
    ASSERT_TRUE(rows.count(length)) << "no row at " << length;
    const auto& row = rows.at(length);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Two decimals are printed; the engine computes in single precision.
        EXPECT_NEAR(row[i + 1], expected[i], 0.011) << "length " << length << " column " << i + 1;
    }
}

// One clay layer, 0-40 ft, c = 2000 psf, gamma 120 pcf, alpha and Nc left to their defaults,
// D = 3 ft straight, ASD with FST 2.5 and FSB 3, proposed length 20 ft.
//   alpha: su/pa = 2000/2116.8 = 0.945 <= 1.5 -> 0.55; f = 0.55 * 2000 / 2000 = 0.55 tsf
//   perimeter 3.142 * 3 = 9.426 ft; QS(L) = 0.55 * 9.426 * L = 5.1843 L
//   Nc: 6(1 + 0.2 z / 3) at the top (6) and the bottom (22 -> limited to 9): Nc(z) = 6 + 0.075 z
//   A = 3.142 * 9 / 4 = 7.0695 sq ft; step base 7.0695 * Nc(z) * 1 tsf (Fr = 1, B <= 6.25)
//   two diameters m = 6; weights 0, .2, .4, .6, .5333, .4667 (sum 2.2, sum w k 9.4667)
//   QB(L) = 7.0695 * (6 + 0.075 (L + 9.4667 / 2.2))
//   L = 1:  QS 5.18, QB 7.0695 * 6.39773 = 45.23, QU 50.41, QBD 45.23/3 + 5.18 = 20.26,
//           QDN 15.08 + 2.07 = 17.15, volume 7.0695/27 = 0.26, QU/V 192.54
//   L = 20: QS 103.69, QB 7.0695 * 7.82273 = 55.30, QU 158.99, QBD 122.12, QDN 59.91,
//           volume 5.24, QU/V 30.36
TEST(Acceptance, OneClayLayerMatchesTheHandCalculation) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/accept_clay.vrd"), kClean);
    const auto rows = firstTable(scratch.file("job.vro"));
    expectRow(rows, 1.0, {0.26, 5.18, 45.23, 50.41, 20.26, 17.15, 192.54});
    expectRow(rows, 20.0, {5.24, 103.69, 55.30, 158.99, 122.12, 59.91, 30.36});
    EXPECT_EQ(rows.size(), 20u); // 1 .. 20 ft at the increment of 1 ft
}

// The bundled example: one sand layer 0-40 ft, gamma 120 -> 125, phi 32 -> 34 deg, K 0.5 -> 0.45
// (entered), water table 10 ft, TOPLENG 5 ft, D = 3 ft, proposed length 30 ft.
//   stress at TOPLENG: 5 (120 + 120.625) / 2 = 601.56 psf (water below it);
//   each foot z = 6 .. adds gamma(z) = 120 + z/8, less 62.4 below 10 ft
//   f(z) = sigma(z) tan(phi(z)) K(z) / 2000, phi(z) = 32 + z/20, K(z) = 0.5 - z/800
//   z = 6: sigma 601.56 + 120.75 = 722.31, tan(32.3 deg) = 0.63217, K 0.4925 -> f 0.11244 tsf,
//          QS(6) = 0.11244 * 9.426 = 1.06
//   base by phi (entered): 30 < phi <= 36 -> q = 2.667 (phi - 30), shallow reduction z / 30;
//   L = 6: q at z = 7 .. 12 with weights 0, .2, .4, .6, .5333, .4667 -> QB 16.33
//   (summed foot by foot in the same way, L = 30: QS 60.33, QB 70.05)
TEST(Acceptance, BundledSandExampleMatchesTheHandCalculation) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_EXAMPLES "/pier4.vrd"), kClean);
    const auto rows = firstTable(scratch.file("job.vro"));
    expectRow(rows, 6.0, {1.57, 1.06, 16.33, 17.39, 6.50, 5.87, 11.07});
    expectRow(rows, 20.0, {5.24, 29.42, 49.16, 78.57, 45.80, 28.15, 15.00});
    expectRow(rows, 30.0, {7.85, 60.33, 70.05, 130.37, 83.67, 47.48, 16.60});
}

} // namespace
} // namespace vorlan::engine
