/*
 * Turns computed conic vertices into polygon objects and inserts constructed points into existing
 * curves. For a new object the vertices go into a temporary point chain, which is added through a
 * template, and the result is recognised as the new tail of the object list. For insertion, an
 * edge near the point is found and split, and the object is stored again once if it grew.
 */
#include "kernel/conic_curve_objects.h"

#include "core/list.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "geometry/conics_through_points.h"
#include "kernel/edge_split.h"
#include "kernel/object_registration.h"
#include "kernel/template_objects.h"

namespace kiv {

namespace {

Objektdaten* AppendCurvePolygon(const std::string& objectFile, const std::string& templateName,
                                const std::vector<Vector3>& vertices, const Vector3& reference, const Tell& tell) {
    PointNode *head = nullptr, *tail = nullptr;
    for (const Vector3& v : vertices) {
        PointNode* node = NewNode<PointNode>();
        node->position = v;
        Append(node, head, tail);
    }
    // The tail is remembered because AddTemplateObject returns a status, not the object. A changed
    // tail is the new object; an unchanged one gives null even if success was reported.
    Objektdaten* before = model().ObjectListTail;
    const Preferences& p = prefs();
    const Status added = AddTemplateObject(
        {objectFile, templateName, CurrentColourName(), reference, p.ActiveGroup, p.CurrentLineWidth, tell}, head,
        tail);
    // The chain built above is released whether or not the object was added.
    FreePointList(head, tail);
    // The marks of the picks that gave the curve go with it.
    FreePickMarks();
    Objektdaten* made = model().ObjectListTail;
    return added && made != before ? made : nullptr;
}

}  // namespace

Objektdaten* AppendCircleOrEllipsePolygon(const std::string& objectFile, const Vector3& m, const Vector3& s,
                                          const Vector3& n, Extended a, Extended b, const Tell& tell) {
    const std::vector<Vector3> vertices = CircleOrEllipseVertices(m, s, n, a, b);
    return AppendCurvePolygon(objectFile, vertices.size() == 80 ? "POLY80" : "POLY40", vertices, m, tell);
}

Objektdaten* AppendParabolaPolygon(const std::string& objectFile, const Vector3& v, const Vector3& f,
                                   const Vector3& n, Extended p, Extended w, const Vector3* reference,
                                   const Tell& tell) {
    const std::vector<Vector3> vertices = ParabolaArcVertices(v, f, n, p, w);
    // Reads both ends, so the vertex list must not be empty.
    const Vector3 middle = Midpoint(vertices.front(), vertices.back());
    return AppendCurvePolygon(objectFile, "PXY0", vertices, reference ? *reference : middle, tell);
}

Objektdaten* AppendHyperbolaBranchPolygon(const std::string& objectFile, const Vector3& s, const Vector3& c,
                                          const Vector3& n, Extended h, Extended w, Extended b, Extended a,
                                          const Vector3* reference, const Tell& tell) {
    // The point lies beyond S as seen from C: with C = (0,0,0), S = (5,0,0) and h = 2 it is
    // (7,0,0).
    const Vector3 inside = s + h * Unit(s - c);
    return AppendCurvePolygon(objectFile, "PXY0", HyperbolaBranchVertices(s, c, n, w, b, a),
                              reference ? *reference : inside, tell);
}

EdgeNode* FindEdgeContainingPoint(const Objektdaten* object, const Vector3& x) {
    if (!object || FindPoint(x, {object->firstPoint, object->lastPoint})) return nullptr;
    for (EdgeNode* e = object->firstEdge; e; e = e->next) {
        const Extended length = PointDistance(e->startPoint->position, e->endPoint->position);
        // A distance test, not a test for lying on the line, so a point on the circle slightly off
        // its chord still qualifies. For an edge from (0,0) to (10,0), the point (5,3) is about
        // 5.8 from both ends and passes, while (12,0) is 12 from the start and fails.
        if (PointDistance(x, e->startPoint->position) <= length && PointDistance(x, e->endPoint->position) <= length)
            return e;
    }
    return nullptr;
}

PointLocation LocatePointOnObject(const Objektdaten* object, const Vector3& x, EdgeNode*& edge) {
    edge = nullptr;
    if (!object) return PointNotOnObject;
    // Must come before the edge search, which returns null for a vertex as well and would make it
    // look like a point off the object.
    if (FindPoint(x, {object->firstPoint, object->lastPoint})) return PointIsVertex;
    edge = FindEdgeContainingPoint(object, x);
    return edge ? PointOnEdge : PointNotOnObject;
}

bool InsertPointIntoObject(Objektdaten* object, const Vector3& x) {
    EdgeNode* edge = FindEdgeContainingPoint(object, x);
    if (!edge) return false;
    const int32_t before = object->pointCount;
    SplitEdgeAtPoint(object, edge, x);
    return object->pointCount > before;
}

void InsertPointsAndStore(Objektdaten* object, const std::vector<Vector3>& points, const Tell& tell) {
    if (!object) return;
    bool grown = false;
    // The insertion stands left of ||, so it runs for each point; the other way round, the first
    // success would skip the rest.
    for (const Vector3& x : points) grown = InsertPointIntoObject(object, x) || grown;
    // One undo step for the whole construction: the caller marks it.
    if (grown) ConvertToStoredObject(0, object, tell);
}

}  // namespace kiv
