#include "kernel/net_source_cleanup.h"

#include "core/duplicate_index.h"
#include "core/edge_face_lists.h"
#include "core/object_editing.h"
#include "core/object_searches.h"

namespace kiv {

namespace {

bool MergeOnePointPair(Objektdaten* object) {
    PointNode *keep = nullptr, *drop = nullptr;
    FindDuplicatePointPair(object, keep, drop);
    if (!drop) return false;
    RedirectEdgePoints(object, keep, drop);
    DeleteObjectPoint(object, drop);
    return true;
}

// The duplicate's face1 (else face2) takes a free face slot of the kept edge,
// its use redirected there. False when nothing passed.
bool PassOneFace(EdgeNode* keep, EdgeNode* drop) {
    FaceNode* face = drop->face1 ? drop->face1 : drop->face2;
    if (!face) return false;
    FaceNode** slot = !keep->face1 ? &keep->face1 : !keep->face2 ? &keep->face2 : nullptr;
    if (!slot) return false;
    *slot = face;
    RedirectEdgeUses(face, drop, keep);
    if (drop->face1 == face) drop->face1 = nullptr;
    else drop->face2 = nullptr;
    return true;
}

// A duplicate that still bounds a face stays: deleting it would take that
// use out of the face's boundary (three faces at one edge, two blocks
// touching along an edge). It then drops out of the search.
bool MergeEdgePairs(Objektdaten* object) {
    bool merged = false;
    EdgeTwins edges(StretchNodes(object->firstEdge, object->lastEdge));
    for (size_t i = 0; i < edges.size(); ++i) {
        if (edges.dropped(i)) continue;
        for (size_t twin = edges.FirstLaterTwin(i); twin != NoPlace; twin = edges.FirstLaterTwin(i)) {
            EdgeNode* drop = edges.at(twin);
            edges.Drop(twin);
            if (PassOneFace(edges.at(i), drop)) merged = true;
            if (drop->face1 || drop->face2) continue;
            DeleteObjectEdge(object, drop);
            merged = true;
        }
    }
    return merged;
}

}  // namespace

bool MergeCoincidentElements(Objektdaten* object) {
    if (!object) return false;
    bool merged = false;
    while (MergeOnePointPair(object)) merged = true;
    return MergeEdgePairs(object) || merged;
}

}  // namespace kiv
