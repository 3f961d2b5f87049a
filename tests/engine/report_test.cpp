// The report blocks compared character by character with their fixed layouts.
#include "Report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vorlan::engine {
namespace {

// Joins lines with the writer's CR LF.
std::string lines(std::initializer_list<std::string> text) {
    std::string out;
    for (const std::string& line : text) {
        out += line + "\r\n";
    }
    return out;
}

template <typename Write> std::string written(Write write) {
    std::ostringstream stream;
    FixedWriter out(stream);
    write(out);
    return stream.str();
}

// Each block opens with one empty line. The two values print with two decimals (2.0f as 2.00), and
// each underline is compared at its exact length, 55 and 54 dashes.
TEST(ReportTest, FactorsOfSafetyAndSoilHeading) {
    EXPECT_EQ(
        written([](FixedWriter& w) { writeFactorsOfSafety(w, 2.0f, 3.0f); }),
        lines({"", "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE FRICTION CAPACITY = 2.00",
               "     " + std::string(55, '-'),
               "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY = 3.00",
               "     " + std::string(54, '-')}));
    // The soil heading takes no values. It always writes two empty lines, the title and a 15-dash
    // underline.
    EXPECT_EQ(written([](FixedWriter& w) { writeSoilHeading(w); }),
              lines({"", "", "     SOIL INFORMATION", "     ---------------"}));
}

TEST(ReportTest, ShaftBlockEnglishAndSi) {
    // RATIO 2.5, D 3 ft, 45 degrees: B 7.5 ft, Hb 2.5 ft, Vb 2.32377 cu yd.
    const ShaftBlockValues v{3.0f, 7.5f, 2.5f, 45.0f, 5.0f, 1.4f, 10.18008f, 3600000.0f, 2.32377f};
    EXPECT_EQ(written([&](FixedWriter& w) { writeShaftBlock(w, v, false); }),
              lines({"", "", "     DRILLED SHAFT INFORMATION", "     -------------------------",
                     "      DIAMETER OF STEM          =    3.000  FT.",
                     "      DIAMETER OF BASE          =    7.500  FT.",
                     "      END OF STEM TO BASE       =    2.500  FT.",
                     "      ANGLE OF BELL             =   45.000  DEG.",
                     "      IGNORED TOP PORTION       =    5.000  FT.",
                     "      IGNORED BOTTOM PORTION    =    1.400  FT.",
                     "      AREA OF ONE PERCENT STEEL =   10.180  SQ.IN.",
                     "      ELASTIC MODULUS, Ec       = 0.360E+07 LB/SQ IN",
                     "      VOLUME OF UNDERREAM       =    2.324  CU.YDS.", ""}));
    // SI: 3 ft = 0.914 m, 7.5 ft = 2.286 m, 2.5 ft = 0.762 m, 5 ft = 1.524 m, 1.4 ft =
    // 0.427 m; steel 10.18 in2 = 0.00657 m2; 2.32377 cu yd / 1.3078 = 1.777 m3.
    const ShaftBlockValues s{3.0f, 7.5f, 2.5f, 45.0f, 5.0f, 1.4f, 10.18008f, 24800000.0f, 2.32377f};
    // The same lengths in feet come out in metres, so the writer converts at write time: 7.5 *
    // 0.3048 = 2.286 and 1.4 * 0.3048 = 0.42672, printed 0.427. The angle is unchanged. Ec is
    // printed exactly as given (24800000 as 0.248E+08), so the caller must supply it already in SI
    // units.
    EXPECT_EQ(written([&](FixedWriter& w) { writeShaftBlock(w, s, true); }),
              lines({"", "", "     DRILLED SHAFT INFORMATION", "     -------------------------",
                     "      DIAMETER OF STEM          =    0.914  M",
                     "      DIAMETER OF BASE          =    2.286  M",
                     "      END OF STEM TO BASE       =    0.762  M",
                     "      ANGLE OF BELL             =   45.000  DEG.",
                     "      IGNORED TOP PORTION       =    1.524  M",
                     "      IGNORED BOTTOM PORTION    =    0.427  M",
                     "      AREA OF ONE PERCENT STEEL =    0.007  SQ. M",
                     "      ELASTIC MODULUS, Ec       = 0.248E+08 KN/SQ M",
                     "      VOLUME OF UNDERREAM       =    1.777  CU. M", ""}));
}

TEST(ReportTest, LegendsOfBothDesignMethods) {
    // Both legends share this heading. It has two empty lines before the title and one after the
    // underline.
    const std::string head =
        lines({"", "", "     PREDICTED RESULTS", "     -----------------", ""});
    EXPECT_EQ(written([](FixedWriter& w) { writeLegend(w, false); }),
              head + lines({"     QS     = ULTIMATE SIDE RESISTANCE;",
                            "     QB     = ULTIMATE BASE RESISTANCE;",
                            "     WT     = WEIGHT OF DRILLED SHAFT (FOR UPLIFT CAPACITY ONLY);",
                            "     QU     = TOTAL ULTIMATE RESISTANCE;",
                            "     QBD    = TOTAL ALLOWABLE LOAD USING A FACTOR OF SAFETY",
                            "              APPLIED TO THE ULTIMATE BASE RESISTANCE;",
                            "     QDN    = TOTAL ALLOWABLE LOAD USING FACTORS OF SAFETY",
                            "              APPLIED TO THE ULTIMATE SIDE RESISTANCE AND",
                            "              THE ULTIMATE BASE RESISTANCE."}));
    // In the LRFD legend the labels are one column wider to fit "LRFD QS", and the WT line is
    // shortened to suit. Because the whole text is compared, any change in wording or alignment
    // fails the test.
    EXPECT_EQ(written([](FixedWriter& w) { writeLegend(w, true); }),
              head + lines({"     QS      = ULTIMATE SIDE RESISTANCE;",
                            "     QB      = ULTIMATE BASE RESISTANCE;",
                            "     WT      = WEIGHT OF DRILLED SHAFT (UPLIFT CAPACITY ONLY);",
                            "     QU      = TOTAL ULTIMATE RESISTANCE;",
                            "     LRFD QS = TOTAL SIDE FRICTION USING LRFD RESISTANCE FACTOR",
                            "               TO THE ULTIMATE SIDE RESISTANCE;",
                            "     LRFD QB = TOTAL BASE BEARING USING LRFD RESISTANCE FACTOR",
                            "               TO THE ULTIMATE BASE RESISTANCE",
                            "     LRFD QU = TOTAL CAPACITY WITH LRFD RESISTANCE FACTOR."}));
}

// The eight cases cover every combination of the three flags. In English, uplift puts WT in place
// of QB, and with LRFD also in place of LRFD QB. In SI with LRFD, the LRFD QB column stays. The
// unit line depends on si and lrfd only.
TEST(ReportTest, ColumnHeadingsOfEveryCase) {
    struct Case {
        bool si, lrfd, uplift;
        std::string first, second;
    };
    const std::string englishAsd = "     (FEET)  (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)"
                                   "  (TONS/CU.YDS)";
    const std::string englishLrfd = "     (FEET)  (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   "
                                    "(TONS)    (TONS)";
    // The SI unit lines end with a trailing blank, and that blank is part of the expected output.
    const std::string siAsd = "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )"
                              "  ( KN /CU.M) ";
    const std::string siLrfd = "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )"
                               "  ( KN ) ";
    const Case cases[] = {
        {false, false, false,
         "     LENGTH  VOLUME     QS      QB      QU       QBD      QDN      QU/VOLUME",
         englishAsd},
        {false, true, false,
         "     LENGTH  VOLUME     QS      QB      QU     LRFD QS  LRFD QB   LRFD QU", englishLrfd},
        {false, false, true,
         "     LENGTH  VOLUME     QS      WT      QU       QBD      QDN      QU/VOLUME",
         englishAsd},
        {false, true, true,
         "     LENGTH  VOLUME     QS      WT      QU     LRFD QS      WT   LRFD QU", englishLrfd},
        {true, false, false,
         "     LENGTH  VOLUME    QS     QB        QU       QBD     QDN     QU/VOLUME", siAsd},
        {true, true, true,
         "     LENGTH  VOLUME    QS     WT        QU      LRFD QS  LRFD QB   LRFD QU", siLrfd},
        // Labelled by design method as the English headings are.
        {true, true, false,
         "     LENGTH  VOLUME    QS     QB        QU      LRFD QS  LRFD QB   LRFD QU", siLrfd},
        {true, false, true,
         "     LENGTH  VOLUME    QS     WT        QU       QBD     QDN     QU/VOLUME", siAsd},
    };
    // The flags are streamed after a failure as three 0/1 digits, so a mismatch can be traced back
    // to its case.
    for (const Case& c : cases) {
        EXPECT_EQ(written([&](FixedWriter& w) { writeColumnHeadings(w, c.si, c.lrfd, c.uplift); }),
                  lines({"", c.first, c.second}))
            << c.si << c.lrfd << c.uplift;
    }
}

TEST(ReportTest, TableRowsInTheirFixedFormats) {
    // The row holds length, volume, QS, QB, QU, QBD, QDN and QU/volume. The length prints with one
    // decimal and width 9. The middle columns take width 9 with two decimals, or one decimal when
    // the flag is set (7.854 becomes 7.9). The last column takes width 10 with two decimals in
    // both layouts.
    const ReportRow row{30.0f, 7.854f, 60.33f, 70.04f, 130.38f, 83.68f, 47.48f, 16.6f};
    EXPECT_EQ(written([&](FixedWriter& w) { writeTableRow(w, row, false); }),
              lines({"     30.0     7.85    60.33    70.04   130.38    83.68    47.48     16.60"}));
    EXPECT_EQ(written([&](FixedWriter& w) { writeTableRow(w, row, true); }),
              lines({"     30.0      7.9     60.3     70.0    130.4     83.7     47.5     16.60"}));
    // 123456.7 fits F9.2; 1234567.0 does not.
    const ReportRow wide{1, 1, 123456.7f, 1234567.0f, 0, 0, 0, 0};
    EXPECT_EQ(written([&](FixedWriter& w) { writeTableRow(w, wide, false); }),
              lines({"      1.0     1.00123456.70*********     0.00     0.00     0.00      0.00"}));
}

TEST(ReportTest, MostEfficientShaftEnglishAndSi) {
    // The fields are stem, base, length, volume, capacity and QU/volume. The length prints without
    // decimals ("40."), and the capacity sits in a wider field than the other values.
    const MostEfficientShaft english{3.0f, 7.5f, 40.0f, 12.5f, 345.67f, 27.65f};
    EXPECT_EQ(
        written([&](FixedWriter& w) { writeMostEfficientShaft(w, english, false); }),
        lines({"", "", "",
               " THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE APPEARS TO BE THE "
               "FOLLOWING ONE:",
               "", "  DIAMETER OF STEM       = 3.00 FT.", "", "  DIAMETER OF BASE       = 7.50 FT.",
               "", "  ESTIMATED SHAFT LENGTH =  40. FT.", "",
               "  VOLUME OF CONCRETE     =  12.50 CU.YDS.", "",
               "  ULTIMATE LOAD CAPACITY =    345.67 TONS", "",
               "  QU/VOLUME OF CONCRETE  =  27.65 TONS/CU.YD."}));
    // These values are already in metres and kN and are printed as given (0.9 comes out as 0.9 M),
    // unlike the shaft block, which converts from feet. The SI layout has its own spacing: a
    // one-blank indent, a double blank after PROFILE, one-decimal diameters and two blanks after
    // KN.
    const MostEfficientShaft si{0.9f, 2.3f, 12.0f, 9.56f, 3075.3f, 321.7f};
    EXPECT_EQ(
        written([&](FixedWriter& w) { writeMostEfficientShaft(w, si, true); }),
        lines({"", "", "",
               " THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE  APPEARS TO BE THE "
               "FOLLOWING ONE:",
               "", " DIAMETER OF STEM       =   0.9 M", "", " DIAMETER OF BASE       =   2.3 M", "",
               " ESTIMATED SHAFT LENGTH =   12. M", "", " VOLUME OF CONCRETE     =    9.56 CU.M",
               "", " ULTIMATE LOAD CAPACITY =    3075.30 KN  ", "",
               " QU/VOLUME OF CONCRETE  =  321.70 KN /CU.M"}));
}

TEST(ReportTest, NeedAnotherLayerAndRockNote) {
    EXPECT_EQ(written([](FixedWriter& w) { writeNeedAnotherSoilLayer(w); }),
              lines({"", "   *********** NEED ANOTHER SOIL LAYER ************"}));
    // The rock note has no indent. Its 60-dash underline is exactly as long as its title line.
    EXPECT_EQ(
        written([](FixedWriter& w) { writeRockNote(w); }),
        lines({"", "", "ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI (6894 kPA)",
               std::string(60, '-'), "IF THE SETTLEMENT IS LESS THAN 0.4 IN. (10 mm), THE LOAD IS",
               "CARRIED ENTIRELY IN SIDE RESISTANCE.  IF THE SETTLEMENT IS",
               "GREATER THAN 0.4 IN. (10 MM), THE LOAD IS CARRIED ENTIRELY", "IN END BEARING."}));
}

// A prepared profile with one layer at position 2.
Profile oneLayer(int type, float top, float bottom) {
    // Only slot 2 is filled, and the echo prints it as layer 1, as the expected headings show.
    // Callers fill the two-row arrays as {top, bottom}, each indexed by layer slot.
    Profile p;
    p.NLAY = 2;
    // The type is stored twice, as an integer and as a float. Both copies must agree for the echo
    // to pick the layer's wording.
    p.soilType[2] = type;
    p.SOIL[2] = static_cast<float>(type);
    p.topDepth[2] = top;
    p.DEPTH[2] = bottom;
    // These two are the LRFD resistance factors. They appear in the echo only when the design
    // method asks for them, as in the clay case.
    p.sideFactor[2] = 0.55f;
    p.baseFactor[2] = 0.5f;
    return p;
}

TEST(ReportTest, ClayEchoEnglishWithLrfdFactors) {
    Profile p = oneLayer(2, 5.0f, 10.0f);
    // The alpha coefficient differs between top (0.55) and bottom (0.5), so a mix-up between the
    // two rows would show in the output.
    p.sideCoefficient = {{0, 0, 0.55f}, {0, 0, 0.5f}};
    p.NC = {{0, 0, 6.0f}, {0, 0, 9.0f}};
    p.CU = {{0, 0, 1000.0f}, {0, 0, 1400.0f}};
    p.BLOWS = {{0, 0, 8.0f}, {0, 0, 10.0f}};
    p.GAMMA = {{0, 0, 120.0f}, {0, 0, 122.0f}};
    // A transfer limit of 1e10 prints as 0.100E+11. The friction angle is never set, yet it is
    // expected to print as 0.000E+00.
    p.TRANLM = {{0, 0, 1e10f}, {0, 0, 2000.0f}};
    ProblemValues problem;
    // With designMethod 1 the echo ends with the two LRFD factor lines and a closing empty line.
    // The clay heading has five leading blanks and one blank before the number.
    problem.designMethod = 1;
    EXPECT_EQ(written([&](FixedWriter& w) { writeLayerEcho(w, problem, p, 2); }),
              lines({"     LAYER NO 1----CLAY",
                     "",
                     "       AT THE TOP",
                     "       STRENGTH REDUCTION FACTOR-ALPHA                   = 0.550E+00",
                     "       END BEARING COEFFICIENT-Nc                        = 0.600E+01",
                     "       UNDRAINED SHEAR STRENGTH, LB/SQ FT                = 0.100E+04",
                     "       INTERNAL FRICTION ANGLE, DEG.                     = 0.000E+00",
                     "       BLOWS PER FOOT FROM STANDARD PENETRATION TEST     = 0.800E+01",
                     "       SOIL UNIT WEIGHT, LB/CU FT                        = 0.120E+03",
                     "       MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT          = 0.100E+11",
                     "       DEPTH, FT                                         = 0.500E+01",
                     "",
                     "       AT THE BOTTOM",
                     "       STRENGTH REDUCTION FACTOR-ALPHA                   = 0.500E+00",
                     "       END BEARING COEFFICIENT-Nc                        = 0.900E+01",
                     "       UNDRAINED SHEAR STRENGTH, LB/SQ FT                = 0.140E+04",
                     "       INTERNAL FRICTION ANGLE, DEG.                     = 0.000E+00",
                     "       BLOWS PER FOOT FROM STANDARD PENETRATION TEST     = 0.100E+02",
                     "       SOIL UNIT WEIGHT, LB/CU FT                        = 0.122E+03",
                     "       MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT          = 0.200E+04",
                     "       DEPTH, FT                                         = 0.100E+02",
                     "",
                     "       LRFD RESISTANCE FACTOR (SIDE FRICTION)            = 0.550E+00",
                     "       LRFD RESISTANCE FACTOR (TIP RESISTANCE)           = 0.500E+00",
                     ""}));
}

TEST(ReportTest, WeakRockEchoSiPadsLabelsTo51) {
    // Internal units: ft, psf, moduli in tsf.
    Profile p = oneLayer(6, 25.0f * 3.2808f, 30.0f * 3.2808f);
    p.BDS = {{0, 0, 1.0f * 3.2808f}, {0, 0, 1.0f * 3.2808f}};
    // Slump, interface angle and RQD are printed as stored with no conversion, so 0.1 appears as
    // 0.100E+00 M.
    p.slump = {{0, 0, 0.1f}, {0, 0, 0.1f}};
    p.interfaceFriction = {{0, 0, 30.0f}, {0, 0, 30.0f}};
    p.QUR = {{0, 0, 2000.0f * 20.885f}, {0, 0, 2000.0f * 20.885f}};
    p.EL = {{0, 0, 5e6f * 20.885f / 2000.0f}, {0, 0, 5e6f * 20.885f / 2000.0f}};
    p.RQD = {{0, 0, 70.0f}, {0, 0, 70.0f}};
    ProblemValues problem;
    problem.si = true;
    // With designMethod 2 no LRFD factor lines follow the bottom block. The weak-rock heading has
    // four leading blanks and two blanks before the number.
    problem.designMethod = 2;
    // The top and bottom blocks differ only in depth. Each block ends with an empty line.
    const auto block = [](const std::string& depth) {
        return lines({"       DIAMETER OF SOCKET, M                              = 0.100E+01",
                      "       SLUMP OF CONCRETE, M                               = 0.100E+00",
                      "       ANGLE OF INTERFACE FRICTION, DEG.                  = 0.300E+02",
                      "       UNIAXIAL COMPRESSION STRENGTH OF ROCK,KN/SQ M      = 0.200E+04",
                      "       ELASTIC MODULUS FOR THE INTACT ROCK, KN/SQ M       = 0.500E+07",
                      "       ROCK QUALITY DESIGNATION (RQD) %                   = 0.700E+02",
                      "       DEPTH, M                                           = " + depth, ""});
    };
    EXPECT_EQ(written([&](FixedWriter& w) { writeLayerEcho(w, problem, p, 2); }),
              lines({"    LAYER NO  1----WEAK ROCK", "", "       AT THE TOP"}) +
                  block("0.250E+02") + lines({"       AT THE BOTTOM"}) + block("0.300E+02"));
}

TEST(ReportTest, GravelEchoStartsWithBeta) {
    Profile p = oneLayer(9, 0.0f, 10.0f);
    p.sideCoefficient = {{0, 0, 0.8f}, {0, 0, 0.9f}};
    p.BLOWS = {{0, 0, 50.0f}, {0, 0, 55.0f}};
    p.GAMMA = {{0, 0, 130.0f}, {0, 0, 130.0f}};
    p.TRANLM = {{0, 0, 1e10f}, {0, 0, 1e10f}};
    ProblemValues problem;
    const std::string text = written([&](FixedWriter& w) { writeLayerEcho(w, problem, p, 2); });
    // Only the text before the first "BLOWS" is checked, so it ends with that line's 7-blank
    // indent. If "BLOWS" is missing, find returns npos and substr keeps the whole text, so the
    // comparison fails rather than throwing.
    EXPECT_EQ(text.substr(0, text.find("BLOWS")),
              lines({"    LAYER NO  1----GRAVEL", "", "       AT THE TOP",
                     "       SKIN FRICTION COEFFICIENT- BETA                   = 0.800E+00"}) +
                  "       ");
}

} // namespace
} // namespace vorlan::engine
