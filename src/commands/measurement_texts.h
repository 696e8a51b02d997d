#pragma once
// What the measuring commands compute from the picked elements and the text
// they show: distances with their feet and angles. Each fills InfoValues and
// their kind; a text that begins with "$" is centred on the click.

#include <string>

#include "core/vectors.h"

namespace kiv {

// Foot of P on line AB and the distance; empty when A and B coincide.
std::string DistancePointLineText(const Vector3& p, const Vector3& a, const Vector3& b, Vector3& foot);
// Foot of P on the plane and the distance; empty for a plane without normal.
std::string DistancePointPlaneText(const Vector3& p, const Plane& plane, Vector3& foot);
// The common perpendicular of lines AB and CD with its feet; crossing lines
// give the crossing point (without "$"), parallel ones their distance.
// perpendicular tells that the feet are apart and worth drawing.
std::string DistanceLineLineText(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                                 Vector3& foot1, Vector3& foot2, bool& perpendicular);
// An angle in degrees, kind 6.
std::string AngleText(Extended degrees);

}  // namespace kiv
