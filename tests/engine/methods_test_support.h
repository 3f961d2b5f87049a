// Small builders for the side and base method tests: a profile in internal units, a problem,
// and capture of the run notes and the report.
#pragma once

#include "FixedWriter.h"
#include "MethodMessages.h"
#include "PassState.h"
#include "Problem.h"
#include "ProfilePreparation.h"
#include "StepComputation.h"

#include <sstream>
#include <string>

namespace vorlan::engine::testing {

inline void setBoth(TopBottom& property, int layer, float value) {
    property.top[layer] = value;
    property.bottom[layer] = value;
}

inline void setEnds(TopBottom& property, int layer, float top, float bottom) {
    property.top[layer] = top;
    property.bottom[layer] = bottom;
}

// Adds a layer below the last one with no limits and resistance factors of 1.
inline int addLayer(Profile& profile, SoilType soilType, float bottom) {
    const int type = soilTypeCode(soilType);
    if (profile.NLAY < 1) {
        profile.NLAY = 1;
    }
    const int i = ++profile.NLAY;
    profile.SOIL[i] = static_cast<float>(type);
    profile.soilType[i] = type;
    profile.DEPTH[i] = bottom;
    profile.topDepth[i] = i > 2 ? profile.DEPTH[i - 1] : 0.0f;
    setBoth(profile.TRANLM, i, 1e10f);
    setBoth(profile.maxEndBearing, i, 1e10f);
    profile.sideFactor[i] = 1.0f;
    profile.baseFactor[i] = 1.0f;
    profile.KOPT[i] = (type == 8 || type == 9) ? 2 : 1;
    return i;
}

// A specify-length problem in compression with a 3 ft straight shaft and a deep water table.
inline ProblemValues dryProblem() {
    ProblemValues problem;
    problem.computationMode = ComputationMode::SpecifyLength;
    problem.loadDirection = 1;
    problem.upliftReduction = 0.7f;
    problem.sandTipOption = 0;
    problem.designMethod = 2;
    problem.DSTART = 3.0f;
    problem.DIALIM = 3.0f;
    problem.WTD = 100.0f;
    problem.FST = 2.0f;
    problem.FSB = 2.5f;
    problem.DGH = 40.0f;
    problem.proposedDepth = 40.0f;
    problem.Ec = 259200.0f; // 3 600 000 psi in tsf
    return problem;
}

// The weak-rock socket worked by hand in the side and base tests: rough closed joints,
// qu 50000 psf, interface friction 30 deg, socket 3 ft, Ei 3600 tsf, RQD 60, the layer and
// the design depth at 20 ft; the slump in the problem's own unit (7 in = 0.1778 m).
inline void weakRockSocket(ProblemValues& problem, Profile& p, int i, float slump = 7.0f) {
    problem.proposedDepth = 20.0f;
    p.DEPTH[i] = 20.0f;
    setBoth(p.QUR, i, 50000.0f);
    p.interfaceConditionTop[i] = 1;
    setBoth(p.slump, i, slump);
    setBoth(p.interfaceFriction, i, 30.0f);
    setBoth(p.BDS, i, 3.0f);
    setBoth(p.EL, i, 3600.0f);
    setBoth(p.RQD, i, 60.0f);
}

struct CapturedMessages {
    std::ostringstream notesText;
    std::ostringstream reportText;
    FixedWriter notesWriter{notesText};
    FixedWriter reportWriter{reportText};
    Messages messages{notesWriter, reportWriter};

    std::string notes() const { return notesText.str(); }
    std::string report() const { return reportText.str(); }
};

inline int occurrences(const std::string& text, const std::string& what) {
    int count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

// Steps one layer from its top down to the step whose bottom is at depth z (whole feet below
// the layer top) the way the driver does, and returns that step's result.
inline StepResult stepDownTo(const ProblemValues& problem, Profile& profile, int layer, float z,
                             PassState& pass, Messages& messages, float bottomZone = 0.0f) {
    StepResult result;
    const float top = std::max(profile.topDepth[layer], problem.TOPLENG);
    for (float depth = top + 1.0f; depth <= z + 1e-4f; depth += 1.0f) {
        result = computeStep(
            problem, profile,
            StepInput{layer, depth, depth - profile.topDepth[layer], depth + bottomZone}, pass,
            messages);
    }
    return result;
}

// Starts a pass and walks every layer from the top down to depth z; returns the last step.
inline StepResult walkTo(const ProblemValues& problem, Profile& profile, float z, PassState& pass,
                         Messages& messages) {
    StepResult result;
    for (int layer = 2; layer <= profile.NLAY; ++layer) {
        startLayer(problem, profile, layer, pass);
        if (profile.DEPTH[layer] <= problem.TOPLENG) {
            continue;
        }
        const float bottom = std::min(profile.DEPTH[layer], z);
        result = stepDownTo(problem, profile, layer, bottom, pass, messages);
        if (profile.DEPTH[layer] >= z) {
            break;
        }
    }
    return result;
}

} // namespace vorlan::engine::testing
