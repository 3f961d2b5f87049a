// The problem values and the layer profile of one engine run.
//
// Layer tables are indexed by layer position exactly as the engine's algorithms speak of
// them: position 1 is the zero-thickness surface entry (all zeros, bottom at depth 0) and
// the entered layers occupy positions 2 .. NLAY. Index 0 is never used, so every table
// holds kTablePositions + 1 entries and position 30 is the last usable one.
#pragma once

#include "SoilClasses.h"

#include <vorlan/Engine.h>

#include <array>
#include <string>

namespace vorlan::engine {

inline constexpr int kTablePositions = 30;
inline constexpr int kMaxLayers = kTablePositions - 1; // position 1 is the surface entry

template <typename T> using LayerTable = std::array<T, kTablePositions + 1>;

// A property held at the top and at the bottom of every layer.
struct TopBottom {
    LayerTable<float> top{};
    LayerTable<float> bottom{};
};

// The layer profile. Units are those of the input file until the profile is converted to
// the internal units (ft, pcf, psf, tsf for moduli); see the profile preparation.
struct Profile {
    int NLAY = 0; // number of layers entered plus 1

    LayerTable<float> SOIL{};     // soil type as read (a real)
    LayerTable<int> soilType{};   // SOIL truncated toward zero
    LayerTable<float> DEPTH{};    // bottom depth of the layer
    LayerTable<float> topDepth{}; // 0 for the first layer, else DEPTH of the layer above

    TopBottom TRANLM;               // maximum unit side resistance (1e10 = no limit)
    TopBottom maxEndBearing;        // maximum unit base resistance (1e10 = no limit, < 0 = forced)
    LayerTable<float> sideFactor{}; // LRFD resistance factor on side resistance
    LayerTable<float> baseFactor{}; // LRFD resistance factor on base resistance

    // Sand, clay, shale (and GAMMA, BLOWS for types 5, 8, 9)
    TopBottom NC;
    TopBottom GAMMA;
    TopBottom PHI; // degrees
    TopBottom CU;
    TopBottom BLOWS;
    TopBottom sideCoefficient; // K or beta (sand), alpha (clay, shale), beta (types 8, 9)
    LayerTable<int> KOPT{};    // 1 = K, 2 = beta; set to 2 for gravelly sand and gravel

    // Rock (types 4, 6, 7) and intermediate geomaterial (type 5)
    TopBottom QUR;          // rock unconfined compressive strength
    TopBottom QUCON;        // concrete compressive strength
    TopBottom CS;           // spacing of discontinuities
    TopBottom DISCT;        // thickness of discontinuities
    TopBottom BDS;          // socket diameter
    TopBottom EL;           // rock modulus / Young's modulus / modulus of the rock core
    TopBottom RQD;          // percent
    TopBottom poissonRatio; // type 5
    LayerTable<int> interfaceConditionTop{};    // type 6, 1 to 4
    LayerTable<int> interfaceConditionBottom{}; // type 6, 1 to 4
    TopBottom slump;                            // type 6, concrete slump
    TopBottom interfaceFriction;                // type 6, degrees

    // Set during preparation for a layer whose side coefficient was entered as zero at
    // both ends; the coefficient is then recomputed at every step of the layer.
    LayerTable<bool> coefficientComputed{};
};

// The problem values of the input data file, with the defaults they have before reading.
struct ProblemValues {
    std::string title; // exactly 72 characters after reading
    bool si = false;   // unit system "SI" (unit number 2), otherwise "EN"
    // The design load P given, or the shaft length DGH.
    ComputationMode computationMode = ComputationMode::SpecifyLength;
    int loadDirection = 0; // 1 compression, 2 uplift
    float upliftReduction = 0.7f;
    float outputIncrement = 1.0f;
    int sandTipOption = 1;
    int designMethod = 0; // 1 LRFD, anything else allowable stress design
    // 1 = the 1999 methods (O'Neill and Reese), 2 = the 2018 rational methods for sand and
    // clay (FHWA GEC 10); the optional seventh item of line 3.
    int methodSet = 1;

    float DSTART = 0, DIALIM = 0, RATIO = 0, BELANGL = 0, TOPLENG = 0, BS = 0;
    float topLengthEntered = 0; // TOPLENG as entered (ft after conversion), for the shaft block
    float Ec = 0;               // concrete modulus, tsf after conversion
    float EcEntered = 0;        // concrete modulus as entered, kept for printing

    int layersEntered = 0;
    float WTD = 0, FST = 0, FSB = 0;
    float P = 0;             // design load, mode 1
    float DGH = 0;           // shaft length, mode 2
    float proposedDepth = 0; // DGH in mode 2, otherwise 0

    bool lrfd() const { return designMethod == 1; }
    bool rationalMethods() const { return methodSet == 2; }
    bool uplift() const { return loadDirection == 2; }
    bool specifyLoad() const { return computationMode == ComputationMode::SpecifyLoad; }
    bool specifyLength() const { return computationMode == ComputationMode::SpecifyLength; }
};

// The first layer of the profile that starts a weak-rock socket (weak or strong rock), or 0
// when there is none.
inline int weakRockSocketLayer(const Profile& profile) {
    const int last = profile.NLAY < kTablePositions ? profile.NLAY : kTablePositions;
    for (int i = 2; i <= last; ++i) {
        if (soil::startsWeakRockSocket(profile.soilType[i])) {
            return i;
        }
    }
    return 0;
}

} // namespace vorlan::engine
