// The soil classes of the methods: which soil type codes each method treats alike. Every
// comparison of type codes in the engine goes through these predicates, so a decision
// about a class is made here once.
//
// Codes: 1 sand, 2 clay, 3 shale, 4 strong rock (side or base), 5 decomposed rock or gravel
// (intermediate geomaterial), 6 weak rock, 7 strong rock (side and base), 8 gravelly sand,
// 9 gravel. The input stage refuses any other code.
#pragma once

#include <vorlan/SoilType.h>

namespace vorlan::engine {

namespace soil {

constexpr bool is(int code, SoilType type) {
    return isSoilType(code, type);
}

// Sand proper: the K or beta choice, the friction angle from N, the sand strength check.
constexpr bool isSand(int code) {
    return is(code, SoilType::Sand);
}
constexpr bool isClay(int code) {
    return is(code, SoilType::Clay);
}
constexpr bool isShale(int code) {
    return is(code, SoilType::Shale);
}
// Gravelly sand and gravel: beta always, computed by their own rules.
constexpr bool isGravel(int code) {
    return is(code, SoilType::GravellySand) || is(code, SoilType::Gravel);
}
// Clay-like: alpha and Nc, no friction angle, the clay base method.
constexpr bool isCohesive(int code) {
    return isClay(code) || isShale(code);
}
// Sand-like: the sand base method and the cohesionless load-transfer curves.
constexpr bool isCohesionless(int code) {
    return isSand(code) || isGravel(code);
}
// Soil: a side coefficient of its own, and a tip that takes the soil load-settlement
// analysis.
constexpr bool isSoil(int code) {
    return isCohesive(code) || isCohesionless(code);
}
// Strong rock (types 4 and 7): the rock side rule and the rock base method.
constexpr bool isStrongRock(int code) {
    return isStrongRockCode(code);
}
// Strong rock that carries side or base resistance, never both.
constexpr bool isSideOrBaseRock(int code) {
    return is(code, SoilType::StrongRockSideOrBase);
}
constexpr bool isGeomaterial(int code) {
    return is(code, SoilType::IntermediateGeomaterial);
}
constexpr bool isWeakRock(int code) {
    return is(code, SoilType::WeakRock);
}
// Rock and intermediate geomaterial (types 4 to 7): the socket perimeter, the rock strength
// of the closing note, and a tip that takes the rock or geomaterial curves.
constexpr bool isRockOrGeomaterial(int code) {
    return isRockOrGeomaterialCode(code);
}
// The socket methods (types 5 and 6) set the shear strength and the step base themselves.
constexpr bool usesSocketMethod(int code) {
    return isGeomaterial(code) || isWeakRock(code);
}
// The unit-weight check of a step: sand, clay, shale and geomaterial.
constexpr bool checksUnitWeight(int code) {
    return isSand(code) || isCohesive(code) || isGeomaterial(code);
}

// --- Layers the methods pick out of the profile -------------------------------------------

// The first such layer is where the weak-rock socket starts: its socket length floor, the
// depth of fluid concrete and the socket top of the weak-rock curve. Weak and strong rock
// (types 6 and 7) only: a rule written as "type code above 5" caught the gravels 8 and 9.
constexpr bool startsWeakRockSocket(int code) {
    return isWeakRock(code) || is(code, SoilType::StrongRock);
}
// The layers counted into the rock zone of the rock-socket curve: rock and geomaterial
// (types 4 to 7), not the gravels that "type 4 or higher" also caught.
constexpr bool inRockSocketZone(int code) {
    return isRockOrGeomaterial(code);
}

// --- Load-transfer curves ---------------------------------------------------------------

// The side t-z curve of a soil node: sand, gravelly sand and gravel take the cohesionless
// curve, as they take the cohesionless tip curve.
constexpr bool takesCohesionlessSideCurve(int code) {
    return isCohesionless(code);
}
// The tip t-z curve, by the type of the layer that holds the tip of the design shaft.
constexpr bool takesCohesionlessBaseCurve(int code) {
    return isCohesionless(code);
}
// The soil load-settlement analysis checks the tip against the depth of the profile when the
// deepest layer entered is of these types (every type but sand).
constexpr bool checksTipAgainstProfile(int deepestCode) {
    return isSoilTypeCode(deepestCode) && !isSand(deepestCode);
}
// The soil above a rock socket: the sand curves, otherwise the clay curves.
constexpr bool takesSandSocketSoilCurve(int code) {
    return isCohesionless(code);
}

} // namespace soil
} // namespace vorlan::engine
