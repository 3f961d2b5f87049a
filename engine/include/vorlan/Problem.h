// A drilled-shaft problem as data: build it in a program, read it from input data text or a
// file, write it as the text the desktop program saves, and analyse it.
//
//     vorlan::Problem problem = vorlan::Problem::fromFile("pier4.vrd");
//     problem.layers[0].frictionAngle = {30, 32};
//     const vorlan::AnalysisResult result = vorlan::analyse(problem);
//
// Every value is in the units of the problem (English: ft, lb/ft², lb/ft³, lb/in², tons;
// SI: m, kN/m², kN/m³, kN), as the desktop program holds them. toText() writes the current
// layout of the input data file byte for byte as the desktop program saves the same values.
#pragma once

#include "vorlan/Engine.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan {

// A value of a layer at its top and at its bottom (the engine interpolates between them).
struct Ends {
    double top = 0;
    double bottom = 0;
    bool operator==(const Ends&) const = default;
};

// The soil types of a layer, numbered as in the input data file.
namespace soil {
inline constexpr int kSand = 1;
inline constexpr int kClay = 2;
inline constexpr int kShale = 3;
inline constexpr int kStrongRockSideOrBase = 4; // side friction or end bearing, never both
inline constexpr int kDecomposedRock = 5;       // decomposed rock or gravel (geomaterial)
inline constexpr int kWeakRock = 6;
inline constexpr int kStrongRock = 7; // side friction and end bearing
inline constexpr int kGravellySand = 8;
inline constexpr int kGravel = 9;
} // namespace soil

// One layer: its type, the depth of its bottom, the limits and factors the layer table
// holds once per layer, and the values of its type at the top and the bottom. Only the
// values of the layer's type are written and used; the others keep their zeros.
struct Layer {
    int soilType = soil::kSand;
    double bottom = 0;          // depth of the layer's bottom
    double maxSideFriction = 0; // stress; 0 means no limit
    double maxEndBearing = 0;   // stress; 0 means no limit
    double sideFactor = 1.0;    // LRFD resistance factor on side friction
    double baseFactor = 1.0;    // LRFD resistance factor on end bearing
    Ends unitWeight;            // total unit weight: sand, clay, shale, geomaterial, gravels
    Ends blows;                 // blow count (whole numbers in the file)
    Ends frictionAngle;         // sand, degrees
    Ends ko;                    // sand: Ko, used when the bottom value is above 0
    Ends beta;                  // sand (when Ko is not given), gravelly sand, gravel
    Ends cohesion;              // clay, shale: undrained strength
    Ends alpha;                 // clay, shale
    Ends nc;                    // clay, shale: bearing capacity coefficient
    Ends rockStrength;          // rocks (4, 6, 7): compressive strength
    Ends concreteStrength;      // strong rocks (4, 7)
    Ends spacing;               // strong rocks: discontinuity spacing (length)
    Ends thickness;             // strong rocks: discontinuity thickness (length)
    Ends socketDiameter;        // rocks and geomaterial (length)
    Ends modulus;               // rocks: elastic modulus; geomaterial: Young's modulus
    Ends rqd;                   // rocks, percent
    Ends poissonRatio;          // geomaterial
    int interfaceTop = 1;       // weak rock: interface condition 1 to 4
    int interfaceBottom = 1;
    Ends slump;             // weak rock: concrete slump
    Ends interfaceFriction; // weak rock: interface friction angle, degrees

    bool operator==(const Layer&) const = default;
};

struct Problem {
    std::string title = "New Pile";
    int units = 1;           // 1 English, 2 SI
    int computationMode = 2; // 1 the design load is given, 2 the shaft length is given
    int loadDirection = 1;   // 1 compression, 2 uplift
    double upliftReduction = 1.0;
    double outputIncrement = 1.0;
    int sandTipOption = 1;  // 1 end bearing in sand grows over the first 10 diameters
    int designMethod = 2;   // 1 LRFD, 2 ASD
    int methodSet = 1;      // 1 FHWA 1999 (O'Neill and Reese), 2 FHWA GEC 10 (2018) for sand and clay
    double minDiameter = 0; // DSTART
    double maxDiameter = 0; // DIALIM; 0 for the first diameter alone
    double baseRatio = 0;   // base to stem diameter; 0 for a straight shaft
    double bellAngle = 0;   // degrees
    double topExclusion = 0;
    double bottomExclusion = 0;
    double shaftModulus = 0; // Ec
    double waterDepth = 0;
    double designLoad = 0;  // computation mode 1
    double shaftLength = 0; // computation mode 2
    double sideSafetyFactor = 2.5;
    double baseSafetyFactor = 3.0;
    std::vector<Layer> layers;

    bool si() const { return units == 2; }

    // Reads input data text (current layout, CR LF or LF line ends). A fault throws
    // ProblemError with the engine's words, naming `name`, the line and the item.
    static Problem fromText(std::string_view text, const std::string& name = "input.vrd");
    static Problem fromFile(const std::filesystem::path& path);

    // The input data text of the problem: the current layout with CR LF line ends.
    // Throws ProblemError for a value that is not a finite number or a soil type outside
    // 1 to 9.
    std::string toText() const;

    // Refuses a value outside the limits of the values a user may enter (vorlan/InputLimits.h)
    // with the limit's message, naming the layer and the value. Throws ProblemError. Reading
    // does not check: a file keeps what it holds, to be mended.
    void checkLimits() const;

    bool operator==(const Problem&) const = default;
};

// A problem that cannot be read, written or analysed as it stands.
class ProblemError : public std::runtime_error {
public:
    explicit ProblemError(const std::string& message) : std::runtime_error(message) {}
};

// Analyses the problem as the engine analyses its input data text. Never throws for bad
// values: a value outside the limits comes back as code 5 with the limit's message, what
// the engine refuses as code 5 with the engine's message, as from analyse(text).
AnalysisResult analyse(const Problem& problem, const AnalysisOptions& options = {});

} // namespace vorlan
