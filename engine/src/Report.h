// The fixed-layout blocks of the capacity report: the factors of safety, the soil
// information echo, the shaft block, the legend, the column headings, the table rows, the
// most efficient shaft and the closing rock note.
//
// Every block starts on a new line; a "/" of a layout ends the current line, so two in a
// row leave an empty line. Values arrive in internal units (ft, pcf, psf, tsf, tons) unless
// a parameter says "display"; the blocks convert them for SI problems as they write.
#pragma once

#include "EngineConstants.h"
#include "FixedWriter.h"
#include "Problem.h"

namespace vorlan::engine {

// The factor-of-safety lines (allowable stress design only) with the values as entered.
void writeFactorsOfSafety(FixedWriter& out, float FST, float FSB);
// "SOIL INFORMATION" and its underline.
void writeSoilHeading(FixedWriter& out);
// The echo of one prepared layer (position 2 .. NLAY), in the display units of the problem.
void writeLayerEcho(FixedWriter& out, const ProblemValues& problem, const Profile& profile,
                    int layer);

// What the shaft block shows for one diameter, in internal units.
struct ShaftBlockValues {
    float D = 0;
    float B = 0;
    float bellHeight = 0;
    float BELANGL = 0;
    float TOPLENG = 0;
    float BS = 0;         // as entered
    float steelArea = 0;  // in2
    float EcEntered = 0;  // psi or kN/m2, as entered
    float bellVolume = 0; // cubic yards
};
void writeShaftBlock(FixedWriter& out, const ShaftBlockValues& values, bool si);

void writeLegend(FixedWriter& out, bool lrfd);
void writeColumnHeadings(FixedWriter& out, bool si, bool lrfd, bool uplift);

// One table row, already in display units: length, volume, QS, QB (or WT), QU and the
// three reduced columns (QBD, QDN, QU/volume, or LRFD QS, LRFD QB, LRFD QU).
struct ReportRow {
    float length = 0;
    float volume = 0;
    float QS = 0;
    float QB = 0;
    float QU = 0;
    // The last three columns: QBD, QDN and QU per volume under ASD; the factored side, base
    // and total capacities (LRFD QS, LRFD QB, LRFD QU) under LRFD.
    float QBDorFactoredQS = 0;
    float QDNorFactoredQB = 0;
    float QUperVolumeOrFactoredQU = 0;
};
void writeTableRow(FixedWriter& out, const ReportRow& row, bool si);

void writeNeedAnotherSoilLayer(FixedWriter& out);

// The most efficient shaft, in display units.
struct MostEfficientShaft {
    float D = 0;
    float B = 0;
    float length = 0;
    float volume = 0;
    float QU = 0;
    float QUperVolume = 0;
};
void writeMostEfficientShaft(FixedWriter& out, const MostEfficientShaft& shaft, bool si);

void writeRockNote(FixedWriter& out);

} // namespace vorlan::engine
