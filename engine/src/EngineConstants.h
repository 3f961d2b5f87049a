// Every constant of the engine's formulas and unit conversions that appears in more than
// one place, named once.
//
// Several values are rounded, or differ between methods, on purpose: stored reports and
// plot files of earlier runs were computed with them, and an engineer comparing a new run
// with an old one must find the same printed digits. Each such value says so beside it.
#pragma once

namespace vorlan::engine {

// --- pi ------------------------------------------------------------------------------------
// The capacity pass (stem and base areas, perimeters, bell volume) uses pi to three
// decimals: every capacity row depends on it.
inline constexpr float kPiShaft = 3.142f;
// The rock and intermediate-geomaterial methods and their load-settlement curves use pi to
// four decimals, as does the conversion of friction angles from degrees to radians.
inline constexpr float kPiRock = 3.1416f;
// The soil load-transfer analysis and the bell angle use pi at full single precision.
inline constexpr float kPi = 3.14159265f;
// pi / 4 as the rock and load-settlement formulas write it (areas from diameters).
inline constexpr float kQuarterPi = 0.7854f;
// 4 pi as the geomaterial curve's influence factor writes it (4 x 3.1416 = 12.5664).
inline constexpr float kFourPiRock = 12.5664f;

inline constexpr float kRockDegreesToRadians = kPiRock / 180.0f;
inline constexpr float kDegreesToRadians = kPi / 180.0f;

// --- Units of the engine ------------------------------------------------------------------
inline constexpr float kPoundsPerTon = 2000.0f;    // lb per ton
inline constexpr float kPsfPerTsf = kPoundsPerTon; // stresses and moduli: psf per tsf
inline constexpr float kSquareInchesPerSquareFoot = 144.0f;
inline constexpr float kCubicFeetPerCubicYard = 27.0f;
inline constexpr float kPsiPerTsf = kPoundsPerTon / kSquareInchesPerSquareFoot;

// --- SI conversions -------------------------------------------------------------------------
// Rounded factors as the input data of earlier versions was converted with them; an SI run
// and its English twin agree to these digits only.
inline constexpr float kFeetPerMetre = 3.2808f;
inline constexpr float kPcfPerKnPerCubicMetre = 6.3659f;
inline constexpr float kPsfPerKilopascal = 20.885f; // input strengths and moduli
inline constexpr float kTonsPerKilonewton = 0.1124f;
inline constexpr float kCubicYardsPerCubicMetre = 1.3078f;
// Output loads of the rock and geomaterial curves: tons to kN. Not 1 / 0.1124 (8.897):
// the printed curves of earlier runs used 8.896.
inline constexpr float kKilonewtonsPerTon = 8.896f;
// Output loads of the soil load-settlement tables: pounds to newtons.
inline constexpr float kNewtonsPerPound = 4.448f;
// psi and kN/m2: the soil t-z tables print load transfer with 6.895 kPa per psi while the
// shaft modulus entered in kN/m2 is turned into psi with 6.894. The two differ in the
// fourth digit; both are kept because the printed tables and curves depend on each.
inline constexpr float kKilopascalsPerPsi = 6.895f;
inline constexpr float kKilopascalsPerPsiModulus = 6.894f;
inline constexpr float kInchesPerMetre = 39.37f;
inline constexpr float kMetresPerInch = 0.0254f;
inline constexpr float kMetresPerFoot = 0.3048f;
inline constexpr float kMillimetresPerInch = 25.4f; // also an SI slump, m to in: 1000 / 25.4
// The weak-rock base formula is written in kPa and mm: psf to kPa with 47.88 and kPa back
// to psf with 20.88 (not 20.885), as the published formula was programmed.
inline constexpr float kKilopascalsPerKsf = 47.88f;
inline constexpr float kPsfPerKilopascalWeakRockBase = 20.88f;

// --- Ground and water -------------------------------------------------------------------
// Atmospheric pressure in psf: the clay alpha rule uses 2116.8 (1 atm), the rock and
// geomaterial methods 2115.7 (their charts were read with it). Kept apart on purpose.
inline constexpr float kClayAtmosphericPressure = 2116.8f;
inline constexpr float kRockAtmosphericPressure = 2115.7f;
// The rational methods of 2018 for sand and clay (method set 2) take pa = 2116.2 psf, the
// value their published worked examples use (101.325 kPa).
inline constexpr float kRationalAtmosphericPressure = 2116.2f;
inline constexpr float kWaterUnitWeight = 62.4f; // pcf
// The buoyancy of an uplift shaft in tons per cubic foot (62.4 / 2000 rounded).
inline constexpr float kWaterUnitWeightTcf = 0.0312f;
inline constexpr float kConcreteUnitWeight = 150.0f; // pcf

} // namespace vorlan::engine
