#pragma once
// Objects for the projection and face tests, built from single records and the
// object stretches: points, edges, faces and their edge uses.

#include <initializer_list>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/stretch.h"
#include "support/object_records.h"

namespace kiv::test {

inline Objektdaten* NewTestObject() {
    Objektdaten* object = NewNode<Objektdaten>();
    Append(object, model().ObjectListHead, model().ObjectListTail);
    ++model().ObjectCount;
    return object;
}

inline FaceNode* AddTestFace(Objektdaten* object) {
    FaceNode* face = NewNode<FaceNode>();
    AddFaceToStretch(face, object);
    return face;
}

inline EdgeUseNode* AddTestUse(FaceNode* face, EdgeNode* edge, uint8_t mark = UseBoundary) {
    EdgeUseNode* use = NewNode<EdgeUseNode>();
    use->edge = edge;
    use->orientation = mark;
    Append(use, face->firstEdgeUse, face->lastEdgeUse);
    ++face->edgeCount;
    if (!edge->face1) edge->face1 = face;
    else if (!edge->face2 && edge->face1 != face) edge->face2 = face;
    return use;
}

// The points of the object at the positions that are not there yet.
inline PointNode* PointAt(Objektdaten* object, const Vector3& position) {
    for (PointNode* p : Walk(object->firstPoint, object->lastPoint))
        if (PointsEqual(p->position, position)) return p;
    return AddTestPoint(object, position);
}

inline EdgeNode* EdgeBetweenPoints(Objektdaten* object, PointNode* a, PointNode* b) {
    for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge))
        if ((e->startPoint == a && e->endPoint == b) || (e->startPoint == b && e->endPoint == a)) return e;
    return AddTestEdge(object, a, b);
}

// A face whose boundary runs round the ring of corners. The edge uses are listed
// in `order` (side i joins corner i to corner i + 1); a side in `reversed` gets
// an edge from its second corner to its first. Corners and sides shared with
// earlier faces of the object are reused.
inline FaceNode* AddRingFace(Objektdaten* object, const std::vector<Vector3>& ring,
                             std::vector<int> order = {}, std::initializer_list<int> reversed = {}) {
    const int n = static_cast<int>(ring.size());
    if (order.empty())
        for (int i = 0; i < n; ++i) order.push_back(i);
    FaceNode* face = AddTestFace(object);
    for (int side : order) {
        PointNode* a = PointAt(object, ring[side]);
        PointNode* b = PointAt(object, ring[(side + 1) % n]);
        bool flip = false;
        for (int r : reversed) flip = flip || r == side;
        EdgeNode* edge = EdgeBetweenPoints(object, flip ? b : a, flip ? a : b);
        AddTestUse(face, edge);
    }
    return face;
}

// A chain of loose points, not part of the model; freed by the caller with FreeList.
inline void MakePointChain(const std::vector<Vector3>& positions, PointNode*& first, PointNode*& last) {
    first = last = nullptr;
    for (const Vector3& p : positions) {
        PointNode* node = NewNode<PointNode>();
        node->position = p;
        Append(node, first, last);
    }
}

}  // namespace kiv::test
