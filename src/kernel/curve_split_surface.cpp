// Any other object split along a curve: merged with the prism along their
// intersection, then one copy of the merge loses what lies outside the
// cylinder and the other what lies inside. Edges on the cylinder stay in both.

#include <cmath>
#include <vector>

#include "core/brep_editing.h"
#include "core/edge_face_lists.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/object_editing.h"
#include "core/vectors.h"
#include "geometry/face_probe_points.h"
#include "geometry/point_in_face.h"
#include "kernel/boolean_engine.h"
#include "kernel/curve_split_steps.h"
#include "kernel/intersection_edges_object.h"
#include "kernel/new_objects.h"
#include "kernel/plane_cut_routines.h"
#include "protocol/object_store.h"
#include "protocol/solid_containment.h"

namespace kiv {

namespace {

struct Counts {
    int32_t points = 0, edges = 0, faces = 0;
};
Counts CountsOf(const Objektdaten& o) { return {o.pointCount, o.edgeCount, o.faceCount}; }

// The cylinder seen through the prism's first face (a base) and its two end planes.
struct Cylinder {
    FaceNode* base = nullptr;
    Vector3 direction;
    Plane nearEnd, farEnd;
};

Cylinder CylinderOf(const CurveSplitRun& run) {
    Cylinder c;
    c.base = run.prismCopy->firstFace;
    c.direction = run.direction;
    PlaneFromPointNormal(run.prismCopy->firstPoint->position, run.direction, c.farEnd);
    PlaneFromPointNormal(run.prismCopy->lastPoint->position, run.direction, c.nearEnd);
    return c;
}

bool OnCylinder(const Cylinder& c, const EdgeNode* edge) {
    const Vector3 mid = Midpoint(edge->startPoint->position, edge->endPoint->position);
    Extended t = 0;
    int32_t parallel = 0;
    Vector3 onBase;
    LinePlaneIntersection(mid, c.direction, c.base->plane, t, onBase, parallel);
    return !parallel && PointInFace(1, c.base, onBase) == 0;
}

bool OnEndPlane(const Cylinder& c, const EdgeNode* edge) {
    const Vector3 mid = Midpoint(edge->startPoint->position, edge->endPoint->position);
    return std::fabs(PointPlaneDistance(mid, c.nearEnd)) < Epsilon ||
           std::fabs(PointPlaneDistance(mid, c.farEnd)) < Epsilon;
}

// What the prism left on the cylinder: its side edges and end caps go, the
// crossings of the object with the cylinder become normal edges.
void KeepCutEdgesOnly(Objektdaten* merged, const Cylinder& c) {
    std::vector<EdgeNode*> prismEdges;
    for (EdgeNode* edge : Walk(merged->firstEdge, merged->lastEdge)) {
        if (!OnCylinder(c, edge)) continue;
        const Vector3 along = edge->endPoint->position - edge->startPoint->position;
        const bool generator = VecLength(Cross(along, c.direction)) < Epsilon && edge->kind == EdgeAuxiliary;
        if (generator || OnEndPlane(c, edge)) prismEdges.push_back(edge);
        else edge->kind = EdgeNormal;
    }
    for (EdgeNode* edge : prismEdges)
        if (merged->edgeCount > 1) DeleteEdgeWithFaces(edge, merged);
}

// A face that has no room beside an edge on the cylinder does not reach along
// it: the edge's use leaves the face, while the face keeps more than three edges.
bool LeavesFace(FaceNode* face, const EdgeNode* edge) {
    const Vector3 a = edge->startPoint->position, b = edge->endPoint->position;
    Vector3 beside;
    return !PointInFaceNearEdgeBothSides(face, Midpoint(a, b), a, b, beside) && face->edgeCount > 3;
}

void RepairFacesAlongCylinder(Objektdaten* part, const Cylinder& c) {
    for (EdgeNode* edge : Walk(part->firstEdge, part->lastEdge)) {
        if (!edge->face1 || !edge->face2 || !OnCylinder(c, edge)) continue;
        if (LeavesFace(edge->face1, edge)) {
            FreeUsesOfEdge(edge->face1, edge, false);
            edge->face1 = edge->face2;
            edge->face2 = nullptr;
        } else if (LeavesFace(edge->face2, edge)) {
            FreeUsesOfEdge(edge->face2, edge, false);
            edge->face2 = nullptr;
        }
    }
}

// side −1 keeps the inside, +1 the outside.
void CutPart(Objektdaten* part, const CurveSplitRun& run, const Cylinder& c, int side) {
    OwnedList<FaceRefEntry> straddling;
    if (part->firstFace) CollectFacesStraddlingSolid(part, run.prismCopy, straddling.ends());
    RemovePartByCylinder(part, run.prismCopy, run.direction, straddling.ends(), side);
    UpdateObjectBounds(part);
    ClearMarksOfBorderEdges(part);
    RepairFacesAlongCylinder(part, c);
    StoreUnderNewName(part, run.calls->tell);
    run.control->begin(CurveSplitPause);
}

}  // namespace

CurveSplitOutcome SplitSurfaceAlongCurve(CurveSplitRun& run) {
    ModelState& m = model();
    const Counts object = CountsOf(*run.object), prism = CountsOf(*run.prism);
    const bool noneInside = NoPointInsideSolid(run.object, run.prism);
    const bool hasFaces = run.object->firstFace != nullptr;
    run.control->begin(CurveSplitPause);
    if (!RunSplitOperation(run, BooleanAllIntersections, run.object, run.prism, 1, *run.object))
        return CurveSplitOutcome::Failed;
    Objektdaten* merged = m.ObjectListTail;
    const Counts after = CountsOf(*merged);
    const bool nothingCut = after.points == object.points + prism.points &&
                            after.edges == object.edges + prism.edges && after.faces == object.faces + prism.faces;
    if (noneInside && (!hasFaces || nothingCut)) {
        RestoreBeforeSplit(run);
        return CurveSplitOutcome::NotCut;
    }
    if (run.sectionFigure) {
        Objektdaten* before = m.ObjectListTail;
        IntersectionEdgesAsObject(run.calls->copyResult, run.calls->tell);
        if (m.ObjectListTail != before) run.parts.section = m.ObjectListTail;
    }
    const Cylinder c = CylinderOf(run);
    KeepCutEdgesOnly(merged, c);
    StoreUnderNewName(merged, run.calls->tell);  // the copy is built from the stored text
    run.control->begin(CurveSplitPause);
    Objektdaten* outside = CopyOfObject(*merged);
    if (!outside) {
        RestoreBeforeSplit(run);
        return CurveSplitOutcome::Failed;
    }
    CutPart(merged, run, c, -1);
    CutPart(outside, run, c, +1);
    run.parts.inside = merged;
    run.parts.outside = outside;
    DeleteObject(1, run.prismCopy);
    return CurveSplitOutcome::Split;
}

}  // namespace kiv
