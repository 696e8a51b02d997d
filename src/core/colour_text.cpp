/*
 * Reads an object's colour text into a colour value, looks values up in the colour table and
 * lightens them. The validity check and the conversion both try the names first and read an
 * integer only when no name fits. Names, values and the fallback colour come from the preferences.
 */
#include "core/colour_text.h"

#include "core/number_format.h"
#include "core/preferences.h"
#include "core/text_case.h"

namespace kiv {

namespace {
// The index among the named colours, -1 when the text names none of them.
int NamedColourIndex(const std::string& text) {
    const std::string name = LowerCase(Trim(text));
    const Preferences& p = prefs();
    for (int i = 0; i < ColourCount; ++i)
        if (name == LowerCase(p.ColourNames[i])) return i;
    return -1;
}

bool IsPureComponent(int c) { return c == 0 || c == 255; }
}  // namespace

bool IsValidColourText(const std::string& text) {
    if (NamedColourIndex(text) >= 0) return true;
    int32_t value = 0;
    return TryParseInteger(text, value);
}

int32_t ColourFromText(const std::string& text) {
    const Preferences& p = prefs();
    // Tested before the names, so a blank text gives DrawingColour even if the table held a blank
    // name.
    if (Trim(text).empty()) return p.DrawingColour;
    const int index = NamedColourIndex(text);
    if (index >= 0) return p.ColourValues[index];
    int32_t value = 0;
    if (TryParseInteger(text, value)) return value;
    return p.DrawingColour;
}

int ColourTableIndex(int32_t rgb) { return ColourTableIndex(rgb, prefs().ColourValues); }

int ColourTableIndex(int32_t rgb, const std::array<int32_t, ColourTableSize>& table) {
    int found = MixedColourIndex;
    for (int i = 0; i < MixedColourIndex; ++i)
        if (table[static_cast<size_t>(i)] == rgb) found = i;
    return found;
}

bool SplitRgb(int32_t rgb, int& red, int& green, int& blue) {
    red = green = blue = 0;
    if (rgb < 0 || rgb > 0xFFFFFF) return false;
    red = rgb & 0xFF;
    green = (rgb >> 8) & 0xFF;
    // No mask is needed, as the range check leaves nothing above bit 23.
    blue = rgb >> 16;
    return true;
}

int32_t LightenColour(int steps, int32_t rgb) {
    int c[3];
    if (!SplitRgb(rgb, c[0], c[1], c[2])) return rgb;
    const bool allEqual = c[0] == c[1] && c[1] == c[2];
    // Black, white and greys have equal components and take the step of 8. Two steps turn pure red
    // (255, 0, 0) into (255, 28, 28).
    const bool pure = !allEqual && IsPureComponent(c[0]) && IsPureComponent(c[1]) && IsPureComponent(c[2]);
    const int step = pure ? 14 : 8;
    for (int s = 0; s < steps; ++s)
        for (int& component : c)
            if (component <= 255 - step) component += step;
    return c[0] + c[1] * 256 + c[2] * 65536;
}

}  // namespace kiv
