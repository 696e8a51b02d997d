// The section plane and the section polygon of a corner.

#include "kernel/corner_cuts.h"

#include <algorithm>
#include <cmath>

#include "core/intersections.h"
#include "core/list.h"
#include "core/vectors.h"

namespace kiv {

namespace {

constexpr int32_t DistanceTooLongMessage = 29, NoSectionPlaneMessage = 28;

// The corner is recognised by its position, not by its node. An edge that does not start there
// yields its start point, so the caller must pass an edge that touches the corner.
const Vector3& OtherEnd(const EdgeNode& edge, const Vector3& corner) {
    return PointsEqual(edge.startPoint->position, corner) ? edge.endPoint->position : edge.startPoint->position;
}

// Where the edge, run from the corner to its other end, crosses the plane.
bool CrossingOnEdge(const EdgeNode& edge, const Vector3& corner, const Plane& plane, Vector3& crossing) {
    // The direction passed is the whole edge, so t is 0 at the corner and 1 at the other end.
    Extended t = 0;
    int32_t parallel = 0;
    LinePlaneIntersection(corner, OtherEnd(edge, corner) - corner, plane, t, crossing, parallel);
    if (parallel) return false;
    // Snapping comes before the range test, so that a crossing at an end point is not lost to
    // rounding.
    SnapToZeroOrUnit(t);
    return t >= 0 && t <= 1;
}

struct Crossing {
    Vector3 point;
    EdgeNode* edge = nullptr;
};

// The corner's edges the face uses, each with its crossing; false when one misses the plane.
bool CrossingsInFace(const FaceNode& face, const std::vector<EdgeNode*>& cornerEdges, const Vector3& corner,
                     const Plane& plane, std::vector<Crossing>& crossings) {
    for (EdgeUseNode* use : Walk(face.firstEdgeUse, face.lastEdgeUse)) {
        if (std::find(cornerEdges.begin(), cornerEdges.end(), use->edge) == cornerEdges.end()) continue;
        Crossing c{{}, use->edge};
        if (!CrossingOnEdge(*use->edge, corner, plane, c.point)) return false;
        crossings.push_back(c);
    }
    return true;
}

// The sort key of SortPointsAlongLine: the first coordinate in which the line runs.
int KeyAxis(const Vector3& first, const Vector3& last, bool& ok) {
    const Vector3 d = last - first;
    const Extended length = VecLength(d);
    ok = length >= Epsilon;
    if (!ok) return 0;
    // Dividing by the length makes the test against Epsilon one of direction, not of size. From
    // (0,0,0) to (0,3,4) the parts are 0, 0.6 and 0.8, so axis 1 is the key.
    const Extended c[3] = {d.x / length, d.y / length, d.z / length};
    for (int axis = 0; axis < 3; ++axis)
        if (std::fabs(c[axis]) >= Epsilon) return axis;
    return 0;
}

Extended Coordinate(const Vector3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// The crossings of one face lie on the line where its plane meets the section plane, so a single
// coordinate puts them in order. Fails when the first and last crossing coincide, as they give no
// direction.
bool SortCrossings(std::vector<Crossing>& crossings) {
    bool ok = false;
    const int axis = KeyAxis(crossings.front().point, crossings.back().point, ok);
    if (!ok) return false;
    std::stable_sort(crossings.begin(), crossings.end(), [axis](const Crossing& a, const Crossing& b) {
        return Coordinate(a.point, axis) < Coordinate(b.point, axis);
    });
    return true;
}

// The crossing paired with the previous point (1-2, 3-4, ...), or -1.
int PartnerOf(const std::vector<Crossing>& crossings, const Vector3& previous) {
    for (size_t i = 0; i < crossings.size(); ++i) {
        if (!PointsEqual(crossings[i].point, previous)) continue;
        // Counted from 0, places 0 and 1 belong together, then 2 and 3. In a list of three, place
        // 2 asks for place 3, which does not exist, and the answer is -1.
        const size_t partner = i % 2 == 0 ? i + 1 : i - 1;
        return partner < crossings.size() ? static_cast<int>(partner) : -1;
    }
    return -1;
}

}  // namespace

bool EdgeTouches(const EdgeNode& edge, const PointNode* corner) {
    return edge.startPoint == corner || edge.endPoint == corner;
}

bool PointOnEdgeAtDistance(bool halve, bool check, const Vector3& corner, const EdgeNode& edge, Extended distance,
                           Vector3& point) {
    const Vector3 d = OtherEnd(edge, corner) - corner;
    const Extended length = VecLength(d);
    if (length < Epsilon) return false;
    // For an edge of length 10 a distance of 6 passes without halving, but fails with it because
    // the limit is then 5.
    if (check && distance > (halve ? length / 2 : length) + Epsilon) return false;
    point = corner + (distance / length) * d;
    return true;
}

Outcome<Plane> CornerSectionPlane(bool halve, bool check, const Vector3& corner, const CornerEdges& edges,
                                  const std::array<Extended, 3>& distances) {
    std::array<Vector3, 3> points;
    // An edge shorter than Epsilon also ends here with the message for a distance too long.
    for (int k = 0; k < 3; ++k)
        if (!PointOnEdgeAtDistance(halve, check, corner, *edges[k], distances[k], points[k]))
            return Fail(Fault::BadOperands, DistanceTooLongMessage);
    Plane plane;
    int32_t failed = 0;
    PlaneThroughPoints(points[0], points[1], points[2], plane, failed);
    if (failed) return Fail(Fault::BadOperands, NoSectionPlaneMessage);
    return plane;
}

std::vector<EdgeNode*> EdgesAtPoint(const PointNode* corner, const Objektdaten& object) {
    std::vector<EdgeNode*> edges;
    if (!object.firstEdge) return edges;
    for (EdgeNode* edge : Walk(object.firstEdge, object.lastEdge))
        if (EdgeTouches(*edge, corner)) edges.push_back(edge);
    return edges;
}

bool FirstThreeEdgesAtPoint(const Objektdaten& object, const PointNode* corner, CornerEdges& edges) {
    const std::vector<EdgeNode*> found = EdgesAtPoint(corner, object);
    // At a corner with more edges the order of the edge list decides which three are used.
    if (found.size() < 3) return false;
    std::copy_n(found.begin(), 3, edges.begin());
    return true;
}

// Starts on the first edge at the corner and goes through its face1 to the partner edge, then
// through that edge's other face, and so on. With three edges two steps give the three points; the
// side from the last point back to the first is implied. On failure polygon may hold the points
// found so far.
bool CornerSectionPolygon(const PointNode* corner, const Objektdaten& object, const Plane& plane,
                          std::vector<Vector3>& polygon) {
    polygon.clear();
    const std::vector<EdgeNode*> cornerEdges = EdgesAtPoint(corner, object);
    if (cornerEdges.empty()) return false;
    const Vector3 apex = corner->position;
    EdgeNode* edge = cornerEdges.front();
    Vector3 first;
    if (!CrossingOnEdge(*edge, apex, plane, first)) return false;
    polygon.push_back(first);
    FaceNode* face = edge->face1;
    for (size_t k = 1; k < cornerEdges.size(); ++k) {
        std::vector<Crossing> crossings;
        if (!face || !CrossingsInFace(*face, cornerEdges, apex, plane, crossings)) return false;
        if (crossings.size() < 2 || !SortCrossings(crossings)) return false;
        const int partner = PartnerOf(crossings, polygon.back());
        if (partner < 0) return false;
        polygon.push_back(crossings[partner].point);
        edge = crossings[partner].edge;
        // Having come through one face of the edge, the walk leaves by the other, so it goes on
        // round the corner instead of turning back.
        face = edge->face1 == face ? edge->face2 : edge->face1;
    }
    return true;
}

PointNode* PointAtPosition(const Objektdaten& object, const Vector3& position) {
    if (!object.firstPoint) return nullptr;
    for (PointNode* point : Walk(object.firstPoint, object.lastPoint))
        if (PointsEqual(point->position, position)) return point;
    return nullptr;
}

}  // namespace kiv
