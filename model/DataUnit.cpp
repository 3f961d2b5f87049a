/*
 * Holds one drilled-shaft document's scalar values and keeps them in step with the soil tables it
 * refers to but does not own. Create puts every value back to its default and resets the shared
 * tables to English units and their fewest rows. SetUnitSystem scales the document's lengths,
 * shaft modulus and design load, then switches the tables. The Enter methods keep shaft length and
 * design load exclusive, and Save runs PrepareForSaving first so the written mode agrees with
 * whichever of the two is positive.
 */
#include "DataUnit.h"

#include "DocumentFile.h"
#include "SoilTables.h"

#include <vorlan/SoilType.h>

#include <cmath>
#include <limits>

namespace vorlan::model {
namespace {

// English units per SI unit.
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kPoundsPerKilonewton = 224.8089237;
constexpr double kInchesPerMetre = 39.37007874;
constexpr double kTonsPerKilonewton = 0.1124044745;
constexpr double kKilonewtonsPerTon = 8.896442997026778;

// A value at the edge of the double range saturates instead of becoming infinite.
double converted(double value, double factor) {
    // Converting 1e308 metres to feet overflows to infinity; copysign turns that into the largest
    // finite double with the same sign.
    const double result = value * factor;
    if (std::isfinite(result)) return result;
    return std::copysign(std::numeric_limits<double>::max(), result);
}

} // namespace

// Running Create here means a fresh object has already reset the tables it was handed.
TProgramData::TProgramData(toolkit::SoilTables& tables) : tables_(&tables) {
    Create();
}

void TProgramData::Create() {
    FileName = kNewDocumentName;
    Title = "New Pile";
    OutputIncrement = 1.0;
    ComputationMode = kShaftLengthGiven;
    LoadDirection = kCompression;
    UpliftReduction = 1.0;
    MinDiameter = MaxDiameter = BaseRatio = BellAngle = 0.0;
    TopExclusion = BottomExclusion = ShaftModulus = WaterDepth = ShaftLength = 0.0;
    SideSafetyFactor = 2.5;
    BaseSafetyFactor = 3.0;
    DesignLoad = 0.0;
    SettlementCurveCount = 1;
    SandTipOption = 1;
    CurrentFormat = true;
    DesignMethod = kAllowableStressDesign;
    MethodSet = kMethodSet1999;
    unitSystem_ = kEnglishUnitSystem;
    // The tables may still be in the previous document's SI units: they are put in
    // English units whatever this document's field said before.
    tables_->SetUnits(kEnglishUnitSystem);
    // The change marks are cleared after the refill, so rebuilding the tables is not counted as an
    // edit.
    tables_->ResetRows();
    for (toolkit::TGridTable* table : tables_->All())
        table->SetChanged(false);
}

void TProgramData::SetUnitSystem(int units) {
    // Clamping: 0 or -3 becomes 1 and 5 becomes 2. The early return matters, because converting
    // again into the same system would scale the values a second time.
    const int system = units <= 0 ? kEnglishUnitSystem : (units > 2 ? kSIUnitSystem : units);
    if (system == unitSystem_) return;
    const bool toEnglish = system == kEnglishUnitSystem;
    // To English, 10 m becomes 32.81 ft; to SI, the inverse factor turns 32.81 ft back into 10 m.
    const double length = toEnglish ? kFeetPerMetre : 1.0 / kFeetPerMetre;
    // kN/m² to lb/in²: 224.8089 / 39.37² = 0.14504, so 1000 kN/m² becomes 145.04 lb/in². The SI
    // branch is the reciprocal, written out.
    const double modulus = toEnglish ? kPoundsPerKilonewton / (kInchesPerMetre * kInchesPerMetre)
                                     : (1.0 / kPoundsPerKilonewton) /
                                           ((1.0 / kInchesPerMetre) * (1.0 / kInchesPerMetre));
    // Example: 100 kN becomes 11.24 tons.
    const double load = toEnglish ? kTonsPerKilonewton : kKilonewtonsPerTon;
    for (double* value :
         {&MinDiameter, &MaxDiameter, &TopExclusion, &BottomExclusion, &WaterDepth, &ShaftLength})
        *value = converted(*value, length);
    ShaftModulus = converted(ShaftModulus, modulus);
    DesignLoad = converted(DesignLoad, load);
    // The document's own field changes before the tables are switched.
    unitSystem_ = system;
    tables_->SetUnits(system);
}

void TProgramData::EnterShaftLength(double length) {
    ShaftLength = length;
    // A zero or negative length leaves the design load alone.
    if (length > 0.0) DesignLoad = 0.0;
}

void TProgramData::EnterDesignLoad(double load) {
    DesignLoad = load;
    if (load > 0.0) ShaftLength = 0.0;
}

void TProgramData::EnterLoadDirection(int direction, double upliftReduction) {
    // Any direction other than uplift counts as compression, and then the given reduction is
    // dropped in favour of 1.
    LoadDirection = direction == kUplift ? kUplift : kCompression;
    UpliftReduction = LoadDirection == kUplift ? upliftReduction : 1.0;
}

bool TProgramData::HasRockOrGeomaterialLayer() const {
    toolkit::TGridTable& layers = tables_->D();
    for (int row = 0; row < layers.RowCount(); ++row) {
        // Each row of D is checked by its soil-type column, and the first match ends the scan.
        const int type = layers.Cells(toolkit::SoilTables::kSoilTypeColumn, row).AsInteger();
        if (isRockOrGeomaterialCode(type)) return true;
    }
    return false;
}

void TProgramData::PrepareForSaving() {
    // Example: length 40 with load 200 saves as length-given with load 0, while length 0 with load
    // 200 saves as load-given.
    if (ShaftLength > 0.0) {
        ComputationMode = kShaftLengthGiven;
        DesignLoad = 0.0;
    } else {
        ComputationMode = kDesignLoadGiven;
        ShaftLength = 0.0;
    }
    if (HasRockOrGeomaterialLayer()) SettlementCurveCount = 0;
}

void TProgramData::Save() {
    PrepareForSaving();
    WriteDocumentFile(*this, FileName);
    // If the write throws, CurrentFormat stays as it was, but the changes PrepareForSaving made to
    // the values remain.
    CurrentFormat = true;
}

} // namespace vorlan::model
