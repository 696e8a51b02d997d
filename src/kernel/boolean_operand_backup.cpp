#include "kernel/boolean_operand_backup.h"

#include "core/list.h"
#include "core/model_state.h"
#include "core/pointer_table.h"

namespace kiv {

namespace {

template <class N> N* Mapped(const PointerTable<N, N*>& copies, const N* node) {
    if (!node) return nullptr;
    const auto found = copies.Find(node);
    return found ? *found : nullptr;
}

// A copy of the node outside every list.
template <class N> N* Copied(const N& node) {
    N* copy = NewNode<N>();
    *copy = node;
    copy->next = nullptr;
    return copy;
}

}  // namespace

void OperandBackup::Discard() {
    FreeList(facesHead_, facesTail_);
    FreeList(edgesHead_, edgesTail_);
    FreeList(pointsHead_, pointsTail_);
    objects_.clear();
    taken_ = false;
}

void OperandBackup::Take() {
    ModelState& m = model();
    PointerTable<PointNode, PointNode*> points;
    PointerTable<EdgeNode, EdgeNode*> edges;
    PointerTable<FaceNode, FaceNode*> faces;
    for (PointNode* p : Walk(m.PointListHead, m.PointListTail)) {
        PointNode* copy = Copied(*p);
        Append(copy, pointsHead_, pointsTail_);
        points[p] = copy;
    }
    for (EdgeNode* e : Walk(m.EdgeListHead, m.EdgeListTail)) {
        EdgeNode* copy = Copied(*e);
        copy->startPoint = Mapped(points, e->startPoint);
        copy->endPoint = Mapped(points, e->endPoint);
        Append(copy, edgesHead_, edgesTail_);
        edges[e] = copy;
    }
    for (FaceNode* f : Walk(m.FaceListHead, m.FaceListTail)) {
        FaceNode* copy = Copied(*f);
        copy->firstEdgeUse = copy->lastEdgeUse = nullptr;
        for (const EdgeUseNode* use : Walk(f->firstEdgeUse, f->lastEdgeUse)) {
            EdgeUseNode* u = Copied(*use);
            u->edge = Mapped(edges, use->edge);
            Append(u, copy->firstEdgeUse, copy->lastEdgeUse);
        }
        Append(copy, facesHead_, facesTail_);
        faces[f] = copy;
    }
    for (EdgeNode* e : Walk(edgesHead_, edgesTail_)) {
        e->face1 = Mapped(faces, e->face1);
        e->face2 = Mapped(faces, e->face2);
    }
    pointCount_ = m.PointCount;
    edgeCount_ = m.EdgeCount;
    faceCount_ = m.FaceCount;
    objects_.clear();
    for (Objektdaten* o : Walk(m.ObjectListHead, m.ObjectListTail))
        objects_.push_back({o, Mapped(points, o->firstPoint), Mapped(points, o->lastPoint), Mapped(edges, o->firstEdge),
                            Mapped(edges, o->lastEdge), Mapped(faces, o->firstFace), Mapped(faces, o->lastFace),
                            o->pointCount, o->edgeCount, o->faceCount, o->convex, o->modelled, o->insidePoint,
                            {o->xMin, o->xMax, o->yMin, o->yMax, o->zMin, o->zMax}});
    taken_ = true;
}

void OperandBackup::Restore() {
    ModelState& m = model();
    FreeList(m.FaceListHead, m.FaceListTail);
    FreeList(m.EdgeListHead, m.EdgeListTail);
    FreeList(m.PointListHead, m.PointListTail);
    m.PointListHead = pointsHead_, m.PointListTail = pointsTail_;
    m.EdgeListHead = edgesHead_, m.EdgeListTail = edgesTail_;
    m.FaceListHead = facesHead_, m.FaceListTail = facesTail_;
    pointsHead_ = pointsTail_ = nullptr;
    edgesHead_ = edgesTail_ = nullptr;
    facesHead_ = facesTail_ = nullptr;
    m.PointCount = pointCount_, m.EdgeCount = edgeCount_, m.FaceCount = faceCount_;
    for (const ObjectState& s : objects_) {
        Objektdaten* o = s.object;
        o->firstPoint = s.firstPoint, o->lastPoint = s.lastPoint;
        o->firstEdge = s.firstEdge, o->lastEdge = s.lastEdge;
        o->firstFace = s.firstFace, o->lastFace = s.lastFace;
        o->pointCount = s.pointCount, o->edgeCount = s.edgeCount, o->faceCount = s.faceCount;
        o->convex = s.convex, o->modelled = s.modelled;
        o->insidePoint = s.insidePoint;
        o->xMin = s.box[0], o->xMax = s.box[1], o->yMin = s.box[2];
        o->yMax = s.box[3], o->zMin = s.box[4], o->zMax = s.box[5];
    }
    taken_ = false;
}

}  // namespace kiv
