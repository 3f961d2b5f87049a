// The normalized load-transfer curves of the load-settlement analyses, each defined once.
//
// Soil t-z stage: side curves give t / tmax against z / D (the point (0, 0) comes first and
// is not listed); base curves give tip load / Qb against tip movement / Dt.
// Rock-socket curve: side-transfer curves of the soil above the rock, the RQD reduction of
// the rock modulus and the influence-factor curves of the socket.
#pragma once

#include "SoilClasses.h"

#include <array>

namespace vorlan::engine {

// Which of the three soil load-settlement passes a curve belongs to.
enum class CurveBound : int { Averaged = 1, UpperBound = 2, LowerBound = 3 };

inline constexpr int kSideCurvePoints = 9; // beyond the origin

struct NormalizedCurve {
    std::array<float, kSideCurvePoints> movementRatio; // movement / diameter
    std::array<float, kSideCurvePoints> valueRatio;    // value / maximum value
};

// Side load transfer of cohesive soils (clay and shale, and any other type but the sands).
inline constexpr std::array<float, kSideCurvePoints> kCohesiveSideMovement{
    0.001f, 0.002f, 0.003f, 0.005f, 0.006f, 0.008f, 0.012f, 0.016f, 0.02f};
// Side load transfer of sand, gravelly sand and gravel.
inline constexpr std::array<float, kSideCurvePoints> kCohesionlessSideMovement{
    0.001f, 0.002f, 0.003f, 0.005f, 0.006f, 0.008f, 0.012f, 0.016f, 0.1f};

inline constexpr std::array<std::array<float, kSideCurvePoints>, 3> kCohesiveSideTransfer{{
    {0.51f, 0.72f, 0.9f, 0.925f, 0.945f, 0.955f, 0.925f, 0.9f, 0.835f}, // averaged
    {0.74f, 0.92f, 0.97f, 1.01f, 1.02f, 1.02f, 1.0f, 0.96f, 0.92f},     // upper bound
    {0.29f, 0.52f, 0.7f, 0.84f, 0.87f, 0.89f, 0.85f, 0.8f, 0.75f},      // lower bound
}};
inline constexpr std::array<std::array<float, kSideCurvePoints>, 3> kCohesionlessSideTransfer{{
    {0.335f, 0.58f, 0.72f, 0.86f, 0.91f, 0.95f, 0.965f, 0.96f, 0.95f}, // averaged
    {0.45f, 0.76f, 0.9f, 0.98f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},         // upper bound
    {0.22f, 0.4f, 0.54f, 0.74f, 0.82f, 0.9f, 0.93f, 0.92f, 0.9f},      // lower bound
}};

// Base load transfer: tip movement / Dt, the same for every soil.
inline constexpr std::array<float, kSideCurvePoints> kBaseMovement{
    0.005f, 0.01f, 0.015f, 0.025f, 0.03f, 0.04f, 0.05f, 0.07f, 0.1f};
inline constexpr std::array<std::array<float, kSideCurvePoints>, 3> kCohesionlessBaseTransfer{{
    {0.175f, 0.345f, 0.485f, 0.64f, 0.73f, 0.88f, 1.015f, 1.195f, 1.46f},
    {0.25f, 0.48f, 0.67f, 0.76f, 0.84f, 0.96f, 1.08f, 1.28f, 1.61f},
    {0.1f, 0.21f, 0.3f, 0.52f, 0.62f, 0.8f, 0.95f, 1.11f, 1.32f},
}};
inline constexpr std::array<std::array<float, kSideCurvePoints>, 3> kCohesiveBaseTransfer{{
    {0.395f, 0.56f, 0.7f, 0.865f, 0.9f, 0.95f, 0.97f, 0.98f, 0.991f},
    {0.59f, 0.75f, 0.86f, 0.96f, 0.98f, 0.995f, 0.995f, 0.994f, 0.992f},
    {0.2f, 0.37f, 0.54f, 0.77f, 0.82f, 0.9f, 0.94f, 0.97f, 0.99f},
}};

// The side curve of a soil node: sand, gravelly sand and gravel are cohesionless, every other
// type cohesive.
inline NormalizedCurve sideTransferCurve(int soilType, CurveBound bound) {
    const int row = static_cast<int>(bound) - 1;
    if (soil::takesCohesionlessSideCurve(soilType))
        return {kCohesionlessSideMovement, kCohesionlessSideTransfer[row]};
    return {kCohesiveSideMovement, kCohesiveSideTransfer[row]};
}

// The tip curve, chosen by the type of the layer that holds the tip: sand, gravelly sand and
// gravel are cohesionless, the other types cohesive.
inline NormalizedCurve baseTransferCurve(int tipSoilType, CurveBound bound) {
    const int row = static_cast<int>(bound) - 1;
    const bool cohesionless = soil::takesCohesionlessBaseCurve(tipSoilType);
    return {kBaseMovement,
            cohesionless ? kCohesionlessBaseTransfer[row] : kCohesiveBaseTransfer[row]};
}

// --- Rock-socket curve -------------------------------------------------------------------

// Side transfer of the soil above a rock socket: mobilised fraction against relative
// movement m = 0, 0.001, ..., 0.020, constant beyond.
inline constexpr int kSocketSoilCurvePoints = 21;
inline constexpr float kSocketSoilMovementStep = 0.001f;
using SocketSoilCurve = std::array<float, kSocketSoilCurvePoints>;

inline constexpr SocketSoilCurve kSocketSandFirstPass{
    0.0f,  0.22f, 0.4f,  0.54f, 0.67f, 0.74f, 0.82f, 0.87f, 0.9f, 0.92f, 0.93f,
    0.93f, 0.93f, 0.93f, 0.92f, 0.92f, 0.92f, 0.91f, 0.91f, 0.9f, 0.9f};
inline constexpr SocketSoilCurve kSocketSandSecondPass{
    0.0f, 0.45f, 0.76f, 0.9f, 0.95f, 0.98f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
    1.0f, 1.0f,  1.0f,  1.0f, 1.0f,  1.0f,  1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr SocketSoilCurve kSocketClayFirstPass{
    0.0f,  0.29f, 0.52f, 0.7f,  0.78f, 0.84f, 0.87f, 0.89f, 0.89f, 0.88f, 0.87f,
    0.86f, 0.85f, 0.84f, 0.83f, 0.82f, 0.8f,  0.78f, 0.77f, 0.76f, 0.75f};
inline constexpr SocketSoilCurve kSocketClaySecondPass{
    0.0f, 0.74f, 0.92f, 0.97f, 1.0f,  1.01f, 1.02f, 1.02f, 1.02f, 1.01f, 1.01f,
    1.0f, 1.0f,  0.99f, 0.98f, 0.97f, 0.96f, 0.95f, 0.94f, 0.93f, 0.92f};

// Reduction of the intact rock modulus by RQD.
inline constexpr std::array<float, 12> kRqdPoints{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 100};
inline constexpr std::array<float, 12> kRqdModulusFactor{0.1f,  0.105f, 0.11f, 0.12f, 0.13f, 0.14f,
                                                         0.17f, 0.2f,   0.47f, 0.73f, 0.85f, 1.0f};

// Influence factor of a rock socket against socket slenderness, for four modulus ratios.
inline constexpr std::array<float, 10> kSlendernessPoints{0, 1, 2, 4, 5, 6, 8, 10, 12, 20};
inline constexpr std::array<std::array<float, 10>, 4> kSocketInfluence{{
    {1.1f, 0.5f, 0.44f, 0.395f, 0.385f, 0.375f, 0.373f, 0.37f, 0.367f, 0.365f}, // A
    {1.1f, 0.45f, 0.35f, 0.28f, 0.26f, 0.24f, 0.23f, 0.215f, 0.205f, 0.2f},     // B
    {1.1f, 0.43f, 0.34f, 0.255f, 0.235f, 0.21f, 0.19f, 0.18f, 0.16f, 0.155f},   // C
    {1.1f, 0.4f, 0.33f, 0.23f, 0.21f, 0.19f, 0.16f, 0.13f, 0.11f, 0.085f},      // D
}};

} // namespace vorlan::engine
