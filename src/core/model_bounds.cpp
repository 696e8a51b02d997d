/*
 * Grows axis-parallel boxes from the inverted start values of BoundingBox and answers geometric
 * questions by walking an object's points, edges and faces. UpdateObjectBounds stores each
 * object's box in the object, and GetModelBounds merges those stored boxes without looking at the
 * points. After points change, UpdateObjectBounds must therefore run before GetModelBounds or
 * GetModelCentre gives a current result.
 */
#include "core/model_bounds.h"

#include <cmath>

#include "core/list.h"
#include "core/model_state.h"

namespace kiv {

namespace {

void SnapSmall(Extended& value) {
    if (std::fabs(value) < Epsilon) value = 0;
}

// Smaller and Larger, written out here so that a walk over many points
// inlines them.
void Lower(Extended& low, Extended v) {
    // Snapping follows the comparison, so a minimum of minus half an Epsilon becomes 0 and that
    // point then lies just outside the box.
    low = low < v ? low : v;
    SnapSmall(low);
}

void Raise(Extended& high, Extended v) {
    high = high > v ? high : v;
    SnapSmall(high);
}

}  // namespace

void IncludeInBox(BoundingBox& box, const Vector3& p) {
    Lower(box.xMin, p.x);
    Raise(box.xMax, p.x);
    Lower(box.yMin, p.y);
    Raise(box.yMax, p.y);
    Lower(box.zMin, p.z);
    Raise(box.zMax, p.z);
}

namespace {

// Compares node addresses, not positions: two nodes at the same place do not count as shared. A
// missing end of the first edge matches nothing, not even a missing end of the second.
bool SharesEndNode(const EdgeNode* a, const EdgeNode* b) {
    auto touches = [b](const PointNode* p) { return p && (p == b->startPoint || p == b->endPoint); };
    return touches(a->startPoint) || touches(a->endPoint);
}

}  // namespace

void UpdateObjectBounds(Objektdaten* object) {
    if (!object) return;
    // Starting from a fresh box lets the stored extent shrink as well as grow.
    BoundingBox box;
    for (PointNode* point : Walk(object->firstPoint, object->lastPoint)) IncludeInBox(box, point->position);
    object->xMin = box.xMin;
    object->xMax = box.xMax;
    object->yMin = box.yMin;
    object->yMax = box.yMax;
    object->zMin = box.zMin;
    object->zMax = box.zMax;
}

BoundingBox GetFaceBounds(const FaceNode* face) {
    BoundingBox box;
    if (!face) return box;
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const EdgeNode* edge = use->edge;
        if (!edge) continue;
        if (edge->startPoint) IncludeInBox(box, edge->startPoint->position);
        if (edge->endPoint) IncludeInBox(box, edge->endPoint->position);
    }
    return box;
}

void GetModelBounds(BoundingBox& box, Extended& diagonal) {
    box = BoundingBox();
    ModelState& m = model();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (object->visible != 1) continue;
        box.xMin = Smaller(box.xMin, object->xMin);
        box.xMax = Larger(box.xMax, object->xMax);
        box.yMin = Smaller(box.yMin, object->yMin);
        box.yMax = Larger(box.yMax, object->yMax);
        box.zMin = Smaller(box.zMin, object->zMin);
        box.zMax = Larger(box.zMax, object->zMax);
    }
    Extended dx = box.xMax - box.xMin, dy = box.yMax - box.yMin, dz = box.zMax - box.zMin;
    // For an empty box each difference is -2e30, the squares add up to 1.2e61, and the root is
    // about 3.5e30.
    diagonal = std::sqrt(dx * dx + dy * dy + dz * dz);
}

void GetModelCentre(Extended& cx, Extended& cy, Extended& cz, Extended& size) {
    BoundingBox box;
    Extended diagonal = 0;
    GetModelBounds(box, diagonal);
    size = 2 * diagonal;
    cx = (box.xMin + box.xMax) / 2;
    cy = (box.yMin + box.yMax) / 2;
    cz = (box.zMin + box.zMax) / 2;
    // Tests the centre, not the thickness: z from -2 to 2 also gives 0, and with centres 2 in x
    // and 3 in y the z centre becomes 3. It runs before the snapping below, so it compares the
    // unsnapped x and y centres.
    if (std::fabs(cz) < Epsilon) cz = Larger(cx, cy);
    SnapToZeroOrUnit(cx);
    SnapToZeroOrUnit(cy);
    SnapToZeroOrUnit(cz);
}

bool PointOnObjectEdges(const Vector3& position, const Objektdaten* object) {
    if (!object) return true;
    for (PointNode* point : Walk(object->firstPoint, object->lastPoint))
        if (PointsEqual(position, point->position)) return true;
    for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
        if (!edge->startPoint || !edge->endPoint) continue;
        const Vector3& a = edge->startPoint->position;
        const Vector3& b = edge->endPoint->position;
        Extended length = PointDistance(a, b);
        // For an edge of length 4, a position 1 beside its middle is about 2.24 from both ends and
        // is accepted.
        if (length > PointDistance(position, a) && length > PointDistance(position, b)) return true;
    }
    return false;
}

bool ObjectHasFacePlane(const Plane& plane, const Objektdaten* object) {
    if (!object) return false;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace))
        if (PlanesCoincide(true, plane, face->plane)) return true;
    return false;
}

EdgeNode* FindEdgeOffFacePlanes(const Objektdaten* object) {
    if (!object) return nullptr;
    for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
        if (!edge->face1 || !edge->face2) continue;
        if (!ObjectHasFacePlane(edge->face1->plane, object) || !ObjectHasFacePlane(edge->face2->plane, object))
            return edge;
    }
    return nullptr;
}

FaceNode* FindFaceForEdge(const EdgeNode* edge, const Objektdaten* object) {
    FaceNode* found = nullptr;
    if (!edge || !object) return found;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        int touching = 0;
        for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            // The order of the uses matters. For edge CA and the boundary AB, BC, CA, the count
            // reaches 2 before CA is met; with AB, CA, BC the walk stops at 1.
            if (use->edge == edge) break;
            if (!use->edge || !SharesEndNode(use->edge, edge)) continue;
            if (++touching == 2) {
                // Leaves the boundary walk but not the face walk, so a later matching face
                // replaces this one.
                found = face;
                break;
            }
        }
    }
    return found;
}

}  // namespace kiv
