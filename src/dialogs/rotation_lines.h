#pragma once
// The lines that turn, screw or move the chosen objects: a rotation about a
// coordinate axis or any line, the same followed by a shift along the axis,
// and the motion found from picked point pairs; attached to every chosen
// object or written after its copies.

#include <array>
#include <string>

#include "core/model_records.h"
#include "kernel/transform_lines.h"

namespace kiv {

// One transformation line and, for the screw and the motion, a second.
struct TransformLines {
    std::string code, parameters;
    std::string secondCode, secondParameters;
};

inline constexpr int AnyAxis = 3;  // the axis choice "any line"

// T, D: 3; DG: 7; SP, Z: 4; M: 9.
int TransformParameterCount(const std::string& code);
// "(" p ")*" w: the parameter follows the animation variable from 0 to its end value 1.
std::string AnimatedParameter(const std::string& p, const std::string& w);

// Axis 0, 1, 2: D about x, y or z, or under a user system a DG line about its
// axis; axis 3: DG through the two typed points, texts as typed.
TransformLines RotationLines(int axis, const std::string& angle, const std::array<std::string, 6>& axisPoints,
                             const BKSliste* userSystem);
// The rotation and then "T" by shift along the axis; the points of any line must differ.
TransformLines ScrewLines(int axis, const std::string& angle, const std::string& shift, const Vector3& p1,
                          const Vector3& p2);
// The texts of the picked motion (either may be empty): DG then T, the angle
// and the translation animated when w is not empty.
TransformLines RigidMotionLines(const std::string& translation, const std::string& rotation, const std::string& w);

// The motion of one pair (a translation) or three pairs; false with the
// message text when the points allow none.
bool MotionFromPairs(const Vector3* sources, const Vector3* images, int pairs, std::string& translation,
                     std::string& rotation, std::string& errorText);

// copies 0: the lines attached to every chosen object; else that many copies
// of each, built at once. Returns the first line of the copies.
Texte* ApplyTransformLines(const TransformLines& lines, int copies, const CopyStyle& style);

}  // namespace kiv
