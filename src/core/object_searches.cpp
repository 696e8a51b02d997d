/*
 * Answers questions about an object's points, edges and faces by walking its lists, leaving the
 * object itself unchanged. The searches for a pair of twins go through an index built over the
 * whole stretch, while those for one given element compare it with each node directly. Some tests
 * compare positions and others compare nodes by identity, and the two differ as long as coincident
 * points or edges have not been merged. Lengths are worked out from the end positions at each
 * call, so they follow any move of the points.
 */
#include "core/object_searches.h"

#include "core/duplicate_index.h"
#include "core/model_state.h"
#include "core/object_lists.h"

namespace kiv {

namespace {

Extended EdgeLength(const EdgeNode* edge) {
    return PointDistance(edge->startPoint->position, edge->endPoint->position);
}

}  // namespace

PointNode* FindDuplicatePoint(const Objektdaten* object, const PointNode* point) {
    if (!object || !point) return nullptr;
    // The point itself is left out by identity, since by position it would match itself.
    for (PointNode* p : Walk(object->firstPoint, object->lastPoint))
        if (p != point && PointsEqual(p->position, point->position)) return p;
    return nullptr;
}

void FindDuplicatePointPair(const Objektdaten* object, PointNode*& keep, PointNode*& drop) {
    keep = drop = nullptr;
    if (!object) return;
    const PointTwins points(StretchNodes(object->firstPoint, object->lastPoint));
    // The earliest point with a twin decides, not the closest pair: for positions A, B, B, A the
    // result is the first and last point.
    for (size_t i = 0; i < points.size(); ++i) {
        const size_t twin = points.FirstLaterTwin(i);
        if (twin == NoPlace) continue;
        keep = points.at(i);
        drop = points.at(twin);
        return;
    }
}

EdgeNode* FindDuplicateEdge(const Objektdaten* object, const EdgeNode* edge) {
    if (!object || !edge) return nullptr;
    for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge))
        if (e != edge && SameEndpoints(e, edge)) return e;
    return nullptr;
}

void ScanDuplicateEdges(const Objektdaten* object, EdgeNode*& keep, EdgeNode*& drop) {
    keep = drop = nullptr;
    if (!object) return;
    const EdgeTwins edges(StretchNodes(object->firstEdge, object->lastEdge));
    if (edges.size() == 0) return;
    for (size_t i = 0; i < edges.size(); ++i) {
        const size_t twin = edges.FirstLaterTwin(i);
        if (twin == NoPlace) continue;
        keep = edges.at(i);
        drop = edges.at(twin);
        return;
    }
    // With edges but no pair, keep is set and drop stays nil, so a caller has to test drop to
    // learn whether a pair was found.
    keep = edges.at(edges.size() - 1);
}

void FindDuplicateEdgePair(const Objektdaten* object, EdgeNode*& keep, EdgeNode*& drop) {
    ScanDuplicateEdges(object, keep, drop);
    // The scan leaves keep at the last edge when it finds nothing; clearing it lets callers test
    // either pointer.
    if (!drop) keep = nullptr;
}

EdgeNode* FindNullEdge(const Objektdaten* object) {
    if (!object) return nullptr;
    // The comparison is strict, so an edge exactly as long as the limit is not a null edge.
    const Extended limit = model().NullEdgeLength;
    for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge))
        if (EdgeLength(e) < limit) return e;
    return nullptr;
}

FaceNode* FindDegenerateFace(const Objektdaten* object) {
    if (!object) return nullptr;
    // Relies on the stored edgeCount instead of counting the uses, so code that takes a use out
    // has to lower the count as well.
    for (FaceNode* f : Walk(object->firstFace, object->lastFace))
        if (f->edgeCount <= 2) return f;
    return nullptr;
}

// Compares edge nodes by identity; a different edge between the same positions does not count
// here, but does in FaceHasEdgeAt.
bool FaceUsesEdge(const FaceNode* face, const EdgeNode* edge) {
    if (!face) return false;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->edge == edge) return true;
    return false;
}

bool FaceHasEdgeAt(const Vector3& a, const Vector3& b, const FaceNode* face) {
    if (!face) return false;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse)) {
        const Vector3& p = use->edge->startPoint->position;
        const Vector3& q = use->edge->endPoint->position;
        if ((PointsEqual(a, p) && PointsEqual(b, q)) || (PointsEqual(a, q) && PointsEqual(b, p)))
            return true;
    }
    return false;
}

EdgeUseNode* FindCoincidentEdgeUse(const EdgeUseNode* use, const FaceNode* face) {
    if (!use || !face) return nullptr;
    // Only the given use is skipped, so a second use of the very same edge node is found too.
    for (EdgeUseNode* other : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (other != use && SameEndpoints(other->edge, use->edge)) return other;
    return nullptr;
}

// The edge itself is not skipped: if it is in the list, the answer is true.
bool CoincidentEdgeInList(const EdgeNode* edge, ListEnds<EdgeNode> edges) {
    if (!edge) return false;
    for (const EdgeNode* e : edges)
        if (SameEndpoints(e, edge)) return true;
    return false;
}

// Appends to whatever the list already holds, so a caller wanting only these edges starts with nil
// ends.
void CollectCoincidentEdges(const Objektdaten* object, const EdgeNode* edge, EdgeRefEntry*& head,
                            EdgeRefEntry*& tail) {
    if (!object || !edge) return;
    for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge))
        if (SameEndpoints(e, edge)) AppendEdgeRef(e, head, tail);
}

EdgeNode* NearestEdgeToPoint(const Objektdaten* object, const Vector3& p) {
    if (!object) return nullptr;
    EdgeNode* nearest = nullptr;
    Extended best = 1e32L;
    for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge)) {
        const Extended toStart = PointDistance(p, e->startPoint->position);
        const Extended toEnd = PointDistance(p, e->endPoint->position);
        const Extended length = EdgeLength(e);
        // Both distances must be below the edge's length, which rules out points far off or well
        // beyond an end: for an edge from 0 to 10 on a line, a point at 12 is 12 from the start
        // and fails. The ranking is by the sum of distances, not by the distance to the line. A
        // point 1 beside the middle of an edge of length 10 scores about 10.2, while an edge of
        // length 4 whose middle is 3 away scores about 7.2 and wins. On a tie the earlier edge
        // stays.
        if (length > toStart && length > toEnd && toStart + toEnd < best) {
            best = toStart + toEnd;
            nearest = e;
        }
    }
    return nearest;
}

void FindOnlyEdgeAtPoint(const Objektdaten* object, const EdgeNode* excluded, const PointNode* point,
                         int& which, EdgeNode*& edge) {
    which = 0;
    edge = nullptr;
    if (!object || !point) return;
    int matches = 0;
    int firstWhich = 0;
    EdgeNode* firstEdge = nullptr;
    for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge)) {
        if (e == excluded) continue;
        // Ends are counted, not edges: an edge with both ends at the position counts twice and so
        // gives no result.
        for (int end : {1, 2}) {
            const PointNode* at = end == 1 ? e->startPoint : e->endPoint;
            if (!PointsEqual(at->position, point->position)) continue;
            if (++matches == 1) {
                firstWhich = end;
                firstEdge = e;
            }
        }
        // A second match settles the answer, and the outputs still hold the 0 and nil set at the
        // top.
        if (matches >= 2) return;
    }
    if (matches == 1) {
        which = firstWhich;
        edge = firstEdge;
    }
}

int FreeEdgeEnd(const Objektdaten* object, const EdgeNode* edge) {
    if (!object || !edge) return 0;
    bool startShared = false, endShared = false;
    for (const EdgeNode* e : Walk(object->firstEdge, object->lastEdge)) {
        if (e == edge) continue;
        // Sharing is by point node, so an end that merely coincides with another edge's end still
        // counts as free.
        startShared = startShared || e->startPoint == edge->startPoint || e->endPoint == edge->startPoint;
        endShared = endShared || e->startPoint == edge->endPoint || e->endPoint == edge->endPoint;
    }
    // The end is asked about first, so an edge that is free at both ends gives 2.
    if (!endShared) return 2;
    return startShared ? 0 : 1;
}

bool EveryEdgeInFirstFace(const Objektdaten* a, const Objektdaten* b) {
    if (!a || !b || !b->firstFace) return false;
    // With no edges in a the loop never fails, so the answer is true as soon as b has a first
    // face.
    for (const EdgeNode* e : Walk(a->firstEdge, a->lastEdge))
        if (!FaceHasEdgeAt(e->startPoint->position, e->endPoint->position, b->firstFace)) return false;
    return true;
}

void FindDuplicateSelectedPair(Objektdaten*& a, Objektdaten*& b) {
    a = b = nullptr;
    ModelState& m = model();
    for (SelectionEntry* first : Walk(m.SelectionHead, m.SelectionTail))
        for (SelectionEntry* second : Walk(m.SelectionHead, m.SelectionTail)) {
            Objektdaten* x = first->object;
            Objektdaten* y = second->object;
            if (!x || !y || x == y) continue;
            // Comparing the stored counts first spares most unequal pairs the position searches
            // below.
            if (x->faceCount != y->faceCount || x->pointCount != y->pointCount
                || x->edgeCount != y->edgeCount)
                continue;
            if (EveryPointInObject(x, y) && EveryEdgeInFirstFace(x, y)) {
                a = x;
                b = y;
                return;
            }
        }
}

Extended TotalEdgeLength(const Objektdaten* object) {
    Extended sum = 0;
    if (object)
        for (const EdgeNode* e : Walk(object->firstEdge, object->lastEdge)) sum += EdgeLength(e);
    return sum;
}

// Sums over uses, so an edge that the face uses twice counts twice.
Extended FacePerimeter(const FaceNode* face) {
    Extended sum = 0;
    if (face)
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            sum += EdgeLength(use->edge);
    return sum;
}

namespace {
void ShortenByObject(const Objektdaten* o, Extended& shortest) {
    // This also applies to an object the caller names: a hidden or locked one leaves the shortest
    // length as it was.
    if (!o->visible || o->textData || o->group < 0 || !o->firstEdge) return;
    for (const EdgeNode* e : Walk(o->firstEdge, o->lastEdge)) {
        Extended length = PointDistance(e->startPoint->position, e->endPoint->position);
        if (length < shortest) shortest = length;
    }
}
}  // namespace

Extended ShortestEdgeLength(const Objektdaten* object, int mode) {
    Extended shortest = 1e32L;
    const ModelState& m = model();
    // A given object takes precedence over the mode; without one, any mode other than 1 covers the
    // whole object list. The start value 1e32 comes back when no edge was measured.
    if (object) {
        ShortenByObject(object, shortest);
    } else if (mode == 1) {
        if (m.SelectionHead)
            for (const SelectionEntry* s : Walk(m.SelectionHead, m.SelectionTail))
                if (s->object) ShortenByObject(s->object, shortest);
    } else if (m.ObjectListHead) {
        for (const Objektdaten* o : Walk(m.ObjectListHead, m.ObjectListTail)) ShortenByObject(o, shortest);
    }
    return shortest;
}

}  // namespace kiv
