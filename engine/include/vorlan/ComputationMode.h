// What a problem gives, with the codes of the input data file. Header only: the document
// and the front-end use it without linking the engine.
#pragma once

namespace vorlan {

// The design load, and the engine finds the shortest length that carries it; or the shaft
// length, and the engine reports the capacities down to it.
enum class ComputationMode : int {
    SpecifyLoad = 1,
    SpecifyLength = 2,
};

} // namespace vorlan
