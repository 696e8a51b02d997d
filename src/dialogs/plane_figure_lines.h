#pragma once
// What the plane figure dialogs share: the choice of the coordinate plane and
// of arc or closed figure, and the lines that stretch a unit figure in its plane.

#include <optional>
#include <string>

#include "dialogs/dialog_description.h"

namespace kiv {

inline constexpr const char* PlaneGroup = "KEb";
inline constexpr const char* ModelGroup = "Modell";

// [xy], [yz], [zx]: plane index 0, 1, 2.
ChoiceSpec PlaneChoice();
// The open arc (0) or the closed figure (1) named in both languages.
ChoiceSpec ModelChoice(Caption closed);

int PlaneOf(const DialogEntries& e);
int ModelOf(const DialogEntries& e);
// The catalogue's plane letters after the stem: "XY", "YZ" or "XZ".
std::string PlaneKeyword(const std::string& stem, const DialogEntries& e);

// "  S(p,q,1)", "  S(1,p,q)" or "  S(p,1,q)" by plane from the fields' texts;
// nothing when both values are exactly 1 and both texts plain numbers.
std::optional<std::string> PlaneScalingLine(const DialogEntries& e, const char* p, const char* q);


}  // namespace kiv
