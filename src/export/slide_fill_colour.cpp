/*
 * Resolves a slide row's colour value to an RGB value in three steps: to a table index, through
 * the palette mode to perhaps another index, then lightened by the shade level. The table is the
 * caller's and may be changed on the way, in its mixed-colour entry.
 */
#include "export/slide_fill_colour.h"

#include "core/colour_text.h"

namespace kiv {

namespace {

constexpr int Black = 0;
constexpr int32_t UnsetMixedColour = 0;
constexpr int32_t DefaultMixedColour = 8421617;  // red 241, green 128, blue 128

bool InTable(int index) { return index >= 0 && index < ColourTableSize; }

// The first entry of the 256-colour palette a mode counts down from; -1 for
// the modes whose every fill is black.
int PaletteBase(int32_t mode) {
    switch (mode) {
        case 1: case 9: return 111;
        case 2: case 10: return 79;
        case 3: case 11: return 207;
        case 4: case 12: return 47;
        case 5: case 13: return 175;
        case 7: case 8: return 143;
        case 14: return 239;
        default: return -1;
    }
}

}  // namespace

int SlideColourIndex(int32_t colour, SlideColourTable& table) {
    if (colour > MixedColourIndex) {
        const int found = ColourTableIndex(colour, table);
        // An unnamed RGB value overwrites the mixed colour held before.
        if (found == MixedColourIndex) table[MixedColourIndex] = colour;
        return found;
    }
    if (colour == MixedColourIndex && table[MixedColourIndex] == UnsetMixedColour)
        table[MixedColourIndex] = DefaultMixedColour;
    // Negative values pass through unchanged; PaletteIndex turns them into black.
    return colour;
}

int PaletteIndex(int index, int32_t paletteMode) {
    if (!InTable(index)) return Black;
    if (paletteMode <= 0) return index;
    const int base = PaletteBase(paletteMode);
    if (base < 0) return Black;
    // Mode 4 has base 47: index 20 moves to 7, while index 24 would land on -1 and stays 24,
    // provided the table holds those indices.
    const int moved = base - 2 * index;
    return InTable(moved) ? moved : index;
}

int32_t SlideFillColour(int32_t colour, int32_t shadeLevel, int32_t paletteMode, SlideColourTable& table) {
    // PaletteIndex returns only indices within the table, so the subscript below needs no check.
    const int index = PaletteIndex(SlideColourIndex(colour, table), paletteMode);
    return LightenColour(shadeLevel, table[static_cast<size_t>(index)]);
}

}  // namespace kiv
