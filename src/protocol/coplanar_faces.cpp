#include "protocol/coplanar_faces.h"

#include <cmath>
#include <vector>

#include "core/duplicate_index.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/repair_workspace.h"
#include "protocol/coplanar_candidates.h"

namespace kiv {

namespace {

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
    const std::vector<FaceNode*> faces = StretchNodes(object->firstFace, object->lastFace);
    const CoplanarCandidates candidates(faces);
    std::vector<size_t> near;
    for (size_t i = 0; i < faces.size(); ++i) {
        candidates.Of(i, near);
        for (const size_t j : near)
            if (j > i && PlanesCoincide(true, faces[i]->plane, faces[j]->plane)) return true;
    }
    return false;
}

// Only faces whose planes may coincide are asked, in list order as before; the
// emptied faces go through a repair workspace.
void MergeCoplanarFaces(Objektdaten* object) {
    if (!object || !object->firstFace) return;
    RepairWorkspace w(object);
    const std::vector<FaceNode*> faces = w.faces();
    const CoplanarCandidates candidates(faces);
    std::vector<size_t> near;
    for (size_t i = 0; i < faces.size(); ++i) {
        FaceNode* f = faces[i];
        if (f->edgeCount == 0) continue;
        candidates.Of(i, near);
        for (const size_t j : near) {
            FaceNode* g = faces[j];
            if (g->edgeCount == 0 || !PlanesCoincide(true, f->plane, g->plane)) continue;
            w.MoveFaceUses(g, f, nullptr);
        }
    }
    for (FaceNode* face : faces)
        if (face->edgeCount == 0) w.DropFace(face);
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
    if (!object || !object->firstEdge) return;
    std::vector<size_t> radial;  // places in the edge stretch
    size_t place = 0;
    for (const EdgeNode* e : Walk(object->firstEdge, object->lastEdge)) {
        if (Horizontal(e) && MeetsZAxis(e)) radial.push_back(place);
        ++place;
    }
    if (radial.empty()) return;
    RepairWorkspace w(object);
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
        if (++k == radial.size()) break;
        edge = w.edges()[radial[k]];
        if (edge->face1 != q && edge->face2 != q) {
            q = edge->face1;
            r = edge->face2;
        } else {
            r = (edge->face1 == q) ? edge->face2 : edge->face1;
        }
    }
    // The edges go with every use left of them once the faces are merged: the
    // merging never looks at their uses, and a large merged face is walked once.
    w.DeleteEdges(radial);
    for (PointNode* point : w.points()) w.RemovePoint(point);
}

}  // namespace kiv
