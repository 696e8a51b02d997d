#pragma once
// A plane picked in the drawing: by three points, by two points and an edge,
// by a point and an edge, by an edge and a point, or by two edges; Enter at
// the third pick takes the plane that contains the viewing direction.

#include <cstdint>
#include <string>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// A prompt that begins with a blank restricts the second and third pick to
// the first pick's object. face and edgeUse: the object's face in the plane,
// when it has one.
void PickPlane(const std::string& prompt, uint8_t& ok, Vector3& normal, Plane& plane, Objektdaten*& object,
               FaceNode*& face, EdgeUseNode*& edgeUse, uint16_t& key);

// The plane through three points; fails (message 105) when the first two or
// the last two are the same node or the points span no plane. The segments
// 1-3 and 2-3 are drawn highlighted first.
bool PlaneFromPickedPoints(const PointNode* point1, const PointNode* point2, const PointNode* point3, Plane& plane,
                           Vector3& normal);

// The third point that Enter stands for: one unit towards the viewer, or
// halfway to the eye of the central projection.
Vector3 PointTowardsViewer(const Vector3& a);

}  // namespace kiv
