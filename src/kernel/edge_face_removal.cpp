/*
 * Takes edges or faces out of one object by walking its own stretch of the face list or a given
 * set of edge references. In edge mode the set's length is checked before anything is touched; in
 * face mode each edge of the set offers its one or two faces for a test against the whole set. The
 * result tells whether anything was removed.
 */
#include "kernel/edge_face_removal.h"

#include "core/brep_editing.h"
#include "core/face_removal.h"
#include "kernel/plane_cut_routines.h"

namespace kiv {

namespace {

constexpr int32_t EveryEdgeMessage = 27;

bool RemoveSelectedEdges(Objektdaten* object, ListEnds<EdgeRefEntry> set) {
    bool removed = false;
    for (EdgeRefEntry* entry : set) {
        // The count is read again before each deletion, so a set that would empty the object stops
        // at its last edge.
        if (object->edgeCount <= 1) break;
        DeleteEdgeWithFaces(entry->edge, object);
        removed = true;
    }
    return removed;
}

bool RemoveSelectedFaces(Objektdaten* object, ListEnds<EdgeRefEntry> set, bool window) {
    bool removed = false;
    for (EdgeRefEntry* entry : set) {
        FaceNode* const first = entry->edge->face1;
        FaceNode* const second = entry->edge->face2;
        // A face that meets the edge twice is gone after its first slot.
        for (FaceNode* face : {first, second == first ? nullptr : second}) {
            if (face == nullptr) continue;
            if (window ? FaceEdgesAllInSet(face, set) : FaceHasTwoEdgesInSet(face, set))
                RemoveObjectFaces(object, face, removed);
        }
    }
    return removed;
}

}  // namespace

bool RemoveAllObjectFaces(Objektdaten* object) {
    bool removed = false;
    FaceNode* face = object->firstFace;
    while (face != nullptr && object->firstFace != nullptr) {
        // The successor is fetched before the removal, while the face is still linked, and the
        // walk ends at the object's own last face.
        FaceNode* next = face == object->lastFace ? nullptr : face->next;
        RemoveObjectFaces(object, face, removed);
        face = next;
    }
    return removed;
}

Outcome<bool> RemoveSelectedEdgesOrFaces(Objektdaten* object, ListEnds<EdgeRefEntry> set, bool faces, bool window) {
    if (faces) return RemoveSelectedFaces(object, set, window);
    if (Length(set) == object->edgeCount) return Fail(Fault::BadOperands, EveryEdgeMessage);
    return RemoveSelectedEdges(object, set);
}

}  // namespace kiv
