#pragma once

#include <string>

namespace vorlan::toolkit {

// Unit systems of table values.
inline constexpr int kEnglishUnits = 1;
inline constexpr int kSIUnits = 2;
inline constexpr int kDimensionLetters = 3;

// Factor that converts a value of dimension `unitTemplate` ("F/L2^2", "L2", "F/L^2") from
// unit system `from` to `to` (English and SI; any other pair gives 1).
double UnitFactor(int from, int to, const std::string& unitTemplate);

// The template written in a unit system: "F/L2^3" is "lbs/ft^3" in English units and
// "kN/m^3" in SI; unit system 3 shows dimension letters.
std::string UnitLabel(const std::string& unitTemplate, int unitSystem);

} // namespace vorlan::toolkit
