#include "protocol/coplanar_faces.h"

#include <cmath>
#include <vector>

#include "core/intersections.h"
#include "core/list.h"
#include "core/object_editing.h"
#include "core/repair_workspace.h"
#include "core/stretch.h"

namespace kiv {

namespace {

void RenameFace(EdgeNode* edge, const FaceNode* from, FaceNode* to) {
    if (edge->face1 == from) edge->face1 = to;
    if (edge->face2 == from) edge->face2 = to;
}

// Moves the uses of `from`'s boundary, except those of `kept`, to the end of
// `to`'s boundary; their edges name `to` instead of `from`.
void MoveUses(ListEnds<FaceNode> list, const EdgeNode* kept) {
    EdgeUseNode* use = list.head->firstEdgeUse;
    EdgeUseNode* last = list.head->lastEdgeUse;
    while (use) {
        EdgeUseNode* following = (use == last) ? nullptr : use->next;
        if (use->edge != kept) {
            Unlink(use, list.head->firstEdgeUse, list.head->lastEdgeUse);
            Append(use, list.tail->firstEdgeUse, list.tail->lastEdgeUse);
            RenameFace(use->edge, list.head, list.tail);
            --list.head->edgeCount;
            ++list.tail->edgeCount;
        }
        use = following;
    }
}

// Takes the face out of the object and frees it with what is left of its
// boundary; no edge keeps naming it.
void RemoveFace(Objektdaten* object, FaceNode* face) {
    for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) RenameFace(edge, face, nullptr);
    if (RemoveFaceFromStretch(face, object)) FreeNode(face);
}

void RemoveEmptyFaces(Objektdaten* object) {
    std::vector<FaceNode*> empty;
    for (FaceNode* face : Walk(object->firstFace, object->lastFace))
        if (face->edgeCount == 0) empty.push_back(face);
    for (FaceNode* face : empty) RemoveFace(object, face);
}

bool Horizontal(const EdgeNode* edge) {
    return fabsl(edge->startPoint->position.z - edge->endPoint->position.z) < Epsilon;
}

bool MeetsZAxis(const EdgeNode* edge) {
    Extended s = 0, t = 0;
    Vector3 x;
    int32_t flag = 1;
    LineLineIntersection(edge->startPoint->position, edge->endPoint->position, Vector3{0, 0, 0},
                         Vector3{0, 0, 1}, s, t, x, flag);
    return flag == 0;
}

}  // namespace

bool HasCoplanarFaces(const Objektdaten* object) {
    if (!object || !object->firstFace) return false;
    for (const FaceNode* f = object->firstFace; f && f != object->lastFace; f = f->next)
        for (const FaceNode* g : Walk(f->next, object->lastFace))
            if (PlanesCoincide(true, f->plane, g->plane)) return true;
    return false;
}

void MergeCoplanarFaces(Objektdaten* object) {
    if (!object || !object->firstFace) return;
    for (FaceNode* f : Walk(object->firstFace, object->lastFace)) {
        if (f->edgeCount == 0) continue;
        for (FaceNode* g : Walk(object->firstFace, object->lastFace)) {
            if (g == f || g->edgeCount == 0 || !PlanesCoincide(true, f->plane, g->plane)) continue;
            MoveUses({g, f}, nullptr);
        }
    }
    RemoveEmptyFaces(object);
}

EdgeNode* FindRadialEdge(const Objektdaten* object) {
    if (!object) return nullptr;
    for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge))
        if (Horizontal(edge) && MeetsZAxis(edge)) return edge;
    return nullptr;
}

// Removing an edge changes no other edge's ends, so the radial edges are found
// in one walk, in the order the search for the first of them would find them
// one after another. The removals go through a repair workspace, which takes
// the removed records out of the lists in one walk at the end.
void RemoveCoplanarEdges(Objektdaten* object) {
    if (!object) return;
    RepairWorkspace w(object);
    std::vector<size_t> radial;
    for (size_t i = 0; i < w.edges().size(); ++i)
        if (Horizontal(w.edges()[i]) && MeetsZAxis(w.edges()[i])) radial.push_back(i);
    if (radial.empty()) return;
    EdgeNode* edge = w.edges()[radial[0]];
    FaceNode* q = edge->face1;
    FaceNode* r = edge->face2;
    for (size_t k = 0;;) {
        if (!q) {  // an edge beside one face only, or none
            q = r;
            r = nullptr;
        }
        if (r && r != q) {
            w.MoveFaceUses(r, q, edge);
            w.DropFace(r);
        }
        w.DeleteEdge(radial[k]);  // with every use left of it
        if (++k == radial.size()) break;
        edge = w.edges()[radial[k]];
        if (edge->face1 != q && edge->face2 != q) {
            q = edge->face1;
            r = edge->face2;
        } else {
            r = (edge->face1 == q) ? edge->face2 : edge->face1;
        }
    }
    for (PointNode* point : w.points()) w.RemovePoint(point);
}

}  // namespace kiv
