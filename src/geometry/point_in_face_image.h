#pragma once
// Whether an image point lies inside the image of a face, by ray parity over the
// projected boundary edges. Results as for the tests in space: 1 inside, -1
// outside, 0 on the boundary or undecided.

#include <functional>

#include "core/model_records.h"

namespace kiv {

// The first ray runs along x'; the direction turns by 2 degrees for every edge
// tested, and a ray that meets a vertex or runs along an edge is replaced.
int PointInFaceImage(FaceNode* face, const Vector2& point);

// Leaves out the bridge edges that join holes to the outer boundary. Edges
// parallel to the ray are passed over; rays at 3.25, 6.0, 8.75 ... degrees.
int PointInFaceImageBridged(FaceNode* face, const Vector2& point);

// The bridges of a face, found once for many tests of its image.
struct FaceBridges {
    const EdgeNode* edges[2] = {nullptr, nullptr};
    int count = 0;  // counted up to three
};
FaceBridges FindFaceBridges(FaceNode* face);

// Calls visit(use) for a superset of the face's uses whose images the line
// through the point along the direction may meet, in the order of the face's
// list, each once.
using UsesNearLine = std::function<void(const Vector2& point, const Vector2& direction,
                                        const std::function<bool(const EdgeUseNode*)>& visit)>;

// PointInFaceImageBridged of a face with at most two bridges, found before; each
// ray asks only the uses near its line.
int PointInFaceImageBridged(const FaceBridges& bridges, const Vector2& point, const UsesNearLine& near);

// The edges at the extremes of a face in its own plane (axes turned by 45 degrees
// when turned is set), which stand for the boundary of a face with more than two
// bridges. Installed by the modelling operations; until then such a face is
// tested like one with fewer bridges.
using FaceExtremeEdgeCollector = void (*)(int turned, FaceNode* face, EdgeRefEntry*& head,
                                          EdgeRefEntry*& tail);
void SetFaceExtremeEdgeCollector(FaceExtremeEdgeCollector collector);

}  // namespace kiv
