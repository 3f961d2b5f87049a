/*
 * Maps a colour slot to one of the fixed entries below, so a curve and its legend entry with the
 * same slot share a colour.
 */
#pragma once
// The 17 colours of curves and legend entries, used as palette[k mod 17].
#include "Canvas.h"

#include <array>

namespace vorlan::toolkit {

inline constexpr std::array<platform::Color, 17> kGraphPalette{{
    {0, 0, 0},
    {0, 0, 255},
    {255, 0, 0},
    {0, 128, 0},
    {128, 0, 128},
    {128, 0, 0},
    {0, 0, 128},
    {255, 0, 255},
    {128, 128, 0},
    {0, 128, 128},
    {128, 128, 128},
    {0, 255, 0},
    {128, 128, 128},
    {192, 192, 192},
    {192, 192, 192},
    {255, 255, 0},
    {0, 255, 255},
}};

inline platform::Color paletteColor(int slot) {
    const int size = static_cast<int>(kGraphPalette.size());
    // The double modulo maps any int into 0..16: slot 18 gives 1, and slot -1 gives (-1 + 17) % 17
    // = 16.
    return kGraphPalette[static_cast<std::size_t>(((slot % size) + size) % size)];
}

} // namespace vorlan::toolkit
