#pragma once
// The colour mixer: three channels of 0..255 make a colour value with red in
// the low byte; its labels; and the colour of new objects it sets on OK.

#include <cstdint>
#include <string>

namespace kiv {

int32_t MixColour(int red, int green, int blue);

// The texts beside the channels and of the whole colour: each channel in
// decimal and as "#" + two hexadecimal digits, the colour as "#BBGGRR" (the
// byte order of the value) and in decimal.
struct MixLabels {
    std::string red, green, blue;
    std::string redHex, greenHex, blueHex;
    std::string value;    // "#BBGGRR"
    std::string decimal;  // the colour value
};
MixLabels LabelsOfMix(int red, int green, int blue);

// A colour that the background may take (its presets and the icon
// background): objects in it would vanish.
bool IsBackgroundColour(int32_t rgb);

// The mixed colour becomes the colour of new objects: entry 17 of the colour
// table holds its value, and it is the current colour.
void ApplyMixedColour(int32_t rgb);

// Dark colours get white lettering.
bool LetteringBlackOn(int32_t rgb);

// The dialog's texts, German and English.
inline constexpr const char* ColourCaption[2] = {"Color", "Farbe"};
inline constexpr const char* CopyColourCaption[2] = {"copy   colour", "Farbe   kopieren"};
inline constexpr const char* CopyColourPrompt[2] = {"copy color:", "Farbe kopieren:"};
inline constexpr const char* BackgroundColourRefused[2] = {
    "This colour is kept for the background; choose another.",
    "Diese Farbe ist dem Hintergrund vorbehalten; wähle eine andere."};

}  // namespace kiv
