#include "core/object_repair.h"

#include <utility>

#include "core/face_removal.h"
#include "core/list.h"
#include "core/object_editing.h"
#include "core/object_searches.h"

namespace kiv {

namespace {

// Deleting a null edge alone would leave its two ends apart when they are
// farther than the point tolerance, and the faces at it open: the later end is
// merged into the earlier one first.
void ContractNullEdge(Objektdaten* object, EdgeNode* edge) {
    PointNode* keep = edge->startPoint;
    PointNode* drop = edge->endPoint;
    if (IndexOf(drop, object->firstPoint, object->lastPoint)
        < IndexOf(keep, object->firstPoint, object->lastPoint))
        std::swap(keep, drop);
    DeleteObjectEdge(object, edge);
    if (keep == drop) return;
    RedirectEdgePoints(object, keep, drop);
    RemoveObjectPoint(drop, object);
}

void RemoveNullEdges(Objektdaten* object) {
    while (EdgeNode* edge = FindNullEdge(object)) ContractNullEdge(object, edge);
}

void MergeDuplicatePoints(Objektdaten* object) {
    PointNode *keep, *drop;
    for (FindDuplicatePointPair(object, keep, drop); drop; FindDuplicatePointPair(object, keep, drop)) {
        RedirectEdgePoints(object, keep, drop);
        if (!RemoveObjectPoint(drop, object)) return;
    }
}

void MergeDuplicateEdges(Objektdaten* object) {
    EdgeNode *keep, *drop;
    for (FindDuplicateEdgePair(object, keep, drop); drop; FindDuplicateEdgePair(object, keep, drop)) {
        if (!keep->face1 && !keep->face2) DeleteObjectEdge(object, keep);
        else MergeDuplicateEdge(object, keep, drop);
    }
}

void RemoveDegenerateFaces(Objektdaten* object) {
    while (FaceNode* face = FindDegenerateFace(object)) {
        bool done = false;
        RemoveObjectFaces(object, face, done);
        if (!done) return;
    }
}

// Every edge of `face` is, by its end positions, an edge of `other`'s boundary.
bool FaceEdgesWithin(const FaceNode* face, const FaceNode* other) {
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (!FaceHasEdgeAt(use->edge->startPoint->position, use->edge->endPoint->position, other))
            return false;
    return true;
}

FaceNode* FirstFaceRepeatingAnother(const Objektdaten* object) {
    for (FaceNode* face : Walk(object->firstFace, object->lastFace))
        for (FaceNode* other : Walk(object->firstFace, object->lastFace))
            if (other != face && other->edgeCount == face->edgeCount && FaceEdgesWithin(face, other))
                return other;
    return nullptr;
}

void RemoveDuplicateFaces(Objektdaten* object) {
    while (FaceNode* face = FirstFaceRepeatingAnother(object)) {
        bool done = false;
        RemoveObjectFaces(object, face, done);
        if (!done) return;
    }
}

void RemoveRepeatedUses(FaceNode* face) {
    for (;;) {
        EdgeUseNode* repeated = nullptr;
        for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            if ((repeated = FindCoincidentEdgeUse(use, face))) break;
        if (!repeated) return;
        Unlink(repeated, face->firstEdgeUse, face->lastEdgeUse);
        FreeNode(repeated);
        --face->edgeCount;
    }
}

}  // namespace

void CleanUpSolid(Objektdaten* object) {
    if (!object) return;
    RemoveNullEdges(object);
    MergeDuplicatePoints(object);
    MergeDuplicateEdges(object);
    RemoveDegenerateFaces(object);
    RemoveDuplicateFaces(object);
}

void RemoveRepeatedFaceEdges(Objektdaten* object) {
    if (!object) return;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace)) RemoveRepeatedUses(face);
}

}  // namespace kiv
