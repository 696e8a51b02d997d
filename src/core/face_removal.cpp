#include "core/face_removal.h"

#include "core/list.h"
#include "core/stretch.h"

namespace kiv {

namespace {

// Every edge of the object is searched, not only the face's boundary, so that
// no face slot is left pointing at the freed face.
void ForgetFace(Objektdaten* object, const FaceNode* face) {
    for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
        if (edge->face1 == face) edge->face1 = nullptr;
        if (edge->face2 == face) edge->face2 = nullptr;
    }
}

void RemoveEveryFace(Objektdaten* object) {
    for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) edge->face1 = edge->face2 = nullptr;
    while (FaceNode* face = object->firstFace) {
        RemoveFaceFromStretch(face, object);
        FreeNode(face);  // with its edge uses
    }
}

}  // namespace

void RemoveObjectFaces(Objektdaten* object, FaceNode* face, bool& done) {
    if (!object || !object->firstFace) return;
    if (face) {
        if (IndexOf(face, object->firstFace, object->lastFace) == 0) return;
        ForgetFace(object, face);
        RemoveFaceFromStretch(face, object);
        FreeNode(face);
    } else {
        RemoveEveryFace(object);
    }
    object->convex = 0;
    object->modelled = 0;
    done = true;
}

}  // namespace kiv
