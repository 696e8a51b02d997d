/*
 * Merges points and edges of an object that coincide, one pair at a time until a search finds
 * none. Points go first, so that edges which met at separate but equal points already share their
 * nodes when the edge search begins.
 */
#include "modelling/net_source_cleanup.h"

#include "core/edge_face_lists.h"
#include "core/object_editing.h"
#include "core/object_searches.h"

namespace kiv {

namespace {

bool MergeOnePointPair(Objektdaten* object) {
    PointNode *keep = nullptr, *drop = nullptr;
    FindDuplicatePointPair(object, keep, drop);
    if (!drop) return false;
    // The edges must leave the dropped point before it is deleted, or they would keep a pointer to
    // it.
    RedirectEdgePoints(object, keep, drop);
    DeleteObjectPoint(object, drop);
    return true;
}

// The dropped edge's face1 (else face2) takes a free face slot of the kept
// edge; with no free slot no face passes.
void PassOneFace(EdgeNode* keep, EdgeNode* drop) {
    FaceNode* face = drop->face1 ? drop->face1 : drop->face2;
    if (!face) return;
    // A kept edge with face1 taken and face2 free gives face2; with both taken there is no slot.
    FaceNode** slot = !keep->face1 ? &keep->face1 : !keep->face2 ? &keep->face2 : nullptr;
    if (!slot) return;
    *slot = face;
    // The face's edge uses move together with the slot, so that edge and face keep naming each
    // other after the dropped edge is deleted.
    RedirectEdgeUses(face, drop, keep);
    if (drop->face1 == face) drop->face1 = nullptr;
    else drop->face2 = nullptr;
}

bool MergeOneEdgePair(Objektdaten* object) {
    EdgeNode *keep = nullptr, *drop = nullptr;
    ScanDuplicateEdges(object, keep, drop);
    if (!drop) return false;
    PassOneFace(keep, drop);
    DeleteObjectEdge(object, drop);
    return true;
}

}  // namespace

bool MergeCoincidentElements(Objektdaten* object) {
    if (!object) return false;
    bool merged = false;
    while (MergeOnePointPair(object)) merged = true;
    while (MergeOneEdgePair(object)) merged = true;
    return merged;
}

}  // namespace kiv
