#pragma once
// User coordinate systems and the texts of motions. A user system is an origin
// with three unit axes; the conversions read the active one
// (model().ActiveUserSystem) and leave a point as it is while none is active.
// Motions become the argument texts of definition lines: a translation the
// three numbers of a "T" line, a turn the seven numbers of a "DG" line (the
// angle in degrees, then two points of the axis; the turn is right-handed about
// the direction from the first axis point to the second).

#include <cstdint>
#include <string>

#include "core/vectors.h"

namespace kiv {

// q := the coordinates of p along the active system's axes, measured from its origin.
void WorldToUserCoords(const Vector3& p, Vector3& q);
// q := origin + p.x·xAxis + p.y·yAxis + p.z·zAxis.
void UserToWorldCoords(const Vector3& p, Vector3& q);
// Directions: the origin does not take part.
void WorldToUserVector(const Vector3& v, Vector3& w);
void UserToWorldVector(const Vector3& v, Vector3& w);

// A coordinate plane of the active system in world coordinates: kind 0 the
// xy-plane, 1 the yz-plane, 2 the zx-plane. Any other kind, or no active system,
// leaves e as it was.
void UserCoordinatePlane(int kind, Plane& e);

// The unit axes of a system with origin u, a point x on its x axis and a point y
// in its xy-plane. When the three points do not span a plane: flag 1, message 179
// in errorText, and the axes are left as they were.
void UserAxesFromPoints(const Vector3& u, const Vector3& x, const Vector3& y, Vector3& xAxis, Vector3& yAxis,
                        Vector3& zAxis, int32_t& flag, std::string& errorText);

// The "T" text of the translation b - a with NumberDecimals decimals. A
// translation shorter than Epsilon gives an empty text, flag 1 and message 175.
void TranslationVectorText(const Vector3& a, const Vector3& b, std::string& text, int32_t& flag,
                           std::string& errorText);

// The rigid motion that carries p1 to q1, p2 onto the ray from q1 through q2 and
// p3 into the half-plane of q3 beside the line q1q2: a turn about an axis through
// p1 ("DG" text), followed by the translation q1 - p1 ("T" text), numbers with
// 12 decimals. An empty text stands for no turn or no translation; the angle lies
// in 0..180 and the order of the axis points carries the sense. Points that span
// no plane give flag 1, message 176 (source) or 177 (destination) and no turn;
// the translation text is set all the same.
void MotionBetweenPointTriples(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& q1,
                               const Vector3& q2, const Vector3& q3, std::string& translationText,
                               std::string& rotationText, int32_t& flag, std::string& errorText);

}  // namespace kiv
