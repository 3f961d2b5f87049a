// The limits of the values a problem holds: what a user may type, what a document may
// carry, and the words that tell the user why a value is refused.
//
// One table serves every reader: the desktop program checks a value where it is typed and
// marks a value of an opened document, the studies and programs over the engine check a
// problem before they run it. The engine's own computation does not consult it.
//
// Standard library only, header only: no Qt, nothing of the engine's internals.
#pragma once

#include "vorlan/SoilType.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorlan {

// Every value with a limit. Soil values are the columns of a layer's detail table (values
// at the top and at the bottom of the layer share one limit); the layer values are columns
// of the layer table; the last two are the problem's scalar items.
enum class LimitedValue {
    LayerBottom,      // depth at the bottom of a layer (also: below the layer above)
    UnitWeight,       // total unit weight
    FrictionAngle,    // friction angle of sand
    InterfaceAngle,   // interface friction angle of weak rock
    Ko,               // earth pressure coefficient of sand
    Beta,             // side coefficient beta of sand, gravelly sand and gravel
    Alpha,            // side coefficient alpha of clay and shale
    Nc,               // bearing capacity coefficient of clay and shale
    Cohesion,         // cohesion (undrained shear strength) of clay and shale
    RockStrength,     // rock compressive strength
    ConcreteStrength, // concrete compressive strength
    ElasticModulus,   // elastic modulus of strong rock
    YoungsModulus,    // Young's modulus of decomposed rock or gravel
    RockCoreModulus,  // elastic modulus of the rock core of weak rock
    Rqd,              // rock quality designation, percent
    MaxSideFriction,  // maximum side friction of a layer (0: no limit)
    MaxEndBearing,    // maximum end bearing of a layer (0: no limit; below 0: its magnitude is
                      // the unit base resistance, so any finite number is valid)
    ProposedLength,   // proposed shaft length (the length is given)
    DesignLoad,       // design load (the load is given)
};

// A bound of a range; `inclusive` says whether the bound itself is allowed.
struct LimitBound {
    double value = 0.0;
    bool inclusive = true;
};

// One row of the table: the value, its range and the message shown when a value is
// outside it. A value that is not a finite number is outside every range.
struct InputLimit {
    LimitedValue value;
    std::string_view name; // the value's name in the user's words
    LimitBound lower;
    std::optional<LimitBound> upper;
    std::string_view message;
};

inline constexpr LimitBound kAboveZero{0.0, false};
inline constexpr LimitBound kNotBelowZero{0.0, true};
// No lower limit: every finite number is valid.
inline constexpr LimitBound kAnyNumber{-1.0e308, true};

inline constexpr std::array<InputLimit, 19> kInputLimits{{
    {LimitedValue::LayerBottom, "Depth at Bottom of each Layer", kAboveZero, std::nullopt,
     "The depth at the bottom of a layer must be greater than 0."},
    {LimitedValue::UnitWeight, "Total Unit Weight", kAboveZero, std::nullopt,
     "The total unit weight must be greater than 0."},
    {LimitedValue::FrictionAngle, "Friction Angle", kNotBelowZero, LimitBound{50.0, true},
     "The friction angle must be from 0 to 50 degrees."},
    {LimitedValue::InterfaceAngle, "Interface Friction Angle", kNotBelowZero,
     LimitBound{50.0, true}, "The interface friction angle must be from 0 to 50 degrees."},
    {LimitedValue::Ko, "Ko", kNotBelowZero, std::nullopt, "Ko must not be below 0."},
    {LimitedValue::Beta, "Beta", kNotBelowZero, std::nullopt, "Beta must not be below 0."},
    {LimitedValue::Alpha, "Alpha Factor", kNotBelowZero, std::nullopt,
     "The alpha factor must not be below 0."},
    {LimitedValue::Nc, "Bearing Capacity Coefficient, Nc", kNotBelowZero, std::nullopt,
     "The bearing capacity coefficient Nc must not be below 0."},
    {LimitedValue::Cohesion, "Cohesion", kNotBelowZero, std::nullopt,
     "The cohesion must not be below 0."},
    {LimitedValue::RockStrength, "Rock Compressive Strength", kNotBelowZero, std::nullopt,
     "The rock compressive strength must not be below 0."},
    {LimitedValue::ConcreteStrength, "Concrete Compressive Strength", kNotBelowZero, std::nullopt,
     "The concrete compressive strength must not be below 0."},
    {LimitedValue::ElasticModulus, "Elastic Modulus", kNotBelowZero, std::nullopt,
     "The elastic modulus must not be below 0."},
    {LimitedValue::YoungsModulus, "Young's Modulus", kNotBelowZero, std::nullopt,
     "Young's modulus must not be below 0."},
    {LimitedValue::RockCoreModulus, "Elastic Modulus of Rock Core", kNotBelowZero, std::nullopt,
     "The elastic modulus of the rock core must not be below 0."},
    {LimitedValue::Rqd, "RQD", kNotBelowZero, LimitBound{100.0, true},
     "RQD must be from 0 to 100 %."},
    {LimitedValue::MaxSideFriction, "Max. Side Friction", kNotBelowZero, std::nullopt,
     "The maximum side friction must not be below 0 (0 means no limit)."},
    {LimitedValue::MaxEndBearing, "Max. End Bearing", kAnyNumber, std::nullopt,
     "The maximum end bearing must be a number (0 means no limit; a negative value is "
     "taken as the unit base resistance)."},
    {LimitedValue::ProposedLength, "Proposed Shaft Length", kAboveZero, std::nullopt,
     "The proposed shaft length must be greater than 0."},
    {LimitedValue::DesignLoad, "Design Load", kAboveZero, std::nullopt,
     "The design load must be greater than 0."},
}};

// The message of a layer bottom that is not below the bottom of the layer above it.
inline constexpr std::string_view kLayerOrderMessage =
    "The depth at the bottom of a layer must be greater than the depth at the bottom of the "
    "layer above.";

// The row of a value.
constexpr const InputLimit& inputLimit(LimitedValue value) {
    return kInputLimits[static_cast<std::size_t>(value)];
}

namespace input_limits_detail {
constexpr bool rowsInOrder() {
    for (std::size_t i = 0; i < kInputLimits.size(); ++i)
        if (static_cast<std::size_t>(kInputLimits[i].value) != i) return false;
    return true;
}
} // namespace input_limits_detail
static_assert(input_limits_detail::rowsInOrder(), "one row per value, in the values' order");

// True when `number` lies within the limit's range (a NaN or an infinity never does).
inline bool withinLimit(const InputLimit& limit, double number) {
    if (!std::isfinite(number)) return false;
    if (limit.lower.inclusive ? number < limit.lower.value : number <= limit.lower.value)
        return false;
    if (limit.upper)
        return limit.upper->inclusive ? number <= limit.upper->value : number < limit.upper->value;
    return true;
}

// The message for a value outside its range, empty when the value is valid.
inline std::string checkInputValue(LimitedValue value, double number) {
    const InputLimit& limit = inputLimit(value);
    return withinLimit(limit, number) ? std::string() : std::string(limit.message);
}

// A layer's bottom depth: above 0 and, below the first layer, deeper than the bottom of
// the layer above (`bottomAbove`, none for the first layer). Empty when valid.
inline std::string checkLayerBottom(double bottom, std::optional<double> bottomAbove) {
    std::string message = checkInputValue(LimitedValue::LayerBottom, bottom);
    if (message.empty() && bottomAbove && std::isfinite(*bottomAbove) && !(bottom > *bottomAbove))
        message = kLayerOrderMessage;
    return message;
}

// Soil types as the document stores them.
inline constexpr int kFirstSoilType = kFirstSoilTypeCode;
inline constexpr int kLastSoilType = kLastSoilTypeCode;

// The limit of a column of a soil type's detail table (columns from 0, in the table's
// order: sand: unit weight, friction angle, blow count, Ko, beta; clay and shale: unit
// weight, cohesion, blow count, alpha, Nc; strong rock (4 and 7): rock strength, concrete
// strength, spacing, thickness, socket diameter, elastic modulus, RQD; decomposed rock or
// gravel: unit weight, blow count, Poisson's ratio, Young's modulus, socket diameter; weak
// rock: rock strength, interface condition, slump, interface friction angle, socket
// diameter, rock core modulus, RQD; gravelly sand and gravel: unit weight, blow count,
// beta). None for a column without a limit here (blow counts keep their column's range)
// and for a soil type or column that does not exist.
constexpr std::optional<LimitedValue> soilValueLimit(int soilType, int column) {
    using V = LimitedValue;
    using Column = std::optional<LimitedValue>;
    constexpr Column none = std::nullopt;
    constexpr std::array<Column, 5> sand{V::UnitWeight, V::FrictionAngle, none, V::Ko, V::Beta};
    constexpr std::array<Column, 5> cohesive{V::UnitWeight, V::Cohesion, none, V::Alpha, V::Nc};
    constexpr std::array<Column, 7> strongRock{
        V::RockStrength, V::ConcreteStrength, none, none, none, V::ElasticModulus, V::Rqd};
    constexpr std::array<Column, 5> decomposed{V::UnitWeight, none, none, V::YoungsModulus, none};
    constexpr std::array<Column, 7> weakRock{
        V::RockStrength, none, none, V::InterfaceAngle, none, V::RockCoreModulus, V::Rqd};
    constexpr std::array<Column, 3> rollins{V::UnitWeight, none, V::Beta};
    auto pick = [column](const auto& columns) -> Column {
        if (column < 0 || static_cast<std::size_t>(column) >= columns.size()) return std::nullopt;
        return columns[static_cast<std::size_t>(column)];
    };
    if (!isSoilTypeCode(soilType)) return none;
    switch (static_cast<SoilType>(soilType)) {
    case SoilType::Sand:
        return pick(sand);
    case SoilType::Clay:
    case SoilType::Shale:
        return pick(cohesive);
    case SoilType::StrongRockSideOrBase:
    case SoilType::StrongRock:
        return pick(strongRock);
    case SoilType::IntermediateGeomaterial:
        return pick(decomposed);
    case SoilType::WeakRock:
        return pick(weakRock);
    case SoilType::GravellySand:
    case SoilType::Gravel:
        return pick(rollins);
    }
    return none;
}

// The limit of a column of the layer table (0 soil type, 1 bottom depth, 2 layer data,
// 3 maximum side friction, 4 maximum end bearing, 5 and 6 resistance factors). The bottom
// depth is also checked against the layer above (`checkLayerBottom`).
constexpr std::optional<LimitedValue> layerValueLimit(int column) {
    switch (column) {
    case 1:
        return LimitedValue::LayerBottom;
    case 3:
        return LimitedValue::MaxSideFriction;
    case 4:
        return LimitedValue::MaxEndBearing;
    default:
        return std::nullopt;
    }
}

// The message for a soil value, empty when it is valid or the column has no limit here.
inline std::string checkSoilValue(int soilType, int column, double number) {
    const std::optional<LimitedValue> value = soilValueLimit(soilType, column);
    return value ? checkInputValue(*value, number) : std::string();
}

} // namespace vorlan
