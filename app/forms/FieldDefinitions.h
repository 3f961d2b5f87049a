#pragma once
// The number fields of the data-entry windows as data: caption, unit template, limits, hint,
// remark and the document item each one edits. No widgets, so the limits are checked on their
// own; the forms build one TDataEdit per entry.
#include "DataUnit.h"

#include <limits>
#include <string>
#include <vector>

namespace vorlan::app {

inline constexpr double kNoLowerLimit = -std::numeric_limits<double>::max();
inline constexpr double kNoUpperLimit = std::numeric_limits<double>::max();

struct FieldDefinition {
    std::string name;    // component name, "DataEdit1"
    std::string caption; // label text without the unit; "&" marks the accelerator
    std::string unitsString;
    double minVal = kNoLowerLimit;
    bool minExclusive = false; // the value must lie above minVal
    double maxVal = kNoUpperLimit;
    std::string hint;
    std::string remark; // small text under the field
    double model::TProgramData::*item = nullptr;
};

// Said instead of the field's own words when a typed value is not above the field's
// exclusive minimum, for the values whose limits name them (the proposed length, the
// design load); "" for the others.
std::string BelowMinimumMessage(const FieldDefinition& field);

// Drilled-Shaft Properties, top to bottom.
const std::vector<FieldDefinition>& ShaftPropertiesFields();
// Water Table.
const FieldDefinition& WaterDepthField();
// Factor of Safety (F.S.): side friction, then base capacity.
const std::vector<FieldDefinition>& SafetyFactorFields();
// Control Options.
const FieldDefinition& OutputIncrementField();
// The value field of Drilled Shaft Length and of Specification of Design Load.
const FieldDefinition& ShaftLengthField();
const FieldDefinition& DesignLoadField();
// The reduction factor for uplift loading of both windows.
const FieldDefinition& UpliftReductionField();

// The note under the Drilled-Shaft Properties fields, line by line.
const std::vector<std::string>& ShaftPropertiesNote();

} // namespace vorlan::app
