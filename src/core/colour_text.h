#pragma once
// Colour texts: an object's colour is written by a name of the colour table or
// as a Windows colour value (red in the low byte). Every reader and writer of an
// object's colour goes through these.

#include <array>
#include <cstdint>
#include <string>

#include "core/preferences.h"

namespace kiv {

// True for a name among the named colours (blanks around it and its case do not
// matter) or for a text that reads as an integer.
bool IsValidColourText(const std::string& text);
// The colour value of a name or an integer text; DrawingColour for an empty or
// unreadable text.
int32_t ColourFromText(const std::string& text);
// The position 0..16 of the value in the colour table (the last equal entry
// wins, so the light grey of "xy" is found too); 17 when it is not there.
int ColourTableIndex(int32_t rgb);
// The same in the given table.
int ColourTableIndex(int32_t rgb, const std::array<int32_t, ColourTableSize>& table);
// The three 8-bit components. False, and all three 0, for a value below 0 or
// above white.
bool SplitRgb(int32_t rgb, int& red, int& green, int& blue);
// Raises each component by 14 per step for the six pure colours, 8 for every
// other colour; a component that would pass 255 stays where it is.
int32_t LightenColour(int steps, int32_t rgb);

}  // namespace kiv
