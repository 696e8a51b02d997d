// Face and edge removal on top of the object editing primitives.

#include "core/brep_editing.h"

#include <vector>

#include "core/edge_face_lists.h"
#include "core/face_removal.h"
#include "core/object_editing.h"
#include "core/object_lists.h"

namespace kiv {

namespace {

constexpr int32_t White = 16777215;

// Compares nodes, not coordinates: two nodes at the same position are different points.
bool Touches(const EdgeNode* edge, const PointNode* point) {
    return edge->startPoint == point || edge->endPoint == point;
}

// The face keeps its place; removing the edge frees its uses.
void ForgetFaceOfEdge(FaceNode* face, EdgeNode* edge) {
    if (edge->face1 == face) edge->face1 = nullptr;
    else if (edge->face2 == face) edge->face2 = nullptr;
}

}  // namespace

void RemoveFaceFromObject(Objektdaten* object, FaceNode* face) {
    if (!object || !face) return;
    bool done = false;
    RemoveObjectFaces(object, face, done);
}

// Without an object there are no edges, so the answer is yes.
bool PointHasNoEdges(const PointNode* point, const Objektdaten* object) {
    if (!object) return true;
    for (const EdgeNode* edge : Walk(object->firstEdge, object->lastEdge))
        if (Touches(edge, point)) return false;
    return true;
}

void DeleteEdgeInFaceSet(EdgeNode* edge, Objektdaten* object, ListEnds<FaceRefEntry> faces) {
    if (!edge || !object) return;
    // An empty set must not read as "every face is outside", which would remove both faces, so
    // this case is kept apart.
    const bool withSet = faces.head && faces.tail;
    // Both faces are noted before anything is removed, since removing one can change the edge's
    // own fields. A face on both sides of the edge is listed once, so it is not handled twice.
    FaceNode* const sides[] = {edge->face1, edge->face2 != edge->face1 ? edge->face2 : nullptr};
    for (FaceNode* face : sides) {
        if (!face) continue;
        if (withSet && !FaceRefListContains(face, faces)) RemoveFaceFromObject(object, face);
        else ForgetFaceOfEdge(face, edge);
    }
    // Comes last, because the loop above still needs the edge.
    RemoveObjectEdge(edge, object, true);
}

// Inner lines are skipped, so a face with no other uses counts as being all in the set.
bool FaceEdgesAllInSet(const FaceNode* face, ListEnds<EdgeRefEntry> edges) {
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->orientation != UseInnerLine && !EdgeRefListContains(use->edge, edges)) return false;
    return true;
}

// Stops at the second hit; an edge that the face uses twice counts twice.
bool FaceHasTwoEdgesInSet(const FaceNode* face, ListEnds<EdgeRefEntry> edges) {
    int found = 0;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->orientation != UseInnerLine && EdgeRefListContains(use->edge, edges) && ++found == 2) return true;
    return false;
}

FaceNode* BuildChainFace(PointNode* first, PointNode* last, int32_t n, ListEnds<EdgeNode>& edges) {
    std::vector<PointNode*> chain;
    for (PointNode* p : Walk(first, last)) {
        if (static_cast<int32_t>(chain.size()) == n) break;
        chain.push_back(p);
    }
    // Checked before any node is made, so there is nothing to free on this path. The count is of
    // points actually found, as the chain may end before n.
    if (chain.size() < 2) return nullptr;
    FaceNode* face = NewNode<FaceNode>();
    face->colour = White;
    for (size_t i = 0; i < chain.size(); ++i) {
        EdgeNode* edge = NewNode<EdgeNode>();
        edge->number = static_cast<int32_t>(i + 1);
        edge->startPoint = chain[i];
        // The remainder closes the ring: with three points, i = 2 gives (2 + 1) % 3 = 0, the first
        // point. Two points give two edges, there and back.
        edge->endPoint = chain[(i + 1) % chain.size()];
        edge->face1 = face;
        Append(edge, edges);
        EdgeUseNode* use = NewNode<EdgeUseNode>();
        use->edge = edge;
        Append(use, face->firstEdgeUse, face->lastEdgeUse);
        ++face->edgeCount;
    }
    return face;
}

}  // namespace kiv
