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

// The pairs (i, j), i < j, of faces laid into the net in this order that
// overlap; each face gave the net's face one edge use for each of its own.
std::vector<std::pair<size_t, size_t>> OverlapsAmongLaidFaces(const Objektdaten* net,
                                                              const std::vector<const FaceNode*>& order);

// The face's place in the object's face list, counted from 1; 0 when it is not there.
int FaceNumberIn(const Objektdaten* object, const FaceNode* face);

}  // namespace kiv
