#pragma once
// The dialogs that change the shape of one chosen object: scaling about the
// origin, scaling of x and y at a height, and shear parallel to a coordinate
// plane. Their fields and checks are described as data; the line they write
// is composed here, its placing on the object lives with the commands.

#include <string>
#include <vector>

#include "dialogs/dialog_description.h"

namespace kiv {

enum class ObjectChange { Scale, ScaleXy, Shear };

const DialogDescription& ScalingDialog();
const DialogDescription& XyScalingDialog();
const DialogDescription& ShearDialog();
std::vector<const DialogDescription*> ScalingDialogs();
ObjectChange ChangeOfDialog(const DialogDescription& dialog);

// The fixed plane of the shear ("KEb": 0 [xy], 1 [yz], 2 [zx]).
inline constexpr const char* ShearPlaneGroup = "KEb";
// The axis across the fixed plane: "z", "x" or "y".
std::string ShearHeightLetter(int plane);
// The shear's field labels for the plane: two translations, then the height.
std::vector<Caption> ShearLabels(int plane);
// The caption of the height pick for the shear's plane or the xy scaling (-1).
Caption HeightPickCaption(int plane);

// The line the dialog writes from its trimmed texts; with an animation
// variable the parameters follow it from no change (0) to the typed one (1).
std::string ObjectChangeLine(ObjectChange change, const DialogEntries& entries,
                             const std::string& animationVariable = {});

}  // namespace kiv
