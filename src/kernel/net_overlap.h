#pragma once
// Whether two figures laid in a net's plane share inner points. A figure is a
// set of segments whose inside is where a ray crosses them an odd number of
// times: a face's boundary, or a whole net, whose fold lines stand twice and so
// stay inside. Touching along a side or at a corner is no overlap, nor is a
// sliver thinner than a millionth of the figures' size.

#include <utility>
#include <vector>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

using NetSegment3 = std::pair<Vector3, Vector3>;

struct NetFigure {
    std::vector<std::pair<Vector2, Vector2>> segments;
    Vector2 low, high;  // the bounds
};

// The segments in coordinates of the plane with the given normal; every
// figure compared must use the same normal.
NetFigure FigureInPlane(const std::vector<NetSegment3>& segments, const Vector3& normal);

// The boundary of a face (its lines drawn inside left out), its edge ends
// given in boundary order as MovedFaceEnds gives them; without ends, where
// the edges lie.
NetFigure FaceFigure(const FaceNode* face, const Vector3& normal, const std::vector<Vector3>& ends = {});

bool FiguresOverlap(const NetFigure& a, const NetFigure& b);

}  // namespace kiv
