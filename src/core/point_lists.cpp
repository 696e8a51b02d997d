/*
 * Frees, copies and searches point lists given by head and tail, and keeps the model's two mark
 * lists, segments and points, in step with them. Whole-list frees pass through FreePointChain,
 * which counts those that hit a mark list. CurrentPickMarkEnds records list lengths together with
 * these counts, and FreePickMarksAfter later cuts the lists back to them. The searches rest on
 * FindPoint, so the first match in chain order decides, and on node numbers that start at 1, with
 * 0 for a node not on the chain.
 */
#include "core/point_lists.h"

#include "core/model_state.h"

namespace kiv {

namespace {
// Sets the position alone; the copies built from it do not take over the source node's other
// fields, unlike those of CopyPointList.
PointNode* NewPointAt(const Vector3& position) {
    PointNode* point = NewNode<PointNode>();
    point->position = position;
    return point;
}

// How often each mark list was freed whole; never reset, so that ends kept
// before any free can be told from those after it.
struct MarkListFrees {
    uint64_t segments = 0, points = 0;
};
MarkListFrees& markListFrees() {
    static MarkListFrees frees;
    return frees;
}

// Must run before the nodes are freed, since a mark list is recognised by its head being the one
// the model holds. A null head is left out, as it would match an empty mark list and count a free
// that never happened.
void CountMarkListFree(const PointNode* head) {
    const ModelState& m = model();
    if (!head) return;
    if (head == m.MarkedSegmentsHead) ++markListFrees().segments;
    if (head == m.MarkedPointsHead) ++markListFrees().points;
}
}  // namespace

void FreePointList(PointNode*& head, PointNode*& tail) {
    ModelState& m = model();
    // The marked points belong to the highlighted segments and go with them.
    if (head && head == m.MarkedSegmentsHead) FreePointChain(m.MarkedPointsHead, m.MarkedPointsTail);
    FreePointChain(head, tail);
}

// With no segment marked the head is null, and FreePointList then leaves the marked points alone.
void FreeMarkedSegments() {
    ModelState& m = model();
    FreePointList(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
}

void FreePickMarks() {
    FreeMarkedSegments();
    FreePointChain(model().MarkedPointsHead, model().MarkedPointsTail);
}

PickMarkEnds CurrentPickMarkEnds() {
    const ModelState& m = model();
    const long segments = m.MarkedSegmentsHead ? Length(m.MarkedSegmentsHead, m.MarkedSegmentsTail) : 0;
    const long points = m.MarkedPointsHead ? Length(m.MarkedPointsHead, m.MarkedPointsTail) : 0;
    return {segments, points, markListFrees().segments, markListFrees().points};
}

namespace {
// The list cut back to its first `count` nodes; a list freed whole since keeps nothing.
void FreeAfter(long count, bool freedSince, PointNode*& head, PointNode*& tail) {
    // Nothing made before the ends is left in either case: the list was freed and refilled since,
    // or it was empty then. This goes through FreePointChain, so it counts as a whole free; the
    // partial cut below does not, and ends taken earlier stay usable.
    if (freedSince || count <= 0) return FreePointChain(head, tail);
    PointNode* last = head ? At(count, head, tail) : nullptr;
    if (!last || last == tail) return;
    // With count 2 and five nodes, nodes 3 to 5 go and node 2 becomes the tail. Both `last->next`
    // and `tail` would otherwise still refer to freed nodes.
    PointNode* first = last->next;
    FreeList(first, tail);
    last->next = nullptr;
    tail = last;
}
}  // namespace

void FreePickMarksAfter(const PickMarkEnds& kept) {
    ModelState& m = model();
    // Each list is cut by its own count. FreeAfter does not use FreePointList, so cutting the
    // segments to nothing does not take along marked points that are to be kept.
    FreeAfter(kept.segments, kept.segmentsFreed != markListFrees().segments, m.MarkedSegmentsHead,
              m.MarkedSegmentsTail);
    FreeAfter(kept.points, kept.pointsFreed != markListFrees().points, m.MarkedPointsHead, m.MarkedPointsTail);
}

void FreePointChain(PointNode*& head, PointNode*& tail) {
    CountMarkListFree(head);
    FreeList(head, tail);
}

void CopyPointList(const PointNode* first, const PointNode* last, PointNode*& newFirst,
                   PointNode*& newLast) {
    CopyList(first, last, newFirst, newLast);
}

void CopyPointListReversed(const PointNode* first, const PointNode* last, PointNode*& newFirst,
                           PointNode*& newLast) {
    newFirst = newLast = nullptr;
    // Each copy goes in front of the earlier ones, so 1, 2, 3 becomes 3, 2, 1 and the first copy
    // made stays the tail. An empty range leaves both ends null.
    for (const PointNode* p : Walk(first, last)) {
        PointNode* copy = NewPointAt(p->position);
        copy->next = newFirst;
        newFirst = copy;
        if (!newLast) newLast = copy;
    }
}

void CopyPointRange(const PointNode* from, const PointNode* to, PointNode*& newFirst,
                    PointNode*& newLast) {
    newFirst = newLast = nullptr;
    for (const PointNode* p : Walk(from, to)) Append(NewPointAt(p->position), newFirst, newLast);
}

PointNode* FindPoint(const Vector3& position, ListEnds<PointNode> chain) {
    for (PointNode* p : chain)
        if (PointsEqual(p->position, position)) return p;
    return nullptr;
}

PointNode* FindPointNear(const Vector3& position, ListEnds<PointNode> chain) {
    for (PointNode* p : chain)
        if (PointDistance(p->position, position) < Epsilon) return p;
    return nullptr;
}

long IndexOfPointOnChain(const Vector3& position, bool closed, ListEnds<PointNode> chain) {
    // A node at the position wins over any segment, even one that comes earlier on the chain.
    if (PointNode* at = FindPoint(position, chain)) return IndexOf(at, chain);
    long index = 0;
    for (PointNode* p : chain) {
        ++index;
        PointNode* q = (p == chain.tail) ? (closed ? chain.head : nullptr) : p->next;
        if (!q) break;
        const Extended length = PointDistance(p->position, q->position);
        // This bounds the distance to both ends, not to the line between them: for ends at x = 0
        // and x = 10, the position (5, 3, 0) is about 5.83 from each and is accepted.
        if (PointDistance(position, p->position) <= length
            && PointDistance(position, q->position) <= length)
            return index;
    }
    return 0;
}

bool ObjectHasPoint(const Vector3& position, const Objektdaten* object) {
    return object && FindPoint(position, {object->firstPoint, object->lastPoint});
}

// Works one way only: b may have further points, and several points of a may match the same point
// of b.
bool ObjectPointsContained(const Objektdaten* a, const Objektdaten* b) {
    if (!a || !b || !a->firstPoint) return false;
    for (const PointNode* p : Walk(a->firstPoint, a->lastPoint))
        if (!ObjectHasPoint(p->position, b)) return false;
    return true;
}

long PointsBefore(const Vector3& position, const Objektdaten* object) {
    if (!object) return -1;
    PointNode* at = FindPoint(position, {object->firstPoint, object->lastPoint});
    if (!at) return -1;
    return IndexOf(at, object->firstPoint, object->lastPoint) - 1;
}

long PointsAfter(const Vector3& position, const Objektdaten* object) {
    if (!object || !object->lastPoint) return -1;
    // Tested before the search because the last position may also occur earlier. With four points
    // whose first and last coincide, FindPoint would stop at the first and the result would be 3
    // instead of 0.
    if (PointsEqual(object->lastPoint->position, position)) return 0;
    PointNode* at = FindPoint(position, {object->firstPoint, object->lastPoint});
    if (!at) return -1;
    return Length(object->firstPoint, object->lastPoint)
         - IndexOf(at, object->firstPoint, object->lastPoint);
}

namespace {
// Direction does not matter. Both nodes need a successor, which the caller checks first.
bool SameSegment(const PointNode* p, const PointNode* q) {
    const Vector3& a = p->position;
    const Vector3& b = p->next->position;
    const Vector3& c = q->position;
    const Vector3& d = q->next->position;
    return (PointsEqual(a, c) && PointsEqual(b, d)) || (PointsEqual(a, d) && PointsEqual(b, c));
}
}  // namespace

// A segment starts at every node but the last.
bool PolylineRepeatsSegment(ListEnds<PointNode> chain) {
    for (PointNode* p : chain) {
        if (p == chain.tail || !p->next) break;
        // Starting behind p compares each pair of segments once and never a segment with itself.
        // The chain A, B, A gives true, as its second segment is the first one reversed. The
        // closing segment of a ring is not looked at.
        for (PointNode* q : Walk(p->next, chain.tail)) {
            if (q == chain.tail || !q->next) break;
            if (SameSegment(p, q)) return true;
        }
    }
    return false;
}

void PointNeighbours(bool closed, PointNode* point, ListEnds<PointNode> chain,
                     PointNode*& previous, PointNode*& following) {
    previous = following = nullptr;
    const long k = IndexOf(point, chain);
    if (k == 0) return;
    // On a closed chain of one node, the point is its own neighbour on both sides.
    previous = (k > 1) ? At(k - 1, chain) : (closed ? chain.tail : nullptr);
    following = (point == chain.tail) ? (closed ? chain.head : nullptr) : point->next;
}

bool FourNeighbourPoints(bool closed, PointNode* point, ListEnds<PointNode> chain,
                         PointNode*& before2, PointNode*& before1, PointNode*& after1,
                         PointNode*& after2) {
    before2 = before1 = after1 = after2 = nullptr;
    const long n = Length(chain);
    const long k = IndexOf(point, chain);
    if (n < 5 || k == 0) return false;
    long wanted[4];
    if (closed) {
        // Positions k-2, k-1, k+1, k+2 taken round the ring.
        const long offsets[4] = {-2, -1, 1, 2};
        // The remainder of a negative number is negative in C++, hence the added n and the second
        // remainder. For n = 6 and k = 1 the numbers are 5, 6, 2, 3.
        for (int i = 0; i < 4; ++i) wanted[i] = ((k - 1 + offsets[i]) % n + n) % n + 1;
    } else {
        // A window of five positions, slid inward at the ends, without k itself.
        long start = k - 2;
        if (start < 1) start = 1;
        // For n = 7, k = 7 moves the start from 5 to 3 and gives 3, 4, 5, 6; k = 1 gives 2, 3, 4,
        // 5. At an end, the "before" nodes may thus lie after the point, or the reverse. The
        // window always contains k, so exactly four numbers are filled in.
        if (start > n - 4) start = n - 4;
        int i = 0;
        for (long j = start; j < start + 5; ++j)
            if (j != k) wanted[i++] = j;
    }
    before2 = At(wanted[0], chain);
    before1 = At(wanted[1], chain);
    after1 = At(wanted[2], chain);
    after2 = At(wanted[3], chain);
    return true;
}

}  // namespace kiv
