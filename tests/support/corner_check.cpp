/*
 * Gathers the corners, edge segments and surface area of an operand made alone, and measures the
 * corners of an object against such segments or against a given point. Distances run from a point
 * to the nearest spot on each segment, then to the least over the list. FarCornerFault and
 * HasCornerNear both take CornerAllowance as their limit, so a corner that one accepts is not
 * refused by the other for a different tolerance.
 */
#include "support/corner_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/list.h"
#include "support/net_checks.h"

namespace kiv::test {
namespace {

// The foot of the perpendicular is clamped to the segment. From (0,0,0) to (2,0,0), the point
// (3,0,0) gives t = 1.5, clamped to 1, and so the distance 1. A segment of no length counts as its
// start point.
Extended DistanceToSegment(const Vector3& p, const Segment& s) {
    const Vector3 d = s.to - s.from, w = p - s.from;
    const Extended length2 = VecDot(d, d);
    const Extended t = length2 > 0 ? std::clamp(VecDot(w, d) / length2, Extended(0), Extended(1)) : 0;
    return VecLength(w - t * d);
}

Extended NearestEdge(const Vector3& p, const std::vector<Segment>& edges) {
    Extended nearest = INFINITY;
    // With no edges the result stays infinite, so the first corner is then reported as a fault.
    for (const Segment& s : edges) nearest = std::min(nearest, DistanceToSegment(p, s));
    return nearest;
}

}  // namespace

BuiltSolid BuildAlone(const OperandSource& source) {
    BuiltSolid solid;
    const Objektdaten* object = MakeOperandAlone(source);
    if (!object || !object->firstPoint || !object->firstEdge) return solid;
    for (const PointNode* p : Walk(object->firstPoint, object->lastPoint)) solid.corners.push_back(p->position);
    for (const EdgeNode* e : Walk(object->firstEdge, object->lastEdge))
        solid.edges.push_back({e->startPoint->position, e->endPoint->position});
    solid.area = SurfaceArea(*object);
    return solid;
}

Extended CornerAllowance(const Vector3& p) {
    // The relative 1e-9 keeps a corner moved by exactly Epsilon from failing through rounding; the
    // second term grows with the coordinates, 1e-9 at a coordinate of 1000.
    const Extended size = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    return Epsilon * (1 + 1e-9L) + 1e-12L * size;
}

std::string FarCornerFault(const Objektdaten& object, const std::vector<Segment>& edges) {
    if (!object.firstPoint) return "";
    const PointNode* farthest = nullptr;
    Extended beyond = 0, distance = 0;
    for (const PointNode* p : Walk(object.firstPoint, object.lastPoint)) {
        const Extended d = NearestEdge(p->position, edges);
        // Corners are ranked by their excess over their own allowance, as that differs from corner
        // to corner; the full distance is kept for the text.
        if (d - CornerAllowance(p->position) > beyond) {
            farthest = p;
            beyond = d - CornerAllowance(p->position);
            distance = d;
        }
    }
    if (!farthest) return "";
    char text[160];
    const Vector3& q = farthest->position;
    std::snprintf(text, sizeof text, "corner (%.9g,%.9g,%.9g) lies %.4g from every operand edge", double(q.x),
                  double(q.y), double(q.z), double(distance));
    return text;
}

bool HasCornerNear(const Objektdaten& object, const Vector3& p) {
    if (!object.firstPoint) return false;
    for (const PointNode* q : Walk(object.firstPoint, object.lastPoint))
        if (PointDistance(p, q->position) <= CornerAllowance(p)) return true;
    return false;
}

}  // namespace kiv::test
