// The editing way for solids that are not convex: the section plane, parallel
// to the edge, is traced face by face around the edge; the edges at the edge's
// ends are shortened to it, one new face closes the cut, and the edge goes.

#include <cmath>
#include <vector>

#include "core/colour_text.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/object_editing.h"
#include "core/stretch.h"
#include "kernel/edge_chamfer.h"
#include "kernel/object_registration.h"
#include "protocol/orient_faces.h"

namespace kiv {

namespace {

struct SectionStep {
    EdgeNode* crossed = nullptr;  // the edge the section point lies on
    Vector3 point;
    FaceNode* face = nullptr;  // the face walked from this point to the next
};

bool Touches(const EdgeNode* edge, const PointNode* p) { return edge->startPoint == p || edge->endPoint == p; }

FaceNode* OtherFace(const EdgeNode* edge, const FaceNode* face) {
    return edge->face1 == face ? edge->face2 : edge->face1;
}

// The point on the face's first edge at the edge's start that lies `distance`
// from the edge's line.
bool PointAtDistanceInFace(const EdgeNode* edge, FaceNode* face, Extended distance, Vector3& point) {
    if (!face) return false;
    const PointNode* start = edge->startPoint;
    const Vector3 along = Unit(edge->endPoint->position - start->position);
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const EdgeNode* other = use->edge;
        if (other == edge || !Touches(other, start)) continue;
        const PointNode* far = other->startPoint == start ? other->endPoint : other->startPoint;
        const Vector3 w = Unit(far->position - start->position);
        const Extended cosine = VecDot(w, along);
        const Extended sine = std::fabs(cosine) < Epsilon ? 1 : VecLength(Cross(w, along));
        if (sine <= Epsilon) continue;
        point = start->position + (distance / sine) * w;
        return true;
    }
    return false;
}

bool ChamferPlaneFromDistances(const EdgeNode* edge, Extended r, Extended s, Plane& plane) {
    Vector3 p1, p2;
    if (!PointAtDistanceInFace(edge, edge->face1, r, p1) || !PointAtDistanceInFace(edge, edge->face2, s, p2))
        return false;
    int32_t failed = 1;
    PlaneThroughPoints(p1, p2, p1 + (edge->endPoint->position - edge->startPoint->position), plane, failed);
    return failed == 0;
}

bool ParallelToPlane(const EdgeNode* edge, const Plane& plane) {
    const Vector3 d = Unit(edge->endPoint->position - edge->startPoint->position);
    return std::fabs(VecDot(d, Unit(plane.normal))) < Epsilon;
}

// Where the edge's line meets the plane, and at which parameter along it.
bool Crossing(const EdgeNode* edge, const Plane& plane, Extended& t, Vector3& x) {
    int32_t parallel = 1;
    const Vector3 a = edge->startPoint->position;
    LinePlaneIntersection(a, edge->endPoint->position - a, plane, t, x, parallel);
    return parallel == 0;
}

// The edge by which the section line leaves the face: of the face's edges at
// the edge's ends, the nearest ahead when an odd number lie ahead, else the
// nearest behind when an odd number lie behind. Nil when none, or when an edge
// at the ends is crossed outside itself.
EdgeNode* ExitEdge(const EdgeNode* edge, FaceNode* face, const SectionStep& at, const Plane& plane) {
    const Vector3 c = Unit(Cross(face->plane.normal, plane.normal));
    int ahead = 0, behind = 0;
    EdgeNode *nearestAhead = nullptr, *nearestBehind = nullptr;
    Extended bestAhead = 0, bestBehind = 0;
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        EdgeNode* other = use->edge;
        if (other == at.crossed || other == edge || ParallelToPlane(other, plane)) continue;
        if (!Touches(other, edge->startPoint) && !Touches(other, edge->endPoint)) continue;
        Extended t = 0;
        Vector3 x;
        if (!Crossing(other, plane, t, x) || t < Epsilon || t > 1 - Epsilon) return nullptr;
        const Extended position = VecDot(x - at.point, c);
        if (position > 0 && (ahead++ == 0 || position < bestAhead)) bestAhead = position, nearestAhead = other;
        if (position < 0 && (behind++ == 0 || -position < bestBehind)) bestBehind = -position, nearestBehind = other;
    }
    if (ahead % 2 == 1) return nearestAhead;
    return behind % 2 == 1 ? nearestBehind : nullptr;
}

// No edge away from the edge's ends meets the section between the two points.
bool SectionClear(const EdgeNode* edge, FaceNode* face, const Vector3& from, const Vector3& to, const Plane& plane) {
    const Extended direct = PointDistance(from, to);
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const EdgeNode* other = use->edge;
        if (Touches(other, edge->startPoint) || Touches(other, edge->endPoint) || ParallelToPlane(other, plane))
            continue;
        Extended t = 0;
        Vector3 x;
        if (!Crossing(other, plane, t, x) || t <= -Epsilon || t >= 1 + Epsilon) continue;
        if (PointDistance(from, x) + PointDistance(x, to) <= direct + Epsilon) return false;
    }
    return true;
}

// The first edge of face1 other than the edge that starts or ends at its start.
EdgeNode* AdjacentEdge(const EdgeNode* edge) {
    for (EdgeUseNode* use : Walk(edge->face1->firstEdgeUse, edge->face1->lastEdgeUse))
        if (use->edge != edge && Touches(use->edge, edge->startPoint)) return use->edge;
    return nullptr;
}

bool TraceChamferSection(const EdgeNode* edge, const Plane& plane, const Objektdaten* solid,
                         std::vector<SectionStep>& steps) {
    EdgeNode* adjacent = AdjacentEdge(edge);
    EdgeNode* current = adjacent;
    FaceNode* face = edge->face1;
    const long limit = solid->edgeCount + 1;
    while (current && face && static_cast<long>(steps.size()) < limit) {
        SectionStep step{current, {}, face};
        Extended t = 0;
        if (!Crossing(current, plane, t, step.point)) return false;
        EdgeNode* exit = ExitEdge(edge, face, step, plane);
        if (!exit) return false;
        Vector3 next;
        Crossing(exit, plane, t, next);
        if (!SectionClear(edge, face, step.point, next, plane)) return false;
        steps.push_back(step);
        if (exit == adjacent) return steps.size() >= 3;
        face = OtherFace(exit, face);
        current = exit;
    }
    return false;
}

// Every edge at the edge's ends is one that the section shortens.
bool AllEndEdgesCrossed(const EdgeNode* edge, const Objektdaten* solid, const std::vector<SectionStep>& steps) {
    for (const EdgeNode* other : Walk(solid->firstEdge, solid->lastEdge)) {
        if (other == edge || (!Touches(other, edge->startPoint) && !Touches(other, edge->endPoint))) continue;
        bool found = false;
        for (const SectionStep& step : steps) found = found || step.crossed == other;
        if (!found) return false;
    }
    return true;
}

void InsertChamferFace(EdgeNode* edge, const Plane& plane, const std::vector<SectionStep>& steps,
                       Objektdaten* solid) {
    FaceNode* cut = NewNode<FaceNode>();
    cut->plane = plane;
    cut->colour = ColourFromText(solid->colourName);
    AddFaceToStretch(cut, solid);
    std::vector<PointNode*> points;
    for (const SectionStep& step : steps) {
        PointNode* p = NewNode<PointNode>();
        p->position = step.point;
        AppendObjectPoint(p, solid);
        points.push_back(p);
        EdgeNode* crossed = step.crossed;
        PointNode*& end = Touches(crossed, edge->startPoint)
                              ? (crossed->startPoint == edge->startPoint ? crossed->startPoint : crossed->endPoint)
                              : (crossed->startPoint == edge->endPoint ? crossed->startPoint : crossed->endPoint);
        end = p;
    }
    for (size_t k = 0; k < steps.size(); ++k)
        CreateObjectEdge(points[k], points[(k + 1) % points.size()], solid, EdgeNormal, UseBoundary, cut,
                         steps[k].face);
    RemoveObjectEdge(edge, solid, true);
    solid->modelled = 1;
    OrientFaceOutward(solid, cut);
    UpdateObjectBounds(solid);
}

}  // namespace

int32_t ChamferEdgeInPlace(Objektdaten* solid, EdgeNode* edge, Extended r, Extended s, const Tell& tell) {
    Plane plane;
    if (!edge->face1 || !edge->face2 || !ChamferPlaneFromDistances(edge, r, s, plane)) return 30;
    std::vector<SectionStep> steps;
    if (!TraceChamferSection(edge, plane, solid, steps) || !AllEndEdgesCrossed(edge, solid, steps)) return 44;
    InsertChamferFace(edge, plane, steps, solid);
    ConvertToStoredObject(1, solid, tell);
    return 0;
}

}  // namespace kiv
