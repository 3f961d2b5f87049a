#pragma once

#include <vorlan/ComputationMode.h>

#include <string>

namespace vorlan::toolkit {
class SoilTables;
}

namespace vorlan::model {

// The name of a document that has never been saved.
inline constexpr const char* kNewDocumentName = "NewVorlan.vrd";

inline constexpr int kEnglishUnitSystem = 1;
inline constexpr int kSIUnitSystem = 2;

// The document stores the computation mode as its code.
inline constexpr int kDesignLoadGiven = // the analysis finds the shaft length
    static_cast<int>(ComputationMode::SpecifyLoad);
inline constexpr int kShaftLengthGiven = // the analysis reports down to the length
    static_cast<int>(ComputationMode::SpecifyLength);

inline constexpr int kCompression = 1;
inline constexpr int kUplift = 2;

inline constexpr int kLoadResistanceFactorDesign = 1;
inline constexpr int kAllowableStressDesign = 2;

// The method set, the optional seventh item of line 3 of the input data file.
inline constexpr int kMethodSet1999 = 1; // FHWA 1999 (O'Neill and Reese)
inline constexpr int kMethodSet2018 = 2; // FHWA 2018 (GEC 10) for sand and clay

// The document: the scalar items of one drilled-shaft problem. Its soil layers live in
// the soil tables (`D` and one two-row sub-table per layer), which the main window owns
// and this object refers to. Values are held in the document's unit system.
class TProgramData {
public:
    // A new document in English units with every soil table emptied and refilled to its
    // fewest rows (one sand layer), every table unchanged.
    explicit TProgramData(toolkit::SoilTables& tables);

    // Back to a new document (the defaults, English units, the tables refilled).
    void Create();

    int UnitSystem() const { return unitSystem_; }
    // 1 English or 2 SI (0 or less counts as 1, above 2 as 2). A change converts the
    // lengths, the shaft modulus and the design load, and every soil table.
    void SetUnitSystem(int units);

    // Data-entry rules: a positive shaft length clears the design load and a positive
    // design load clears the shaft length; compression holds the uplift reduction at 1.
    void EnterShaftLength(double length);
    void EnterDesignLoad(double load);
    void EnterLoadDirection(int direction, double upliftReduction);

    // Before saving: the mode follows the shaft length (given when positive, else the
    // design load is given) and the value of the other mode becomes 0; a profile with a
    // rock or geomaterial layer (types 4 to 7) has no load-settlement bound curves.
    void PrepareForSaving();
    // Writes the document to FileName in the current layout; then CurrentFormat is true.
    // Raises EDocumentWriteError when the file cannot be written.
    void Save();

    bool HasRockOrGeomaterialLayer() const;
    toolkit::SoilTables& Tables() const { return *tables_; }

    std::string FileName = kNewDocumentName;
    std::string Title = "New Pile";
    double OutputIncrement = 1.0;
    int ComputationMode = kShaftLengthGiven;
    int LoadDirection = kCompression;
    double UpliftReduction = 1.0;
    double MinDiameter = 0.0;
    double MaxDiameter = 0.0;
    double BaseRatio = 0.0;
    double BellAngle = 0.0;
    double TopExclusion = 0.0;
    double BottomExclusion = 0.0;
    double ShaftModulus = 0.0;
    double WaterDepth = 0.0;
    double ShaftLength = 0.0;
    double SideSafetyFactor = 2.5;
    double BaseSafetyFactor = 3.0;
    double DesignLoad = 0.0;
    int SettlementCurveCount = 1;
    int SandTipOption = 1;
    bool CurrentFormat = true;
    int DesignMethod = kAllowableStressDesign;
    int MethodSet = kMethodSet1999;

private:
    toolkit::SoilTables* tables_;
    int unitSystem_ = kEnglishUnitSystem;
};

} // namespace vorlan::model
