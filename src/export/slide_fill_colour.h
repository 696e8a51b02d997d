#pragma once
// The colour a slide's fill row paints with: its colour value names an entry
// of the colour table (directly, or by its RGB value), an old screen palette
// mode may move it to another entry, and the row's shade level lightens it.

#include <array>
#include <cstdint>

#include "core/preferences.h"

namespace kiv {

using SlideColourTable = std::array<int32_t, ColourTableSize>;

// The table entry of a row's colour value: an RGB value the named colours do
// not hold goes into the mixed-colour entry; the mixed entry itself, still
// unset, gets a soft red.
int SlideColourIndex(int32_t colour, SlideColourTable& table);

// The entry a palette mode moves the index to. The old modes named entries of
// a 256-colour screen palette; where that lies outside the table the index
// stays, and an index outside the table gives black.
int PaletteIndex(int index, int32_t paletteMode);

// The RGB value (red in the low byte) a fill row paints with.
int32_t SlideFillColour(int32_t colour, int32_t shadeLevel, int32_t paletteMode, SlideColourTable& table);

}  // namespace kiv
