/*
 * Puts both end points of each edge use into the plane equation of its face and compares the
 * deviation with Epsilon.
 */
#include "protocol/face_planarity.h"

#include <cmath>

#include "core/list.h"

namespace kiv {

namespace {

// This is a true distance only for a unit normal; a longer normal enlarges the result in
// proportion.
Extended OffPlane(const Vector3& p, const Plane& e) { return fabsl(VecDot(e.normal, p) - e.d); }

bool IsFaceNonPlanar(const FaceNode* face) {
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const EdgeNode* edge = use->edge;
        if (OffPlane(edge->startPoint->position, face->plane) > Epsilon ||
            OffPlane(edge->endPoint->position, face->plane) > Epsilon)
            return true;
    }
    return false;
}

}  // namespace

bool AllFacesPlanar(const Objektdaten* object) {
    if (!object) return true;
    for (const FaceNode* face : Walk(object->firstFace, object->lastFace))
        if (IsFaceNonPlanar(face)) return false;
    return true;
}

}  // namespace kiv
