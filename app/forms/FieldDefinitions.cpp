/*
 * Holds the tables behind every number field: each table is a function-local static built on its
 * first call and returned by reference, so its address stays fixed while the forms use it.
 * Aggregate order is name, caption, units template, minimum, exclusive flag, maximum, hint,
 * remark, document item. The two computation-mode fields take their lower limits from the shared
 * input limits. BelowMinimumMessage picks its text by comparing member pointers.
 */
#include "FieldDefinitions.h"

#include "vorlan/InputLimits.h"

namespace vorlan::app {

using model::TProgramData;

// Lower limits beyond the window's own: the analysis refuses a shaft without diameter or
// stiffness, negative geometry, and a factor of safety of 0 divides by zero, so these are
// refused where they are typed. A maximum diameter of 0 stays allowed: it means "the same as
// the minimum".
const std::vector<FieldDefinition>& ShaftPropertiesFields() {
    // Example: the minimum diameter has minimum 0 exclusive and maximum 30, so 0 is refused and
    // 0.5 accepted; the maximum diameter's inclusive 0 accepts 0.
    static const std::vector<FieldDefinition> fields = {
        {"DataEdit1", "Minimum Shaft Diameter, B, to be Considered", "L2", 0.0, true, 30.0,
         "Practical minimum value is 2 ft or 0.6 m", "", &TProgramData::MinDiameter},
        {"DataEdit2", "Maximum Shaft Diameter, B, to be Considered", "L2", 0.0, false, 30.0,
         "Practical maximum is 12 ft or 3.6 m", "(Enter 0 if same as minimum)",
         &TProgramData::MaxDiameter},
        {"DataEdit3", "&Ratio of Base Diameter to Shaft Diameter,  Bb/B", "", 0.0, false, 10.0,
         "Usual value for belled shafts is 3", "(Enter 0 for straight shaft)",
         &TProgramData::BaseRatio},
        {"DataEdit4", "&Angle of Bell with Respect to Vertical,  Ang ", "deg", 0.0, false, 90.0,
         "Usual value for belled shafts is 45 degrees", "(Enter 0 for straight shaft)",
         &TProgramData::BellAngle},
        {"DataEdit5", "Length of &Upper Exclusion Zone without Skin Friction, Lue", "L2", 0.0,
         false, kNoUpperLimit, "", "", &TProgramData::TopExclusion},
        {"DataEdit6", "Length of Bottom Portion of Shaft without Skin Friction, Lle", "L2", 0.0,
         false, 100.0, "From top of bell for belled shafts or from base for straight shafts", "",
         &TProgramData::BottomExclusion},
        {"DataEdit7", "&Modulus of Elasticity of Drilled Shaft ", "F/L²", 0.0, true, 300000000.0,
         "", "", &TProgramData::ShaftModulus},
    };
    return fields;
}

const FieldDefinition& WaterDepthField() {
    // No limit on either side, so a negative depth is accepted too.
    static const FieldDefinition field{
        "DataEdit1", "&Depth of water table",  "L2", kNoLowerLimit, false, kNoUpperLimit, "",
        "",          &TProgramData::WaterDepth};
    return field;
}

const std::vector<FieldDefinition>& SafetyFactorFields() {
    // Both minimums are 0 exclusive: 0 is refused, any positive value accepted.
    static const std::vector<FieldDefinition> fields = {
        {"DataEdit1", "The F.S. applied to the ultimate &side friction", "", 0.0, true,
         kNoUpperLimit, "", "", &TProgramData::SideSafetyFactor},
        {"DataEdit2", "The F.S. applied to the ultimate &base capacity", "", 0.0, true,
         kNoUpperLimit, "", "", &TProgramData::BaseSafetyFactor},
    };
    return fields;
}

const FieldDefinition& OutputIncrementField() {
    // Must lie above 0, with no upper limit.
    static const FieldDefinition field{"DataEdit1",
                                       "Output Increment",
                                       "L2",
                                       0.0,
                                       true,
                                       kNoUpperLimit,
                                       "",
                                       "",
                                       &TProgramData::OutputIncrement};
    return field;
}

namespace {

// The value of a computation mode lies above 0: a length or load of 0 or less would turn
// the document silently into the other mode when it is saved.
FieldDefinition computationModeField(const char* name, const char* caption, const char* units,
                                     LimitedValue value, double TProgramData::*item) {
    // The limit's inclusive flag is inverted into minExclusive: an inclusive lower limit lets the
    // boundary value itself through, a non-inclusive one refuses it.
    const InputLimit& limit = inputLimit(value);
    return {name, caption, units, limit.lower.value, !limit.lower.inclusive, kNoUpperLimit,
            "",   "",      item};
}

} // namespace

std::string BelowMinimumMessage(const FieldDefinition& field) {
    // The match is on the document member, not on the field's name or caption, so any definition
    // that edits ShaftLength or DesignLoad gets the named message.
    if (field.item == &TProgramData::ShaftLength)
        return std::string(inputLimit(LimitedValue::ProposedLength).message);
    if (field.item == &TProgramData::DesignLoad)
        return std::string(inputLimit(LimitedValue::DesignLoad).message);
    return {};
}

const FieldDefinition& ShaftLengthField() {
    static const FieldDefinition field =
        computationModeField("DataEdit1", "Enter the proposed &length", "L2",
                             LimitedValue::ProposedLength, &TProgramData::ShaftLength);
    return field;
}

const FieldDefinition& DesignLoadField() {
    static const FieldDefinition field =
        computationModeField("DataEditL", "Enter the &design load", "F2", LimitedValue::DesignLoad,
                             &TProgramData::DesignLoad);
    return field;
}

// From 0 to 1: a negative factor would turn the uplift friction negative.
const FieldDefinition& UpliftReductionField() {
    // Both ends inclusive: 0 and 1 are accepted, 1.01 is refused.
    static const FieldDefinition field{
        "deRCYCL", "&Reduction factor for uplift loading", "", 0.0, false, 1.0, "",
        "",        &TProgramData::UpliftReduction};
    return field;
}

const std::vector<std::string>& ShaftPropertiesNote() {
    // Empty strings mark paragraph breaks; noteText joins the other lines into flowing text and
    // turns each empty one into a blank line.
    static const std::vector<std::string> lines = {
        "Shaft diameter, B, is automatically incremented in 6-inch or 0.15 m increments between "
        "the specified minimum ",
        "and maximum diameters.",
        "",
        "For shafts in cohesive soils, the upper exclusion zone, Lue, is used to eliminate side "
        "resistance lost due to ",
        "desiccation cracking and the lower exclusion zone, Lle, is used to account for side "
        "resistance lost due to horizontal ",
        "stress loss under loading.  ",
        "",
        "For shafts in cohesive soils, a lower exclusion zone for side resistance is usually not "
        "recommended for uplift loading. ",
        "",
        "No exclusion zones are recommended for shafts in cohesionless soils.",
        "",
        "Bells should not be specified for shafts in cohesionless soils or rock.",
    };
    return lines;
}

} // namespace vorlan::app
