#pragma once
// Where an edge passes through a face: the hidden-line removal splits the edge
// there, since one side of the face may be hidden and the other seen although
// the edge's image crosses no face edge at that place.

#include "core/model_records.h"

namespace kiv {

struct PiercePoint {
    Extended along = 0;       // parameter of the point along the edge in space
    Extended imageAlong = 0;  // parameter of its image along the edge's image
    Vector3 point;
    Vector2 image;
};

// True when the segment from a to b (images ia, ib) passes from one side of the
// face's plane to the other through the inside of the face, away from the ends
// of both. An end on the plane, or a crossing on the face's border or outside
// it, gives false. The images follow the current projection.
bool EdgePiercesFace(const Vector3& a, const Vector3& b, const Vector2& ia, const Vector2& ib, FaceNode* face,
                     PiercePoint& pierce);

}  // namespace kiv
