/*
 * Computes the base resistance a shaft base would carry at each one-foot step of the profile, then
 * the tip value QB from those stored steps. stepBaseResistance picks a method by the step layer's
 * soil type: cohesive, strong rock, cohesionless, or the socket value passed in. It then caps the
 * result by the step's end-bearing limit and zeroes it under uplift. Each result is stored with
 * stepRockMark in a BaseTable at the index from indexOfSoilDepth. baseResistanceAtTip then takes a
 * weighted mean of the entries one to m feet below a tip, so a pass's table must be filled before
 * any tip is read.
 */
#include "BaseResistance.h"

#include "ProfilePreparation.h"
#include "RationalMethods.h"
#include "SideResistance.h"

#include <algorithm>
#include <cmath>

namespace vorlan::engine {

namespace {

float cohesiveBase(const ProblemValues& /*problem*/, const Profile& profile, int layer, float z,
                   float tipDepth, const PassState& pass) {
    const StepValues& v = pass.atStep[layer];
    const float B = pass.baseDiameter;
    float nc = v.nc;
    // Nc comes from the step when positive; otherwise it is interpolated on cohesion in psf: 6.5
    // up to 500, rising to 8 at 1000 and toward 9 at 2000, then 9. For example, cu 750 gives 6.5 +
    // 1.5 * 0.5 = 7.25.
    if (nc <= 1e-9f) {
        const float cu = v.cohesion;
        if (cu <= 500.0f) {
            nc = 6.5f;
        } else if (cu <= 1000.0f) {
            nc = 6.5f + 1.5f * (cu - 500.0f) / 500.0f;
        } else if (cu < 2000.0f) {
            nc = 8.0f + (cu - 1000.0f) / 1000.0f;
        } else {
            nc = 9.0f;
        }
        const float depthRatio = tipDepth / B;
        // A tip shallower than three base diameters scales Nc by (2/3)(1 + ratio/6), so the factor
        // runs from 2/3 at the surface to 1 at 3B; at ratio 1.5, Nc 9 becomes 7.5.
        if (depthRatio < 3.0f) {
            nc *= 0.666667f * (1.0f + depthRatio / 6.0f);
        }
    }
    // su is the cohesion converted to tsf when either end of the layer's CU was entered, otherwise
    // blows over ten, so N 20 gives 2.
    const bool strengthEntered = profile.CU.top[layer] > 1e-5f || profile.CU.bottom[layer] > 1e-5f;
    const float su = strengthEntered ? v.cohesion / kPsfPerTsf : v.blows / 10.0f;

    float scaleFactor = 1.0f;
    // Only bases wider than 6.25 ft are reduced, by 2.5/(2.5b + 12Ba) and never enlarged; a grows
    // with z/B up to 0.015.
    if (B > 6.25f) {
        // b uses the square root of su in ksf.
        const float b = std::clamp(0.45f * std::sqrt(std::max(2.0f * su, 0.0f)), 0.5f, 1.5f);
        const float a = std::min(0.0071f + 0.0021f * z / B, 0.015f);
        scaleFactor = std::min(2.5f / (2.5f * b + 12.0f * B * a), 1.0f);
    }
    float q = nc * su;
    // Clay caps the unit base at 40 tsf before the base area is applied.
    if (soil::isClay(profile.soilType[layer])) {
        q = std::min(q, 40.0f);
    }
    return pass.baseArea * q * scaleFactor;
}

float strongRockBase(const ProblemValues& /*problem*/, const Profile& profile, int layer,
                     PassState& pass, Messages& messages) {
    const StepValues& v = pass.atStep[layer];
    const float qu = v.rockStrength;
    const float spacing = v.spacing;
    const float thickness = std::max(v.thickness, 0.0f);
    const float socketDiameter = pass.diameterRatio * v.socketDiameter;
    float base = 0.0f;
    // Each warning kind goes through warnOncePerLayer for this layer and pass.
    auto warn = [&](LayerWarning which, std::string_view what, std::string_view consequence) {
        warnOncePerLayer(pass, messages, layer, which, what, consequence);
    };
    if (socketDiameter <= 0.0f) {
        warn(LayerWarning::ZeroSocketDiameter, "THE SOCKET DIAMETER IS 0.",
             "THE ROCK CARRIES NO BASE RESISTANCE.");
    } else {
        float ksp = 0.0f;
        if (spacing <= 0.0f) {
            // Ksp tends to 0 as the spacing closes on open joints, to 0.3 on tight ones.
            warn(LayerWarning::ZeroDiscontinuitySpacing, "THE DISCONTINUITY SPACING IS 0.",
                 thickness > 0.0f ? "KSP IS TAKEN AS ITS LIMIT 0."
                                  : "KSP IS TAKEN AS ITS LIMIT 0.3.");
            ksp = thickness > 0.0f ? 0.0f : 0.3f;
        } else {
            // Ksp = (3 + s/Ds)/(10 sqrt(1 + 300 t/s)); a spacing equal to the socket diameter with
            // zero thickness gives 4/10 = 0.4.
            ksp = (3.0f + spacing / socketDiameter) /
                  (10.0f * std::sqrt(1.0f + 300.0f * thickness / spacing));
        }
        // The unit base is 3 qu Ksp with qu converted from psf to tsf, times the socket's area
        // quarter-pi Ds squared.
        base = 3.0f * (qu / kPsfPerTsf) * ksp * kQuarterPi * socketDiameter * socketDiameter;
    }
    // This runs after every branch above, so a warning may already have been issued for a base
    // that ends up 0.
    if (soil::isSideOrBaseRock(profile.soilType[layer]) &&
        std::min(v.rockStrength, v.concreteStrength) <= 144000.0f) {
        base = 0.0f; // such rock carries side resistance only
    }
    return base;
}

// q by the friction angle of the step (degrees), tsf; 0 for an angle of 30 or less, whose
// base is negligible.
float unitBaseFromFrictionAngle(float phi) {
    // The rule is continuous: 2.667 * 6 gives about 16 tsf at 36 degrees, 4.8 * 5 + 16 gives 40 at
    // 41 degrees, and it stays at 40 above that.
    if (phi <= 30.0f) {
        return 0.0f;
    }
    if (phi <= 36.0f) {
        return 2.667f * (phi - 30.0f);
    }
    if (phi <= 41.0f) {
        return 4.8f * (phi - 36.0f) + 16.0f;
    }
    return 40.0f;
}

// Sand under the 2018 methods: 0.6 N60 tsf up to 30 tsf, or, with N60 = 0 and an angle
// entered at the layer's bottom, the friction-angle rule; never the large-diameter or the
// shallow-depth reduction.
float rationalSandBase(const Profile& profile, int layer, const PassState& pass) {
    const StepValues& v = pass.atStep[layer];
    // v.phi is in radians and is turned into degrees by 180 / kPiRock; a negligible angle returns
    // a tiny positive base instead of 0.
    if (v.blows <= 0.0f && profile.PHI.bottom[layer] > 1e-5f) {
        const float q = unitBaseFromFrictionAngle(v.phi * 180.0f / kPiRock);
        return q > 0.0f ? pass.baseArea * q : 1e-5f;
    }
    return pass.baseArea * rationalSandUnitBase(v.blows);
}

float granularBase(const ProblemValues& problem, const Profile& profile, int layer, float z,
                   const PassState& pass) {
    const StepValues& v = pass.atStep[layer];
    // Sand under the rational methods returns here, so neither reduction below applies to it.
    if (problem.rationalMethods() && soil::isSand(profile.soilType[layer])) {
        return rationalSandBase(profile, layer, pass);
    }
    const float B = pass.baseDiameter;
    // A sandTipOption of 1 enables both the large-diameter and the shallow-depth reduction.
    const bool reductions = problem.sandTipOption == 1;
    float base = 0.0f;
    bool negligible = false;
    // With no angle at the layer's bottom, q = 0.6 N capped at 45 tsf: N 60 gives 36, while N 75
    // or more gives 45.
    if (profile.PHI.bottom[layer] <= 1e-5f) {
        float q = 0.6f * v.blows;
        if (v.blows >= 75.0f || q > 45.0f) {
            q = 45.0f;
        }
        base = pass.baseArea * q;
    } else {
        const float q = unitBaseFromFrictionAngle(v.phi * 180.0f / kPiRock);
        negligible = q <= 0.0f;
        base = negligible ? 1e-5f : pass.baseArea * q;
    }
    // Diameters above 4.17 ft scale by 50/(12B), so B 5 gives 50/60, about 0.83; a negligible base
    // skips this but not the depth reduction.
    if (reductions && B > 4.17f && !negligible) {
        base *= 50.0f / (12.0f * B);
    }
    // Tips shallower than ten diameters scale by z/(10B): z 20 with B 4 halves the base.
    if (reductions && z < 10.0f * B) {
        base *= z / (10.0f * B);
    }
    return base;
}

} // namespace

float stepBaseResistance(const ProblemValues& problem, const Profile& profile, int layer, float z,
                         float tipDepth, float socketBase, PassState& pass, Messages& messages) {
    const int type = profile.soilType[layer];
    // Returning here keeps every method and the division by A below away from a zero base.
    if (pass.baseDiameter <= 0.0f || pass.baseArea <= 0.0f) {
        warnOncePerLayer(pass, messages, layer, LayerWarning::ZeroBaseDiameter,
                         "THE BASE DIAMETER IS 0.", "THE BASE RESISTANCE IS TAKEN AS 0.");
        return 0.0f;
    }
    float base = 0.0f;
    // The tests run in this order, so a type matching several goes to the first; a type matching
    // none keeps 0.
    if (soil::isCohesive(type)) {
        base = cohesiveBase(problem, profile, layer, z, tipDepth, pass);
    } else if (soil::isStrongRock(type)) {
        base = strongRockBase(problem, profile, layer, pass, messages);
    } else if (soil::isCohesionless(type)) {
        base = granularBase(problem, profile, layer, z, pass);
    } else if (soil::usesSocketMethod(type)) {
        base = socketBase;
    }
    const float A = pass.baseArea;
    const float maximum = pass.atStep[layer].endBearingLimit;
    // A negative limit always sets the base to its magnitude times A; a non-negative one only caps
    // the unit base. Limit 20, A 10 and base 300 give 200.
    if (maximum < -1e-6f || maximum < base / A) {
        base = std::fabs(maximum) * A;
    }
    // The method still runs first under uplift, so its warnings are still reported.
    if (problem.uplift()) {
        base = 0.0f; // the shaft weight takes its place
    }
    return base;
}

float stepRockMark(int soilType) {
    return soil::isStrongRock(soilType) ? 0.0f : 1.0f;
}

void BaseTable::store(int index, float baseResistance, float rockMark) {
    base_.set(index, baseResistance);
    rockMark_.set(index, rockMark);
}

int BaseTable::indexOfSoilDepth(double z) const {
    return static_cast<int>(std::lround(z + static_cast<double>(bottomZone_)));
}

// Negative diameters count as 0 and 2B is truncated, so B 2.75 gives 5 entries.
int twoDiameterCount(float baseDiameter) {
    return static_cast<int>(std::trunc(2.0f * std::max(baseDiameter, 0.0f)));
}

float baseResistanceAtTip(const BaseTable& table, int Lt, float D, float B, BaseZone* zone) {
    // Reads the entry k feet below the tip, or 0 when that index was never stored.
    const auto valueAt = [&](int k) {
        const int index = table.indexOfSoilDepth(static_cast<float>(Lt + k));
        return table.holds(index) ? table.baseAt(index) : 0.0f;
    };
    // The zone starts under the value-below-tip rule and is switched only when the weighted mean
    // is returned.
    if (zone != nullptr) {
        zone->valueBelowTip = valueAt(1);
        zone->rule = BaseZone::Rule::ValueBelowTip;
    }
    // Stems under 1 ft skip the zone entirely.
    if (D < 1.0f) {
        return valueAt(1);
    }
    const int m = twoDiameterCount(B);
    if (zone != nullptr) {
        zone->firstIndex = table.indexOfSoilDepth(static_cast<float>(Lt + 1));
        zone->lastIndex = table.indexOfSoilDepth(static_cast<float>(Lt + m));
    }
    const int firstIndex = table.indexOfSoilDepth(static_cast<float>(Lt + 1));
    // The base counts as in soil only when the entry just below the tip is stored and marked 1.
    const bool baseInSoil = table.holds(firstIndex) && table.rockMarkAt(firstIndex) == 1.0f;
    float lastSoilValue = valueAt(1);
    double weightedSum = 0.0;
    double weightSum = 0.0;
    for (int k = 1; k <= m; ++k) {
        const int index = table.indexOfSoilDepth(static_cast<float>(Lt + k));
        // Unstored entries add no weight and no zone record.
        if (!table.holds(index)) {
            continue;
        }
        float q = table.baseAt(index);
        const float mark = table.rockMarkAt(index);
        // Soil entries refresh lastSoilValue as the loop descends, so rock takes the nearest soil
        // value above it.
        if (mark == 1.0f) {
            lastSoilValue = q;
        } else if (baseInSoil) {
            q = lastSoilValue; // rock below a base in soil does not raise the mean
        }
        const float r = static_cast<float>(k - 1) / static_cast<float>(m);
        // Weights rise from 0 at r 0 to 0.6 at r 0.5 and fall toward 0.2 at r 1; with m 4, the
        // entries get 0, 0.3, 0.6 and 0.5.
        const float weight = r <= 0.5f ? 0.6f * r / 0.5f : 0.6f * (2.0f - r) / 1.5f;
        weightedSum += static_cast<double>(weight) * q;
        weightSum += weight;
        if (zone != nullptr) {
            zone->indices.push_back(index);
            zone->weights.push_back(weight);
            zone->values.push_back(q);
        }
    }
    // With m of 0 or 1, or no stored entry past the first, no weight accumulates and the value
    // below the tip is used.
    if (weightSum <= 0.0) {
        return valueAt(1);
    }
    if (zone != nullptr) zone->rule = BaseZone::Rule::WeightedMean;
    return static_cast<float>(weightedSum / weightSum);
}

bool profileTooShortForBase(const BaseTable& table, float baseDiameter) {
    // With a zone of 3 and B 3 (m 6), a table whose deepest index is under 10 is too short.
    return static_cast<float>(table.deepestIndex()) <
           table.bottomZone() + static_cast<float>(twoDiameterCount(baseDiameter)) + 1.0f;
}

void writeProfileTooShortForBase(FixedWriter& notes) {
    // The note is a fixed text after one empty line, indented seven spaces.
    notes.emptyLines(1);
    notes.spaces(7).line("INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR");
    notes.spaces(7).line("COMPUTING THE BASE RESISTANCE- AT LEAST TWO DIAMETER");
}

void writeProposedLengthBelowProfile(FixedWriter& console) {
    console.emptyLines(2);
    console.line(" NOTE: Please add at least 2-diameter depth to the ");
    console.line("       soil profile for program to compute the tip");
    console.line("       resistance at the proposed shaft length.");
}

} // namespace vorlan::engine
