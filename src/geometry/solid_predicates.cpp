/*
 * Answers yes-or-no questions about a solid by walking its face, edge and edge-use lists, without
 * changing the records. The test for a third face first builds an index from points to the faces
 * around them, then looks up both ends of the edges in it. The planarity tests all rest on one
 * measurement, the largest distance of an edge end from a plane.
 */
#include "geometry/solid_predicates.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "core/list.h"

namespace kiv {

namespace {

bool HasEnds(const EdgeNode* edge) { return edge && edge->startPoint && edge->endPoint; }

bool Touches(const EdgeNode* edge, const PointNode* point) {
    return edge->startPoint == point || edge->endPoint == point;
}

// The faces of the object that have each point among the ends of their edges.
using FacesAtPoints = std::unordered_map<const PointNode*, std::vector<const FaceNode*>>;

void NoteFaceAt(FacesAtPoints& faces, const PointNode* point, const FaceNode* face) {
    if (!point) return;
    std::vector<const FaceNode*>& list = faces[point];
    // Comparing with the last entry is enough to avoid duplicates, because one face is finished
    // before the next begins. A triangle's corner is met by two of its edges but is listed once.
    if (list.empty() || list.back() != face) list.push_back(face);
}

FacesAtPoints CollectFacesAtPoints(const Objektdaten* object) {
    FacesAtPoints faces;
    for (const FaceNode* face : Walk(object->firstFace, object->lastFace))
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
            if (!use->edge) continue;
            NoteFaceAt(faces, use->edge->startPoint, face);
            NoteFaceAt(faces, use->edge->endPoint, face);
        }
    return faces;
}

bool Contains(const std::vector<const FaceNode*>& faces, const FaceNode* face) {
    for (const FaceNode* f : faces)
        if (f == face) return true;
    return false;
}

bool OnThirdFace(const EdgeNode* edge, const FacesAtPoints& faces) {
    const auto atStart = faces.find(edge->startPoint);
    const auto atEnd = faces.find(edge->endPoint);
    // Ends that no face uses have no entry in the index, and such an edge cannot lie on a third
    // face.
    if (atStart == faces.end() || atEnd == faces.end()) return false;
    for (const FaceNode* face : atStart->second)
        if (face != edge->face1 && face != edge->face2 && Contains(atEnd->second, face)) return true;
    return false;
}

Extended OffPlane(const Vector3& p, const Plane& e) { return fabsl(VecDot(e.normal, p) - e.d); }

}  // namespace

bool IsBridgeEdge(const FaceNode* face, const EdgeUseNode* use) {
    if (!face || !use || !HasEnds(use->edge)) return false;
    int atStart = 0, atEnd = 0;
    for (const EdgeUseNode* other : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        // Only this use is left out, so a second use of the same edge within the face would count
        // at both ends.
        if (other == use || !other->edge) continue;
        if (Touches(other->edge, use->edge->startPoint)) ++atStart;
        if (Touches(other->edge, use->edge->endPoint)) ++atEnd;
    }
    // In a plain ring an edge meets one neighbour at each end, giving 1 and 1. Where a bridge
    // reaches a ring, the two ring edges at that corner give 2.
    return atStart == 2 && atEnd == 2;
}

bool HasEdgeOnThirdFace(const Objektdaten* object) {
    if (!object || !object->firstEdge) return false;
    const FacesAtPoints faces = CollectFacesAtPoints(object);
    for (const EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
        // The result depends on list order: an edge found on a third face earlier in the list has
        // already returned true.
        if (!edge->face1 || !edge->face2) return false;
        if (HasEnds(edge) && OnThirdFace(edge, faces)) return true;
    }
    return false;
}

bool IsNonStandardSolid(const Objektdaten* object) {
    if (!object || !object->firstFace) return false;
    for (const FaceNode* face : Walk(object->firstFace, object->lastFace))
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            if (IsBridgeEdge(face, use)) return true;
    return HasEdgeOnThirdFace(object);
}

// The null check is here only; the overload that takes a plane needs a valid face.
Extended FacePlaneDeviation(const FaceNode* face) { return face ? FacePlaneDeviation(face, face->plane) : 0; }

Extended FacePlaneDeviation(const FaceNode* face, const Plane& plane) {
    Extended largest = 0;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const EdgeNode* edge = use->edge;
        // Edges lacking an end are passed over, so a face with no complete edge has deviation 0
        // and counts as planar.
        if (!HasEnds(edge)) continue;
        largest = std::max(
            {largest, OffPlane(edge->startPoint->position, plane), OffPlane(edge->endPoint->position, plane)});
    }
    return largest;
}

// A deviation equal to the tolerance still counts as planar.
bool IsFaceNonPlanar(const FaceNode* face, Extended tolerance) { return FacePlaneDeviation(face) > tolerance; }

// A null object and an object without faces both give true.
bool AllFacesPlanar(const Objektdaten* object) {
    if (!object) return true;
    for (const FaceNode* face : Walk(object->firstFace, object->lastFace))
        if (IsFaceNonPlanar(face)) return false;
    return true;
}

}  // namespace kiv
