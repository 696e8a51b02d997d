#include "geometry/curve_normals.h"

#include <vector>

#include "core/circles.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/point_lists.h"
#include "geometry/curve_chains.h"
#include "geometry/polygon_tangents.h"

namespace kiv {

namespace {

// The plane a triple of vertices is measured in and P dropped into it.
struct Section {
    Plane plane;
    Vector3 foot;  // P'
};

bool FootOnPlane(const Vector3& p, const Plane& plane, Vector3& foot) {
    Extended t = 0;
    int32_t parallel = 1;
    LinePlaneIntersection(p, plane.normal, plane, t, foot, parallel);
    return parallel == 0;
}

// A plane curve's own section, or for a space curve that of the triple; false
// when a space curve's triple is collinear.
bool SectionOf(bool planar, const Section& curve, const Vector3& p, const Vector3& a, const Vector3& c,
               const Vector3& b, Section& section) {
    if (planar) {
        section = curve;
        return true;
    }
    int32_t failed = 1;
    PlaneThroughPoints(a, c, b, section.plane, failed);
    return failed == 0 && FootOnPlane(p, section.plane, section.foot);
}

bool LocalExtreme(Extended dA, Extended dC, Extended dB) {
    return (dC >= dA && dB <= dC) || (dC <= dA && dB >= dC);
}

// Middle vertices whose distance from P' is a local extreme; false when a
// space curve has three collinear consecutive vertices.
bool Candidates(const Objektdaten* object, bool planar, const Section& curve, const Vector3& p,
                std::vector<PointNode*>& found) {
    const ListEnds<PointNode> chain{object->firstPoint, object->lastPoint};
    const bool closed = object->edgeCount == object->pointCount;
    if (!chain.head || chain.head == chain.tail) return true;
    PointNode* a = chain.head;
    for (PointNode* c = a->next;; a = c, c = c->next) {
        const bool atTail = c == chain.tail;
        PointNode* b = atTail ? (closed ? chain.head : nullptr) : c->next;
        if (!b || b == a) break;
        Section s;
        if (!SectionOf(planar, curve, p, a->position, c->position, b->position, s)) return false;
        if (LocalExtreme(PointDistance(s.foot, a->position), PointDistance(s.foot, c->position),
                         PointDistance(s.foot, b->position)))
            found.push_back(c);
        if (atTail) break;
    }
    return true;
}

// Of the two points where the line from M through P' meets the circle, the
// one nearer to V; on equal distances the one beyond M from P'.
Vector3 FootOnCircle(const Vector3& m, Extended r, const Vector3& pFoot, const Vector3& v) {
    const Extended d = PointDistance(m, pFoot);
    if (d < Epsilon) return v;
    const Vector3 u = (1 / d) * (pFoot - m);
    const Vector3 near = m + r * u, far = m - r * u;
    return PointDistance(near, v) < PointDistance(far, v) ? near : far;
}

}  // namespace

NormalResult NormalFootOnChain(const Objektdaten* object, const Vector3& p, const Vector3& pickVertex) {
    NormalResult result;
    const ListEnds<PointNode> chain{object->firstPoint, object->lastPoint};
    Section curve;
    int32_t failed = 1;
    PlaneOfPointList(ListEnds<const PointNode>{chain.head, chain.tail}, curve.plane, failed);
    const bool planar = failed == 0;
    if (planar && !FootOnPlane(p, curve.plane, curve.foot)) return result;
    std::vector<PointNode*> candidates;
    if (!Candidates(object, planar, curve, p, candidates)) return result;
    PointNode* v = NearestVertexTo(candidates, pickVertex);
    if (!v) return result;
    PointNode *previous = nullptr, *following = nullptr;
    PointNeighbours(object->edgeCount == object->pointCount, v, chain, previous, following);
    if (!previous || !following) return result;
    Section s;
    if (!SectionOf(planar, curve, p, previous->position, v->position, following->position, s)) return result;
    Vector3 m;
    Extended r = 0;
    int32_t flag = 1;
    CircleThroughThreePoints(s.plane, previous->position, v->position, following->position, m, r, flag);
    if (flag != 0) return result;
    result.foot = FootOnCircle(m, r, s.foot, v->position);
    if (PointNode* at = FindPointNear(result.foot, chain)) result.foot = at->position;
    else result.edge = EdgeHoldingArcPoint(object, m, result.foot, previous, v, following);
    if (PointsEqual(result.foot, p)) {
        result.foot = p + 5 * Unit(m - p);
        result.edge = nullptr;
    }
    result.vertex = v;
    result.found = 1;
    return result;
}

}  // namespace kiv
