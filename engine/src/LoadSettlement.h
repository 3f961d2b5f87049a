// Load-settlement analysis of a shaft whose tip rests in soil (a load-transfer, t-z, march).
//
// The capacity driver calls runLoadSettlementPass three times per soil-tipped diameter,
// with CurveBound Averaged, UpperBound and LowerBound in turn, and stops the run after any
// pass whose error is positive (2: a node lies below the strength curve, 4: the tip lies
// below the profile). Each pass rewrites TZDATA.DAT, so the caller hands in a fresh stream
// (truncated) for every pass.
//
// What the driver fills in (driver units: ft, tons, tsf):
//   bound            the pass: averaged, upper bound or lower bound curves
//   stemDiameter     D (ft)
//   baseDiameter     Db (ft), equal to D for a straight shaft
//   EcEntered        the concrete modulus as entered: psi (English) or kN/m2 (SI)
//   si               unit number 2 of the input file: SI output units
//   tipDepth         L (ft): the design length less BS and the bell height in the
//                    specify-load mode; the length of the first row reaching the proposed
//                    length (or of the deepest row) in the specify-length mode
//   bottomZone       bell height + BS rounded to the nearest whole foot (ft): no side
//                    resistance is taken in it
//   tipSoilType      the soil type of the layer that holds the tip of the design shaft:
//                    it chooses the tip curve (cohesionless or cohesive)
//   Qb               QB of the last result row stored for the diameter (tons; WT in uplift)
//   segmentCount     N, the number of result rows stored for the diameter
//   layers           one record per entered layer (positions 2..NLAY), in order, with what
//                    the stepping recorded at the layer's first and last steps; a layer
//                    that was not stepped keeps its top and bottom depths and zeros
//   lengthTable      per whole-foot depth index 0..(index of the last stored row): the
//                    stored length (ft; the index itself when none was stored) and unit
//                    side resistance (tsf); zeros where no pass of the run wrote anything
//
// Every line goes through FixedWriter (CR LF). The report receives the results table (or
// the warning of an error), the run notes the four-integer line, the warning of error 4
// and a warning when a segment's iteration stops at its round limit.
#pragma once

#include "LoadTransferCurves.h"

#include <array>
#include <ostream>
#include <vector>

namespace vorlan::engine {

struct SoilLayerRecord {
    int soilType = 0;
    float topDepth = 0;    // ft: depth of the layer's first step
    float bottomDepth = 0; // ft: depth of the layer's last step
    float topSide = 0;     // tsf: unit side resistance at the first step
    float bottomSide = 0;  // tsf: unit side resistance at the last step
    float topBase = 0;     // tsf: unit base resistance at the first step (0 in uplift)
    float bottomBase = 0;  // tsf: unit base resistance at the last step (0 in uplift)
};

struct LengthTableEntry {
    float length = 0;   // ft
    float unitSide = 0; // tsf
};

struct LoadSettlementInput {
    CurveBound bound = CurveBound::Averaged;
    float stemDiameter = 0;
    float baseDiameter = 0;
    float EcEntered = 0;
    bool si = false;
    float tipDepth = 0;
    float bottomZone = 0;
    int tipSoilType = 0;
    float Qb = 0;
    int segmentCount = 0;
    std::vector<SoilLayerRecord> layers;
    std::vector<LengthTableEntry> lengthTable;
};

// One point of a load-settlement curve, in display units (English tons and inches, SI kN
// and metres). Also used by the rock and geomaterial curves and the plot data file.
struct SettlementPoint {
    float topLoad = 0;
    float topMovement = 0;
    float tipLoad = 0;
    float tipMovement = 0;
};

inline constexpr int kSettlementPoints = 15;
using SettlementCurve = std::array<SettlementPoint, kSettlementPoints>;

struct LoadSettlementOutputs {
    std::ostream& report;
    std::ostream& runNotes;
    std::ostream& tzData; // TZDATA.DAT, rewritten from its start by every pass
};

struct LoadSettlementResult {
    int error = 0;         // 0, or 2 / 4: the pass was abandoned and the run ends
    SettlementCurve curve; // valid when error is 0
};

// The limit on the rounds of one segment's midpoint iteration.
inline constexpr int kMaxSegmentRounds = 200;

LoadSettlementResult runLoadSettlementPass(const LoadSettlementInput& input,
                                           const LoadSettlementOutputs& outputs);

// The 15 assumed tip movements (in) for a stem diameter in inches: fixed movements, then
// 1%, 2.5% and 5% of the diameter, each raised to 1.25 times the one before when smaller.
std::array<float, kSettlementPoints> assumedTipMovements(float stemDiameterInches);

} // namespace vorlan::engine
