#include "kernel/boolean_flat_flaps.h"

#include <vector>

#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "kernel/boolean_reorganisation_edits.h"

namespace kiv {

namespace {

const FaceNode* OtherFace(const EdgeNode* edge, const FaceNode* face) {
    return edge->face1 == face ? edge->face2 : edge->face1;
}

// The one face the face shares all its edges with, or nil.
const FaceNode* FoldedOnto(const FaceNode* face) {
    const FaceNode* onto = nullptr;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        if (use->orientation == UseInnerLine) continue;
        const FaceNode* other = use->edge ? OtherFace(use->edge, face) : nullptr;
        if (!other || other == face || (onto && other != onto)) return nullptr;
        onto = other;
    }
    return onto;
}

std::vector<Vector3> Corners(const FaceNode* face) {
    std::vector<Vector3> corners;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->orientation != UseInnerLine) corners.push_back(use->edge->startPoint->position);
    return corners;
}

const Vector3& FarthestFrom(const Vector3& from, const std::vector<Vector3>& corners) {
    const Vector3* farthest = &corners.front();
    for (const Vector3& c : corners)
        if (PointDistance(c, from) > PointDistance(*farthest, from)) farthest = &c;
    return *farthest;
}

// Every corner within `width` of the line through two corners far apart.
bool Needle(const FaceNode* face, Extended width) {
    const std::vector<Vector3> corners = Corners(face);
    if (corners.size() < 3) return false;
    const Vector3& a = FarthestFrom(corners.front(), corners);
    const Vector3& b = FarthestFrom(a, corners);
    if (PointsEqual(a, b)) return false;
    for (const Vector3& c : corners)
        if (PointLineDistance(c, a, b) > width) return false;
    return true;
}

}  // namespace

bool RemoveFlatFlaps(Extended width) {
    ModelState& m = model();
    FaceSet flaps;
    EdgeSet seams;
    for (FaceNode* face : Walk(m.FaceListHead, m.FaceListTail)) {
        const FaceNode* onto = FoldedOnto(face);
        if (!onto || flaps.count(onto) || FoldedOnto(onto) == face || !Needle(face, width)) continue;
        flaps.insert(face);
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            if (use->orientation != UseInnerLine) seams.insert(use->edge);
    }
    if (flaps.empty()) return false;
    FreeFaces(flaps);
    DeleteEdges(seams);
    return true;
}

}  // namespace kiv
