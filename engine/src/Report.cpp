/*
 * Writes the fixed-column text report through FixedWriter: the factors of safety, the soil echo,
 * the drilled-shaft block, the legend, the column headings, the table rows and closing notes. The
 * layer echo uses EchoUnits to turn the profile's internal feet, psf, pcf and tsf back into the
 * units of entry. writeTableRow and writeMostEfficientShaft print their values as given and choose
 * only decimals and labels by the si flag. writeColumnHeadings and rowValues describe one table,
 * so a width changed in one has to be matched in the other. rowValues is the only writer that
 * leaves its line open, and writeTableRow ends it.
 */
#include "Report.h"

#include "ProfilePreparation.h"

#include <string>
#include <string_view>

namespace vorlan::engine {

namespace {

// A label padded with blanks to its width and followed by "=", then the value as E10.3.
void labelledValue(FixedWriter& out, std::string_view label, int width, float value) {
    // A label longer than width is kept whole and pushes the value to the right. Shorter labels
    // are padded with blanks, so with width 50 the "=" falls in column 58 after the seven leading
    // spaces.
    std::string padded(label);
    if (static_cast<int>(padded.size()) < width) {
        padded.append(static_cast<std::size_t>(width) - padded.size(), ' ');
    }
    out.spaces(7).text(padded).text("=").exponent(value, 10, 3).endLine();
}

// Conversions from the internal units to those the echo shows.
struct EchoUnits {
    // When false, every conversion except the modulus passes the value through unchanged.
    bool si;
    // Each conversion divides by the factor that convertToInternalUnits multiplied by, so SI
    // values echo in the units they were entered in.
    float length(float feet) const { return si ? feet / kFeetPerMetre : feet; }
    float stress(float psf) const { return si ? psf / kPsfPerKilopascal : psf; }
    float unitWeight(float pcf) const { return si ? pcf / kPcfPerKnPerCubicMetre : pcf; }
    // Moduli are held in tsf: lb/in2 in English problems, kN/m2 in SI problems.
    float modulus(float tsf) const {
        // English moduli go from tsf back to lb/in2. SI moduli go from tsf to psf and then to
        // kN/m2, undoing the two steps of the input conversion.
        return si ? tsf * kPsfPerTsf / kPsfPerKilopascal : tsf * kPsiPerTsf;
    }
};

void writeLayerHeading(FixedWriter& out, int type, int number) {
    // Sand, clay and shale use five spaces and a two-wide number; the others use four spaces and a
    // three-wide number. Either way the number ends seven characters in, so headings line up. Any
    // type value not listed gets the gravel heading.
    switch (static_cast<SoilType>(type)) {
    case SoilType::Sand:
        out.spaces(5).text("LAYER NO").integer(number, 2).text("----SAND");
        break;
    case SoilType::Clay:
        out.spaces(5).text("LAYER NO").integer(number, 2).text("----CLAY");
        break;
    case SoilType::Shale:
        out.spaces(5).text("LAYER NO").integer(number, 2).text("----CLAY SHALE");
        break;
    case SoilType::StrongRockSideOrBase:
    case SoilType::StrongRock:
        out.spaces(4).text("LAYER NO").integer(number, 3).text("----STRONG ROCK");
        break;
    case SoilType::IntermediateGeomaterial:
        out.spaces(4).text("LAYER NO").integer(number, 3).text("----DECOMPOSED ROCK");
        break;
    case SoilType::WeakRock:
        out.spaces(4).text("LAYER NO").integer(number, 3).text("----WEAK ROCK");
        break;
    case SoilType::GravellySand:
        out.spaces(4).text("LAYER NO").integer(number, 3).text("----GRAVELLEY SAND");
        break;
    default:
        out.spaces(4).text("LAYER NO").integer(number, 3).text("----GRAVEL");
        break;
    }
    // The second endLine leaves a blank line under the heading.
    out.endLine().endLine();
}

// The coefficient lines of sand, clay and shale at one end of the layer.
void writeCoefficientLines(FixedWriter& out, const Profile& profile, int layer, bool top) {
    const int type = profile.soilType[layer];
    const auto pick = [&](const TopBottom& p) { return top ? p.top[layer] : p.bottom[layer]; };
    // K and beta share the sideCoefficient entry; KOPT below 2 labels it K and any higher value
    // labels it beta.
    if (soil::isSand(type)) {
        if (profile.KOPT[layer] < 2) {
            labelledValue(out, "LATERAL EARTH-PRESSURE COEFFICIENT-K", 50,
                          pick(profile.sideCoefficient));
        } else {
            labelledValue(out, "SKIN FRICTION COEFFICIENT- BETA", 50,
                          pick(profile.sideCoefficient));
        }
    } else if (soil::isCohesive(type)) {
        labelledValue(out, "STRENGTH REDUCTION FACTOR-ALPHA", 50, pick(profile.sideCoefficient));
        labelledValue(out, "END BEARING COEFFICIENT-Nc", 50, pick(profile.NC));
    }
}

// The group block of one end of the layer; it ends with an empty line. Longer than the
// other functions on purpose: the label lists of the five groups are the echo's layout and
// read best side by side.
void writeGroupBlock(FixedWriter& out, const ProblemValues& problem, const Profile& profile,
                     int layer, bool top) {
    const EchoUnits units{problem.si};
    const bool si = problem.si;
    const int type = profile.soilType[layer];
    const auto pick = [&](const TopBottom& p) { return top ? p.top[layer] : p.bottom[layer]; };
    // The top end reads topDepth and the bottom end reads DEPTH, both converted back from feet.
    const float depth = units.length(top ? profile.topDepth[layer] : profile.DEPTH[layer]);
    const char* depthLabel = si ? "DEPTH, M" : "DEPTH, FT";
    const char* unitWeightLabel = si ? "SOIL UNIT WEIGHT, KN/CU M" : "SOIL UNIT WEIGHT, LB/CU FT";
    const char* transferLabel =
        si ? "MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M" : "MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT";
    const char* blowsLabel = "BLOWS PER FOOT FROM STANDARD PENETRATION TEST";
    const char* rockStrengthLabel = si ? "UNIAXIAL COMPRESSION STRENGTH OF ROCK,KN/SQ M"
                                       : "UNIAXIAL COMPRESSION STRENGTH OF ROCK,LB/SQ FT";
    const char* rockModulusLabel = si ? "ELASTIC MODULUS FOR THE INTACT ROCK, KN/SQ M"
                                      : "ELASTIC MODULUS FOR THE INTACT ROCK, LB/SQ IN.";
    const char* rqdLabel = "ROCK QUALITY DESIGNATION (RQD) %";

    // Rock groups pad labels to width 51 and the others to 50, which moves their "=" one column
    // right to fit the longer rock labels.
    switch (static_cast<SoilType>(type)) {
    case SoilType::Sand:
    case SoilType::Clay:
    case SoilType::Shale: {
        labelledValue(
            out, si ? "UNDRAINED SHEAR STRENGTH, KN/SQ M" : "UNDRAINED SHEAR STRENGTH, LB/SQ FT",
            50, units.stress(pick(profile.CU)));
        labelledValue(out, "INTERNAL FRICTION ANGLE, DEG.", 50, pick(profile.PHI));
        labelledValue(out, blowsLabel, 50, pick(profile.BLOWS));
        labelledValue(out, unitWeightLabel, 50, units.unitWeight(pick(profile.GAMMA)));
        labelledValue(out, transferLabel, 50, units.stress(pick(profile.TRANLM)));
        labelledValue(out, depthLabel, 50, depth);
        break;
    }
    case SoilType::StrongRockSideOrBase:
    case SoilType::StrongRock: {
        labelledValue(out, si ? "DIAMETER OF SOCKET,M" : "DIAMETER OF SOCKET, FT", 51,
                      units.length(pick(profile.BDS)));
        labelledValue(out, si ? "SPACING OF DISCONTINUITIES,M" : "SPACING OF DISCONTINUITIES,FT",
                      51, units.length(pick(profile.CS)));
        labelledValue(out,
                      si ? "THICKNESS OF INDIVIDUAL DISCONTINUITIES,M"
                         : "THICKNESS OF INDIVIDUAL DISCONTINUITIES,FT",
                      51, units.length(pick(profile.DISCT)));
        // Rock and concrete strengths are held in psf, so SI problems show kN/m2.
        labelledValue(out, rockStrengthLabel, 51, units.stress(pick(profile.QUR)));
        labelledValue(out,
                      si ? "UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,KN/SQ M"
                         : "UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,LB/SQ FT",
                      51, units.stress(pick(profile.QUCON)));
        labelledValue(out, rockModulusLabel, 51, units.modulus(pick(profile.EL)));
        // RQD is a percentage and is printed as stored.
        labelledValue(out, rqdLabel, 51, pick(profile.RQD));
        labelledValue(out, depthLabel, 51, depth);
        break;
    }
    case SoilType::IntermediateGeomaterial: {
        // Decomposed rock uses the same modulus conversion as rock, from tsf back to lb/in2 or
        // kN/m2.
        labelledValue(
            out, si ? "ELASTIC MODULUS OF GRAVEL, KN/SQ M" : "ELASTIC MODULUS OF GRAVEL, LB/SQ IN",
            50, units.modulus(pick(profile.EL)));
        labelledValue(out, "POISSION RATIO OF GRAVEL", 50, pick(profile.poissonRatio));
        labelledValue(out, blowsLabel, 50, pick(profile.BLOWS));
        labelledValue(out, unitWeightLabel, 50, units.unitWeight(pick(profile.GAMMA)));
        labelledValue(out, transferLabel, 50, units.stress(pick(profile.TRANLM)));
        labelledValue(out, depthLabel, 50, depth);
        break;
    }
    case SoilType::WeakRock: {
        labelledValue(out, si ? "DIAMETER OF SOCKET, M" : "DIAMETER OF SOCKET, FT", 51,
                      units.length(pick(profile.BDS)));
        labelledValue(out, si ? "SLUMP OF CONCRETE, M" : "SLUMP OF CONCRETE, IN", 51,
                      pick(profile.slump));
        // The interface friction angle is in degrees and is printed as stored.
        labelledValue(out, "ANGLE OF INTERFACE FRICTION, DEG.", 51,
                      pick(profile.interfaceFriction));
        labelledValue(out, rockStrengthLabel, 51, units.stress(pick(profile.QUR)));
        labelledValue(out, rockModulusLabel, 51, units.modulus(pick(profile.EL)));
        labelledValue(out, rqdLabel, 51, pick(profile.RQD));
        labelledValue(out, depthLabel, 51, depth);
        break;
    }
    // Besides gravelly sand and gravel, this also takes any type value not listed above.
    default: { // gravelly sand and gravel
        labelledValue(out, "SKIN FRICTION COEFFICIENT- BETA", 50, pick(profile.sideCoefficient));
        labelledValue(out, blowsLabel, 50, pick(profile.BLOWS));
        labelledValue(out, unitWeightLabel, 50, units.unitWeight(pick(profile.GAMMA)));
        labelledValue(out, transferLabel, 50, units.stress(pick(profile.TRANLM)));
        labelledValue(out, depthLabel, 50, depth);
        break;
    }
    }
    // The blank line that closes the block separates the top and bottom echoes.
    out.endLine();
}

void rowValues(FixedWriter& out, const ReportRow& row, bool si) {
    // Volume and forces use one decimal in SI and two in English; length always has one and the
    // last column always two. The widths add up to 73 characters.
    const int decimals = si ? 1 : 2;
    out.spaces(1).fixed(row.length, 8, 1);
    out.spaces(1).fixed(row.volume, 8, decimals);
    out.fixed(row.QS, 9, decimals).fixed(row.QB, 9, decimals).fixed(row.QU, 9, decimals);
    out.fixed(row.QBDorFactoredQS, 9, decimals).fixed(row.QDNorFactoredQB, 9, decimals);
    out.spaces(1).fixed(row.QUperVolumeOrFactoredQU, 9, 2);
}

} // namespace

// FST is the factor on side resistance and FSB the factor on base resistance, each printed as
// F5.2.
void writeFactorsOfSafety(FixedWriter& out, float FST, float FSB) {
    out.endLine();
    out.spaces(5)
        .text("FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE ")
        .text("FRICTION CAPACITY =")
        .fixed(FST, 5, 2)
        .endLine();
    // The dashes under each line have a fixed length of 55 or 54 characters.
    out.spaces(5).line(std::string(55, '-'));
    out.spaces(5)
        .text("FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY =")
        .fixed(FSB, 5, 2)
        .endLine();
    out.spaces(5).line(std::string(54, '-'));
}

void writeSoilHeading(FixedWriter& out) {
    out.emptyLines(2);
    out.spaces(5).line("SOIL INFORMATION");
    out.spaces(5).line("---------------");
}

void writeLayerEcho(FixedWriter& out, const ProblemValues& problem, const Profile& profile,
                    int layer) {
    // Layer tables start at index 2, so layer 2 is numbered 1 in the echo.
    writeLayerHeading(out, profile.soilType[layer], layer - 1);
    out.spaces(7).line("AT THE TOP");
    writeCoefficientLines(out, profile, layer, true);
    writeGroupBlock(out, problem, profile, layer, true);
    out.spaces(7).line("AT THE BOTTOM");
    writeCoefficientLines(out, profile, layer, false);
    writeGroupBlock(out, problem, profile, layer, false);
    // Resistance factors are kept per layer rather than per end, so they print once after both
    // ends.
    if (problem.lrfd()) {
        labelledValue(out, "LRFD RESISTANCE FACTOR (SIDE FRICTION)", 50, profile.sideFactor[layer]);
        labelledValue(out, "LRFD RESISTANCE FACTOR (TIP RESISTANCE)", 50,
                      profile.baseFactor[layer]);
        out.endLine();
    }
}

void writeShaftBlock(FixedWriter& out, const ShaftBlockValues& v, bool si) {
    // Lengths are held in feet. SI shows them in metres by dividing by kFeetPerMetre; the bell
    // angle is in degrees and is not scaled.
    const float toDisplay = si ? 1.0f / kFeetPerMetre : 1.0f;
    out.emptyLines(2);
    out.spaces(5).line("DRILLED SHAFT INFORMATION");
    out.spaces(5).line("-------------------------");
    const auto lengthLine = [&](std::string_view label, float value, std::string_view unit) {
        out.spaces(6).text(label).fixed(value, 9, 3).spaces(2).line(unit);
    };
    lengthLine("DIAMETER OF STEM          =", v.D * toDisplay, si ? "M" : "FT.");
    lengthLine("DIAMETER OF BASE          =", v.B * toDisplay, si ? "M" : "FT.");
    lengthLine("END OF STEM TO BASE       =", v.bellHeight * toDisplay, si ? "M" : "FT.");
    lengthLine("ANGLE OF BELL             =", v.BELANGL, "DEG.");
    lengthLine("IGNORED TOP PORTION       =", v.TOPLENG * toDisplay, si ? "M" : "FT.");
    lengthLine("IGNORED BOTTOM PORTION    =", v.BS * toDisplay, si ? "M" : "FT.");
    // SI: the area of one percent steel of the stem in square metres.
    const float steel = si ? v.steelArea * 0.00064516f : v.steelArea;
    lengthLine("AREA OF ONE PERCENT STEEL =", steel, si ? "SQ. M" : "SQ.IN.");
    // EcEntered is the modulus saved before conversion to tsf, so it is printed without any
    // factor.
    out.spaces(6).text("ELASTIC MODULUS, Ec       =").exponent(v.EcEntered, 10, 3).spaces(1);
    out.line(si ? "KN/SQ M" : "LB/SQ IN");
    // The underream volume is held in cubic yards, so SI divides it by kCubicYardsPerCubicMetre.
    const float volume = si ? v.bellVolume / kCubicYardsPerCubicMetre : v.bellVolume;
    lengthLine("VOLUME OF UNDERREAM       =", volume, si ? "CU. M" : "CU.YDS.");
    out.endLine();
}

void writeLegend(FixedWriter& out, bool lrfd) {
    out.emptyLines(2);
    out.spaces(5).line("PREDICTED RESULTS");
    out.spaces(5).line("-----------------");
    out.endLine();
    // Without LRFD the legend explains the allowable-load columns QBD and QDN; with LRFD it
    // explains the factored columns instead.
    if (!lrfd) {
        for (const char* line :
             {"QS     = ULTIMATE SIDE RESISTANCE;", "QB     = ULTIMATE BASE RESISTANCE;",
              "WT     = WEIGHT OF DRILLED SHAFT (FOR UPLIFT CAPACITY ONLY);",
              "QU     = TOTAL ULTIMATE RESISTANCE;",
              "QBD    = TOTAL ALLOWABLE LOAD USING A FACTOR OF SAFETY",
              "         APPLIED TO THE ULTIMATE BASE RESISTANCE;",
              "QDN    = TOTAL ALLOWABLE LOAD USING FACTORS OF SAFETY",
              "         APPLIED TO THE ULTIMATE SIDE RESISTANCE AND",
              "         THE ULTIMATE BASE RESISTANCE."}) {
            out.spaces(5).line(line);
        }
        return;
    }
    for (const char* line :
         {"QS      = ULTIMATE SIDE RESISTANCE;", "QB      = ULTIMATE BASE RESISTANCE;",
          "WT      = WEIGHT OF DRILLED SHAFT (UPLIFT CAPACITY ONLY);",
          "QU      = TOTAL ULTIMATE RESISTANCE;",
          "LRFD QS = TOTAL SIDE FRICTION USING LRFD RESISTANCE FACTOR",
          "          TO THE ULTIMATE SIDE RESISTANCE;",
          "LRFD QB = TOTAL BASE BEARING USING LRFD RESISTANCE FACTOR",
          "          TO THE ULTIMATE BASE RESISTANCE",
          "LRFD QU = TOTAL CAPACITY WITH LRFD RESISTANCE FACTOR."}) {
        out.spaces(5).line(line);
    }
}

void writeColumnHeadings(FixedWriter& out, bool si, bool lrfd, bool uplift) {
    out.endLine();
    // Under uplift the base column is titled WT, matching the legend's shaft-weight entry.
    const char* base = uplift ? "WT" : "QB";
    if (!si) {
        out.spaces(5).text("LENGTH").spaces(2).text("VOLUME").spaces(5).text("QS").spaces(6);
        out.text(base).spaces(6).text("QU");
        if (lrfd) {
            out.spaces(5).text("LRFD QS");
            // English LRFD uplift repeats WT where LRFD QB would stand.
            if (uplift) {
                out.spaces(6).text("WT");
            } else {
                out.spaces(2).text("LRFD QB");
            }
            out.spaces(3).line("LRFD QU");
        } else {
            out.spaces(7).text("QBD").spaces(6).text("QDN").spaces(6).line("QU/VOLUME");
        }
        // The units line is spaced to sit under the headings above and the fields of rowValues.
        out.spaces(5).text("(FEET)").spaces(2).text("(CU.YDS)").spaces(1).text("(TONS)");
        out.spaces(3).text("(TONS)").spaces(2).text("(TONS)").spaces(3).text("(TONS)");
        out.spaces(3).text("(TONS)");
        if (lrfd) {
            out.spaces(4).line("(TONS)");
        } else {
            out.spaces(2).line("(TONS/CU.YDS)");
        }
        return;
    }
    // SI headings follow the design method and the load direction as the English ones do.
    out.spaces(5).text("LENGTH").spaces(2).text("VOLUME").spaces(4).text("QS").spaces(5);
    out.text(base).spaces(8).text("QU");
    if (lrfd) {
        out.spaces(6).text("LRFD QS").spaces(2).text("LRFD QB");
        out.spaces(3).line("LRFD QU");
    } else {
        out.spaces(7).text("QBD").spaces(5).text("QDN").spaces(5).line("QU/VOLUME");
    }
    // SI units are bracketed and padded to the same spans as the English units line.
    out.spaces(6).text("( M ) ").spaces(1).text("(CU.M ) ").spaces(1).text("( KN )");
    out.spaces(3).text("( KN )").spaces(2).text("( KN )").spaces(3).text("( KN )");
    out.spaces(3).text("( KN )").spaces(2);
    out.line(lrfd ? "( KN ) " : "( KN /CU.M) ");
}

void writeTableRow(FixedWriter& out, const ReportRow& row, bool si) {
    // The row is written by rowValues and then closed here.
    rowValues(out, row, si);
    out.endLine();
}

// A blank line is written first, so the notice stands apart from the last row.
void writeNeedAnotherSoilLayer(FixedWriter& out) {
    out.endLine();
    out.line("   *********** NEED ANOTHER SOIL LAYER ************");
}

// Values are printed as given, with no conversion. English diameters take two decimals and SI
// diameters one, and the length always takes none.
void writeMostEfficientShaft(FixedWriter& out, const MostEfficientShaft& s, bool si) {
    out.emptyLines(3);
    if (!si) {
        out.text(" THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE")
            .line(" APPEARS TO BE THE FOLLOWING ONE:");
        out.endLine();
        // English lines start with two blanks, one from spaces(1) and one in the text; SI lines
        // start with one.
        out.spaces(1).text(" DIAMETER OF STEM       =").fixed(s.D, 5, 2).spaces(1).line("FT.");
        out.endLine();
        out.spaces(1).text(" DIAMETER OF BASE       =").fixed(s.B, 5, 2).spaces(1).line("FT.");
        out.endLine();
        out.spaces(1).text(" ESTIMATED SHAFT LENGTH =").fixed(s.length, 5, 0).spaces(1).line("FT.");
        out.endLine();
        out.spaces(1).text(" VOLUME OF CONCRETE     =").fixed(s.volume, 7, 2).spaces(1);
        out.line("CU.YDS.");
        out.endLine();
        out.spaces(1).text(" ULTIMATE LOAD CAPACITY =").fixed(s.QU, 10, 2).spaces(1).line("TONS");
        out.endLine();
        out.spaces(1).text(" QU/VOLUME OF CONCRETE  =").fixed(s.QUperVolume, 7, 2).spaces(1);
        out.line("TONS/CU.YD.");
        return;
    }
    out.text(" THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE ")
        .line(" APPEARS TO BE THE FOLLOWING ONE:");
    out.endLine();
    out.text(" DIAMETER OF STEM       = ").fixed(s.D, 5, 1).line(" M");
    out.endLine();
    out.text(" DIAMETER OF BASE       = ").fixed(s.B, 5, 1).line(" M");
    out.endLine();
    out.text(" ESTIMATED SHAFT LENGTH = ").fixed(s.length, 5, 0).line(" M");
    out.endLine();
    out.text(" VOLUME OF CONCRETE     = ").fixed(s.volume, 7, 2).line(" CU.M");
    out.endLine();
    out.text(" ULTIMATE LOAD CAPACITY = ").fixed(s.QU, 10, 2).line(" KN  ");
    out.endLine();
    out.text(" QU/VOLUME OF CONCRETE  = ").fixed(s.QUperVolume, 7, 2).line(" KN /CU.M");
}

void writeRockNote(FixedWriter& out) {
    // The note is fixed text in both unit systems and takes no problem values.
    out.emptyLines(2);
    out.line("ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI (6894 kPA)");
    out.line(std::string(60, '-'));
    out.line("IF THE SETTLEMENT IS LESS THAN 0.4 IN. (10 mm), THE LOAD IS");
    out.line("CARRIED ENTIRELY IN SIDE RESISTANCE.  IF THE SETTLEMENT IS");
    out.line("GREATER THAN 0.4 IN. (10 MM), THE LOAD IS CARRIED ENTIRELY");
    out.line("IN END BEARING.");
}

} // namespace vorlan::engine
