#pragma once
// The numbers of the last measurement, which the message window offers to copy
// one at a time, and the choices it lists for each kind of measurement. The kind
// itself is the message window's InfoContentKind: closing the window forgets it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/vectors.h"

namespace kiv {

// What the numbers of InfoValues are.
enum InfoValueKinds : uint8_t {
    InfoNone = 0,
    InfoPoint = 1,          // x, y, z
    InfoSegment = 2,        // length; angles with the axes; angles with the [xy], [yz], [zx] planes
    InfoFace = 3,           // angles with the [xy], [yz], [zx] planes
    InfoFootDistance = 5,   // foot x, y, z; distance
    InfoAngle = 6,          // angle in degrees
    InfoDistance = 7        // distance
};

std::array<Extended, 7>& InfoValues();
uint8_t InfoValueKind();
void SetInfoValueKind(uint8_t kind);

// The copy choices of a kind in the current language; none for kind 0 or an
// unknown kind.
std::vector<std::string> InfoCopyChoices(uint8_t kind);
// The height of the choice box in font sizes.
int InfoCopyChoiceHeight(uint8_t kind);

// The text the clipboard receives for a choice: the value at that index, or for
// the fourth choice of a point its three coordinates joined by ","; every number
// with NumberDecimals decimals and its leading blank. Empty for no valid choice.
std::string InfoCopyText(uint8_t kind, int choice);

}  // namespace kiv
