/*
 * Carries a face of a source object into the one face of a net. The motion is worked out from the
 * placement and applied to a flat list of edge ends, and that list is read back in the same order
 * to make the net's edges. Laying the connecting edge writes its image into the placement, which
 * tells the next face where to attach.
 */
#include "kernel/net_faces.h"

#include <string>
#include <vector>

#include "core/edge_face_lists.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/object_editing.h"
#include "core/point_lists.h"
#include "core/user_systems.h"
#include "geometry/point_in_face.h"
#include "kernel/net_objects.h"
#include "kernel/new_objects.h"
#include "protocol/transform_lines.h"

namespace kiv {

namespace {

constexpr Extended NetSideStep = 0.01L;

// The positions moved by the line; false when it does not parse.
bool MovePositions(const std::string& line, int32_t count, std::vector<Vector3>& positions) {
    // Parsing sets the shared transformation that TransformPoint then applies, so no other line
    // may be parsed between the two.
    if (!ParseTransformationLine(line, count)) return false;
    for (Vector3& p : positions) TransformPoint(p.x, p.y, p.z);
    return true;
}

}  // namespace

Outcome<std::vector<Vector3>> MovedFaceEnds(const FaceNode* face, const NetPlacement& place) {
    std::string translation, rotation, errorText;
    int32_t flag = 0;
    MotionBetweenPointTriples(place.a, place.b, place.c, place.q1, place.q2, place.q3, translation, rotation, flag,
                              errorText);
    if (flag != 0) return Fail(Fault::BadOperands, 0, errorText);
    std::vector<Vector3> ends;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        // Two entries for each use, in boundary order: a square gives 8 positions, and use k (from
        // 0) has its ends at 2k and 2k + 1. LayMovedFace and FaceFigure count on this layout.
        ends.push_back(use->edge->startPoint->position);
        ends.push_back(use->edge->endPoint->position);
    }
    // The rotation is applied before the translation, and an empty text skips its part.
    const bool moved = (rotation.empty() || MovePositions("DG(" + rotation + ")", 7, ends)) &&
                       (translation.empty() || MovePositions("T(" + translation + ")", 3, ends));
    if (!moved) return Fail(Fault::BadOperands, 0, model().ErrorText);
    return ends;
}

namespace {

// Reusing a point found at the position lets neighbouring edges and faces share it. A new net has
// no points yet, so the search is skipped for its first one.
PointNode* NetPointAt(Objektdaten* net, const Vector3& position) {
    if (net->firstPoint)
        if (PointNode* found = FindPointInRange(position, net->firstPoint, net->lastPoint)) return found;
    return AddNewPoint(net, position);
}

}  // namespace

Status LayFaceIntoNet(const EdgeNode* connectingEdge, const FaceNode* face, FaceNode* netFace, NetPlacement& place,
                      Objektdaten* net, bool sourceKinds) {
    if (!face || !face->firstEdgeUse || !netFace || !net) return Fail(Fault::BadOperands);
    // The ends are moved before the net is touched, so an undefined motion leaves it as it was.
    Outcome<std::vector<Vector3>> ends = MovedFaceEnds(face, place);
    if (!ends) return ends.failure();
    LayMovedFace(connectingEdge, face, ends.value(), netFace, place, net, sourceKinds);
    return Done{};
}

void LayMovedFace(const EdgeNode* connectingEdge, const FaceNode* face, const std::vector<Vector3>& ends,
                  FaceNode* netFace, NetPlacement& place, Objektdaten* net, bool sourceKinds) {
    size_t k = 0;
    EdgeNode* last = nullptr;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        PointNode* start = NetPointAt(net, ends[k++]);
        PointNode* end = NetPointAt(net, ends[k++]);
        // A line drawn inside the face stays one, or the net's outline would change.
        const uint8_t kind = sourceKinds ? use->edge->kind : uint8_t{EdgeNormal};
        last = CreateObjectEdge(start, end, net, kind, use->orientation, netFace, nullptr);
        // k has already passed both ends of this use, so skipping it keeps the later uses in step
        // with their positions.
        if (!last) continue;
        last->number = net->edgeCount;
        if (use->edge == connectingEdge) {
            // start is the image of the source edge's start point whatever the orientation of the
            // use, so q1 and q2 keep the direction of that edge.
            place.q1 = start->position;
            place.q2 = end->position;
        }
    }
    if (last) net->insidePoint = Midpoint(last->startPoint->position, last->endPoint->position);
    UpdateObjectBounds(net);
    SetNetVisible(net, true);
}

FaceNode* FindFaceWithThreePoints(const Objektdaten* object, const Vector3& p1, const Vector3& p2,
                                  const Vector3& p3) {
    if (!object || !object->firstFace) return nullptr;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        const ListEnds<EdgeUseNode> uses{face->firstEdgeUse, face->lastEdgeUse};
        // A face without a boundary, such as that of a net just started, cannot match.
        if (!uses.head) continue;
        if (EdgeUsesTouchPoint(p1, uses) && EdgeUsesTouchPoint(p2, uses) && EdgeUsesTouchPoint(p3, uses))
            return face;
    }
    return nullptr;
}

Vector3 PointBesideNetEdge(int side, const Vector3& q1, const Vector3& q2, const Plane& plane) {
    // For q1 (0,0,0), q2 (2,0,0) and normal (0,0,1) the unit vector is (0,-1,0), so side 1 gives
    // (1,-0.01,0) and side -1 gives (1,0.01,0).
    return Midpoint(q1, q2) + (side * NetSideStep) * Unit(Cross(q2 - q1, plane.normal));
}

int FreeSideOfNetEdge(FaceNode* netFace, const Vector3& q1, const Vector3& q2) {
    for (const int side : {1, -1})
        if (PointInFace(1, netFace, PointBesideNetEdge(side, q1, q2, netFace->plane)) < 0) return side;
    return 0;
}

}  // namespace kiv
