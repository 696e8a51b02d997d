/*
 * Packs three channel numbers into one colour value, writes the label texts for them and stores a
 * chosen value in the preferences. Red, green and blue are clamped before use, so a label can't
 * disagree with the packed value.
 */
#include "dialogs/colour_mixer.h"

#include <algorithm>

#include "core/number_format.h"
#include "core/preferences.h"
#include "display/view_commands.h"

namespace kiv {

namespace {

int Channel(int value) { return std::clamp(value, 0, 255); }

// The callers put their own "#" in front, so the first character is dropped.
std::string HexDigits(int value) { return ByteToHexText(static_cast<uint8_t>(Channel(value))).substr(1); }

}  // namespace

// Out of range channels saturate instead of spilling into the neighbouring byte: (300, 128, 0)
// gives 255 + 32768 + 0 = 33023.
int32_t MixColour(int red, int green, int blue) {
    return Channel(red) + 256 * Channel(green) + 65536 * Channel(blue);
}

MixLabels LabelsOfMix(int red, int green, int blue) {
    MixLabels labels;
    labels.red = IntToText(Channel(red));
    labels.green = IntToText(Channel(green));
    labels.blue = IntToText(Channel(blue));
    labels.redHex = "#" + HexDigits(red);
    labels.greenHex = "#" + HexDigits(green);
    labels.blueHex = "#" + HexDigits(blue);
    labels.value = "#" + HexDigits(blue) + HexDigits(green) + HexDigits(red);
    labels.decimal = IntToText(MixColour(red, green, blue));
    return labels;
}

bool IsBackgroundColour(int32_t rgb) {
    return std::find(BackgroundSwatchColours.begin(), BackgroundSwatchColours.end(), rgb) !=
           BackgroundSwatchColours.end();
}

void ApplyMixedColour(int32_t rgb) {
    Preferences& p = prefs();
    p.ColourNames[MixedColourIndex] = IntToText(rgb);
    p.ColourValues[MixedColourIndex] = rgb;
    p.CurrentColourIndex = MixedColourIndex;
}

bool LetteringBlackOn(int32_t rgb) { return rgb > 4999999; }

}  // namespace kiv
