// The soil and rock types of a layer, as the input data file and the soil tables store
// them. Header only: the front-end and the tests use it without linking the engine.
//
// Codes: 1 sand, 2 clay, 3 shale, 4 strong rock (side or base, never both), 5 decomposed rock
// or gravel (intermediate geomaterial), 6 weak rock, 7 strong rock (side and base), 8
// gravelly sand, 9 gravel.
#pragma once

namespace vorlan {

enum class SoilType : int {
    Sand = 1,
    Clay = 2,
    Shale = 3,
    StrongRockSideOrBase = 4,
    IntermediateGeomaterial = 5, // decomposed rock or gravel
    WeakRock = 6,
    StrongRock = 7, // side and base
    GravellySand = 8,
    Gravel = 9,
};

inline constexpr int kFirstSoilTypeCode = static_cast<int>(SoilType::Sand);
inline constexpr int kLastSoilTypeCode = static_cast<int>(SoilType::Gravel);

// The code stored for a type.
constexpr int soilTypeCode(SoilType type) {
    return static_cast<int>(type);
}
// A stored code names one of the nine types.
constexpr bool isSoilTypeCode(int code) {
    return code >= kFirstSoilTypeCode && code <= kLastSoilTypeCode;
}
// The stored code is that of the type.
constexpr bool isSoilType(int code, SoilType type) {
    return code == soilTypeCode(type);
}
// Strong rock (types 4 and 7).
constexpr bool isStrongRockCode(int code) {
    return isSoilType(code, SoilType::StrongRockSideOrBase) ||
           isSoilType(code, SoilType::StrongRock);
}
// Rock and intermediate geomaterial (types 4 to 7): a shaft tipped in them takes the rock and
// geomaterial load-settlement curves, without the soil analysis's bound curves.
constexpr bool isRockOrGeomaterialCode(int code) {
    return isStrongRockCode(code) || isSoilType(code, SoilType::IntermediateGeomaterial) ||
           isSoilType(code, SoilType::WeakRock);
}

} // namespace vorlan
