/*
 * Sets up the state of a pass for stem diameter D, and writes each kind of layer warning to the
 * notes at most once per layer within that pass.
 */
#include "PassState.h"

#include "EngineConstants.h"

#include <cmath>

namespace vorlan::engine {

void warnOncePerLayer(PassState& pass, Messages& messages, int layer, LayerWarning warning,
                      std::string_view what, std::string_view consequence) {
    auto& given = pass.warned[layer];
    const auto bit = static_cast<std::size_t>(warning);
    if (given.test(bit)) {
        return;
    }
    // The bit is set before the note is written, so a later call with the same layer and warning
    // returns at once.
    given.set(bit);
    writeLayerWarning(messages.notes, layer, what, consequence);
}

PassState startPass(const ProblemValues& problem, float D) {
    PassState pass;
    pass.D = D;
    // With DSTART zero or less the ratio stays 1, so socket diameters are not scaled; D 4 with
    // DSTART 3 gives 1.333.
    pass.diameterRatio = problem.DSTART > 0.0f ? D / problem.DSTART : 1.0f;
    // A shaft is belled when the whole part of the base-to-stem ratio is not 0.
    const bool belled = std::trunc(problem.RATIO) != 0.0f;
    pass.baseDiameter = belled ? problem.RATIO * D : D;
    pass.baseArea = kPiShaft * pass.baseDiameter * pass.baseDiameter / 4.0f;
    pass.designDepth = problem.specifyLength() ? problem.proposedDepth : 0.0f;
    return pass;
}

} // namespace vorlan::engine
