// Preparing the layer profile for the analysis, and the per-layer work at a pass start.
//
// For the driver:
//   prepareProfile(problem, profile, messages)  once per run, right after reading: a ratio of
//       1 becomes 0, DIALIM is raised to DSTART, SI values are converted to ft, pcf, psf and
//       moduli to tsf, default side coefficients and Nc are set, clay and shale get phi 0.
//   roundLayerBottoms(problem, profile)         once per run, before the first pass: rounds the
//       bottom of every layer below TOPLENG to whole feet and makes each top the (rounded)
//       bottom of the layer above. Rounding again changes nothing, so every pass sees the
//       same profile.
//   holdsTopLength(problem, profile, layer)      the layer whose stress builds down to TOPLENG.
//   startLayer(problem, profile, layer, pass)    both for one layer, with the stress down to
//       TOPLENG added to the pass (the layer-by-layer form of the above).
//   interpolateInLayer(profile, property, layer, dz)  a property dz feet below the layer top.
#pragma once

#include "EngineConstants.h"
#include "MethodMessages.h"
#include "PassState.h"
#include "Problem.h"

namespace vorlan::engine {

void prepareProfile(ProblemValues& problem, Profile& profile, Messages& messages);

// The parts of prepareProfile, in the order it runs them.
void normaliseShaftGeometry(ProblemValues& problem);
void convertToInternalUnits(ProblemValues& problem, Profile& profile);
// TOPLENG (ft) taken up to the next whole foot, so the layer holding it is stepped in whole
// feet from it and no step reaches into the layer below; a value within 0.01 ft of a whole
// foot counts as that foot (1.524 m is 5 ft). The value as entered is kept for the shaft
// block.
float topLengthInWholeFeet(float topLength);
void roundTopLength(ProblemValues& problem);
void setDefaultSideCoefficients(const ProblemValues& problem, Profile& profile, Messages& messages);
void setDefaultBearingFactors(const ProblemValues& problem, Profile& profile);
void clearCohesiveFrictionAngles(Profile& profile);

// The side coefficient a layer gets by the default rules at depth z for a blow count N.
float defaultSideCoefficient(const Profile& profile, int layer, float z, float blows);

// A depth below TOPLENG rounded to whole feet: fractions below 0.5 dropped, others raised.
float roundedLayerBottom(float depth);

void roundLayerBottoms(const ProblemValues& problem, Profile& profile);
bool holdsTopLength(const ProblemValues& problem, const Profile& profile, int layer);
void startLayer(const ProblemValues& problem, Profile& profile, int layer, PassState& pass);

float interpolateInLayer(const Profile& profile, const TopBottom& property, int layer, float dz);

// As interpolateInLayer, but a value that falls below both end values takes the top value
// (rock and concrete strength, discontinuity spacing, socket diameter), and the layer's top
// and bottom (dz 0 and dz the thickness) give the stored top and bottom values exactly.
float interpolateGuarded(const Profile& profile, const TopBottom& property, int layer, float dz);

} // namespace vorlan::engine
