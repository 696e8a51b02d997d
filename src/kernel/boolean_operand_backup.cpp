/*
 * Keeps a by-value copy of the model's points, edges, faces and edge uses, and can rebuild the
 * lists from it. Take stores each point, edge and face beside the address it had, and that address
 * serves from then on only as a name to look up. Restore frees the current lists, makes new
 * records in the stored order and translates every stored pointer through tables from old address
 * to new record. The objects themselves are not copied: their fields are written back into the
 * same records, which must therefore still exist at Restore.
 */
#include "kernel/boolean_operand_backup.h"

#include <algorithm>

#include "core/list.h"
#include "core/model_state.h"
#include "core/pointer_table.h"

namespace kiv {

namespace {

// Null stays null, and a name that was not among the copied records also gives null rather than an
// old address.
template <class N> N* Mapped(const PointerTable<N, N*>& made, const N* name) {
    if (!name) return nullptr;
    const auto found = made.Find(name);
    return found ? *found : nullptr;
}

// A record made from a copy, outside every list.
template <class N> N* Made(const N& copy) {
    N* record = NewNode<N>();
    *record = copy;
    // The copied link still names the old neighbour; Append sets the new place in the list.
    record->next = nullptr;
    return record;
}

}  // namespace

void OperandBackup::Take() {
    ModelState& m = model();
    points_.clear(), edges_.clear(), faces_.clear(), uses_.clear(), useCounts_.clear();
    // Room made once: most edges bound two faces.
    points_.reserve(size_t(std::max(m.PointCount, 0)));
    // Clamped before the cast: a count of -1 would become a huge size_t and the reserve would
    // throw.
    edges_.reserve(size_t(std::max(m.EdgeCount, 0)));
    faces_.reserve(size_t(std::max(m.FaceCount, 0)));
    useCounts_.reserve(faces_.capacity());
    uses_.reserve(2 * edges_.capacity());
    for (const PointNode* p : Walk(m.PointListHead, m.PointListTail)) points_.push_back({p, *p});
    for (const EdgeNode* e : Walk(m.EdgeListHead, m.EdgeListTail)) edges_.push_back({e, *e});
    for (const FaceNode* f : Walk(m.FaceListHead, m.FaceListTail)) {
        faces_.push_back({f, *f});
        // Uses of all faces lie in one row, cut up by the counts: faces with 4 and 3 uses give
        // seven entries and the counts 4, 3, so Restore reads entries 0 to 3, then 4 to 6.
        size_t count = 0;
        for (const EdgeUseNode* use : Walk(f->firstEdgeUse, f->lastEdgeUse)) uses_.push_back(*use), ++count;
        useCounts_.push_back(count);
    }
    pointCount_ = m.PointCount;
    edgeCount_ = m.EdgeCount;
    faceCount_ = m.FaceCount;
    objects_.clear();
    for (Objektdaten* o : Walk(m.ObjectListHead, m.ObjectListTail))
        objects_.push_back({o, o->firstPoint, o->lastPoint, o->firstEdge, o->lastEdge, o->firstFace, o->lastFace,
                            o->pointCount, o->edgeCount, o->faceCount, o->convex, o->modelled, o->insidePoint,
                            {o->xMin, o->xMax, o->yMin, o->yMax, o->zMin, o->zMax}});
    taken_ = true;
}

std::vector<Vector3> OperandBackup::Corners() const {
    std::vector<Vector3> corners;
    corners.reserve(points_.size());
    for (const Copy<PointNode>& c : points_) corners.push_back(c.record.position);
    return corners;
}

// Ends are looked up among the copied points, so later changes to the model do not show. An edge
// with an end not found there is left out, and the result can be shorter than the stored edges.
std::vector<std::pair<Vector3, Vector3>> OperandBackup::Edges() const {
    PointerTable<PointNode, Vector3> at;
    for (const Copy<PointNode>& c : points_) at[c.name] = c.record.position;
    std::vector<std::pair<Vector3, Vector3>> edges;
    edges.reserve(edges_.size());
    for (const Copy<EdgeNode>& c : edges_) {
        const Vector3* start = at.Find(c.record.startPoint);
        const Vector3* end = at.Find(c.record.endPoint);
        if (start && end) edges.push_back({*start, *end});
    }
    return edges;
}

// Points come before edges and edges before faces, since each step needs the table filled by the
// one before. The copies stay unchanged.
void OperandBackup::Restore() {
    ModelState& m = model();
    FreeList(m.FaceListHead, m.FaceListTail);
    FreeList(m.EdgeListHead, m.EdgeListTail);
    FreeList(m.PointListHead, m.PointListTail);
    PointerTable<PointNode, PointNode*> points;
    PointerTable<EdgeNode, EdgeNode*> edges;
    PointerTable<FaceNode, FaceNode*> faces;
    for (const Copy<PointNode>& c : points_) {
        PointNode* p = Made(c.record);
        Append(p, m.PointListHead, m.PointListTail);
        points[c.name] = p;
    }
    for (const Copy<EdgeNode>& c : edges_) {
        EdgeNode* e = Made(c.record);
        e->startPoint = Mapped(points, c.record.startPoint);
        e->endPoint = Mapped(points, c.record.endPoint);
        Append(e, m.EdgeListHead, m.EdgeListTail);
        edges[c.name] = e;
    }
    size_t use = 0;
    for (size_t k = 0; k < faces_.size(); ++k) {
        FaceNode* f = Made(faces_[k].record);
        // The copied ends still name the old uses, so the list must start empty before the new
        // ones are appended.
        f->firstEdgeUse = f->lastEdgeUse = nullptr;
        for (size_t end = use + useCounts_[k]; use < end; ++use) {
            EdgeUseNode* u = Made(uses_[use]);
            u->edge = Mapped(edges, uses_[use].edge);
            Append(u, f->firstEdgeUse, f->lastEdgeUse);
        }
        Append(f, m.FaceListHead, m.FaceListTail);
        faces[faces_[k].name] = f;
    }
    // Edges and faces name each other, so this waits until all faces are made; until here face1
    // and face2 hold the old addresses.
    for (EdgeNode* e : Walk(m.EdgeListHead, m.EdgeListTail)) {
        e->face1 = Mapped(faces, e->face1);
        e->face2 = Mapped(faces, e->face2);
    }
    m.PointCount = pointCount_, m.EdgeCount = edgeCount_, m.FaceCount = faceCount_;
    // Records were appended in their stored order, so the stretch from an object's first to its
    // last record holds the same members as before.
    for (const ObjectState& s : objects_) {
        Objektdaten* o = s.object;
        o->firstPoint = Mapped(points, s.firstPoint), o->lastPoint = Mapped(points, s.lastPoint);
        o->firstEdge = Mapped(edges, s.firstEdge), o->lastEdge = Mapped(edges, s.lastEdge);
        o->firstFace = Mapped(faces, s.firstFace), o->lastFace = Mapped(faces, s.lastFace);
        o->pointCount = s.pointCount, o->edgeCount = s.edgeCount, o->faceCount = s.faceCount;
        o->convex = s.convex, o->modelled = s.modelled;
        o->insidePoint = s.insidePoint;
        o->xMin = s.box[0], o->xMax = s.box[1], o->yMin = s.box[2];
        o->yMax = s.box[3], o->zMin = s.box[4], o->zMax = s.box[5];
    }
}

}  // namespace kiv
