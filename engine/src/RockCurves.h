// Load-settlement curves of a shaft whose tip lies in rock or intermediate geomaterial.
//
// The driver chooses the method by the type of the tip layer: geomaterialCurve for type 5,
// weakRockCurve for type 6 and rockSocketCurve for types 4 and 7 (the last two only when a
// layer of type 4 or higher lies at or above the tip). Each returns 15 points in display
// units (English tons and inches, SI kN and metres): head load and head movement; the
// rock-socket curve also fills the tip columns with its second pass. The report receives
// the "LOAD SETTLEMENT RELATIONSHIP" heading (rock socket: English problems only); the
// points themselves are printed by writeRockPointsReport when the driver's rule asks for it.
//
// What the driver fills in (internal units: ft, psf, tsf for moduli, tons):
//   profile, tipLayer    the prepared profile and the position of the tip layer
//   designDepth          the design depth: properties of the tip layer are interpolated there
//   recordedDepth        rock socket: the depth recorded for the tip layer (design length
//                        less BS and bell height in the specify-load mode, else the length)
//   QS, QB               ultimate side and base resistance of the design row (tons)
//   Ec                   concrete modulus (tsf)
//   stemDiameter, DSTART the pass's stem diameter and the first diameter (ft)
//   WTD                  water table depth (ft)
//   si                   SI display units
//   lastStepDepth        geomaterial: depth of the pass's last step (ft)
//   runningStress        geomaterial: the running vertical effective stress (psf)
//   sideAtLayerBottom    rock socket: running ultimate side resistance recorded at the last
//                        step of each layer (tons, by position; position 1 holds 0)
//   sideAboveWeakRock    weak rock: ultimate side resistance accumulated above the first
//                        weak-rock step of this pass (tons). Recorded per pass, not once for
//                        the run: the side of the first diameter must not be added to every
//                        larger shaft.
//   weakRock             weak rock: the weak-rock side method evaluated in the tip layer at
//                        the design depth for a given socket movement; called once per point,
//                        in order, its running modulus mean taking one more sample each time
#pragma once

#include "FixedWriter.h"
#include "LoadSettlement.h"
#include "Problem.h"

#include <functional>
#include <ostream>

namespace vorlan::engine {

class FixedWriter;

// The weak-rock side method at one socket movement wt (ft): unit side resistance fa (psf),
// the normal-stress ratio n, the mobilisation θ and the unit base resistance qb (psf). A
// limit of the method the curve meets is said in `notes`.
struct WeakRockResponse {
    float fa = 0;
    float n = 0;
    float theta = 0;
    float qb = 0;
};
using WeakRockMethod = std::function<WeakRockResponse(float socketMovement, FixedWriter& notes)>;

struct RockCurveInput {
    const Profile* profile = nullptr;
    int tipLayer = 2;
    float designDepth = 0;
    float recordedDepth = 0;
    float QS = 0;
    float QB = 0;
    float Ec = 0;
    float stemDiameter = 0;
    float DSTART = 0;
    float WTD = 0;
    bool si = false;
    float lastStepDepth = 0;
    float runningStress = 0;
    LayerTable<float> sideAtLayerBottom{};
    float sideAboveWeakRock = 0;
    WeakRockMethod weakRock;
};

struct RockCurveOutputs {
    std::ostream& report;
    std::ostream& runNotes;
};

struct RockCurveResult {
    SettlementCurve curve{};
    float baseResistance = 0; // geomaterial, weak rock: the step base resistance set (tons)
    float socketDiameter = 0; // rock socket: Ds, the base diameter of the most efficient shaft
    bool defined = true;      // false when the inputs left the curve undefined (all zeros)
};

RockCurveResult geomaterialCurve(const RockCurveInput& input, const RockCurveOutputs& outputs);
RockCurveResult weakRockCurve(const RockCurveInput& input, const RockCurveOutputs& outputs);
RockCurveResult rockSocketCurve(const RockCurveInput& input, const RockCurveOutputs& outputs);

// The layer just above the rock zone of a rock socket whose tip is in layer tip: the zone is
// as many layers, ending at the tip layer, as there are rock layers down to it. Its bottom
// depth is the top of the zone, zr.
int rockZoneTopLayer(const Profile& profile, int tip);

// The base diameter of a design shaft tipped in strong rock (layer tip), for the most
// efficient shaft: the socket diameter Ds = (D / DSTART) x the top BDS of the layer that its
// rock-socket curve takes, or the stem diameter D when BDS is 0.
float rockSocketDiameter(const Profile& profile, int tip, float D, float DSTART);

// Influence factor of a rock socket of slenderness λ for the modulus ratio e = Ec/Em.
float socketInfluenceFactor(float slenderness, float modulusRatio);
// Rock mass modulus / intact modulus for an RQD in percent.
float rqdModulusFactor(float rqd);

// "LOAD SETTLEMENT RELATIONSHIP" and its underline, after two empty lines.
void writeLoadSettlementHeading(FixedWriter& report);
// The 15 head loads and movements of a rock or geomaterial curve with their column heading.
void writeRockPointsReport(FixedWriter& report, const SettlementCurve& curve, bool si);

} // namespace vorlan::engine
