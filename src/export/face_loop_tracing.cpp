/*
 * Walks a face's boundary edge by edge into closed loops, sorts them into outer loops and holes,
 * and turns each to its proper direction. TraceFaceLoops fills the model's shared loop list,
 * replacing the loops of the face before, and the hole functions then read that list.
 * ChainHolesOfLoop therefore comes after a successful trace, and its links last only until the
 * loops are freed.
 */
#include "export/face_loop_tracing.h"

#include <utility>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "display/face_loops.h"
#include "geometry/point_in_face.h"

namespace kiv {
namespace {

enum TracerSlot { NextSlot = 0, EntrySlot = 2, ExitSlot = 3 };

ListEnds<FaceLoop> Loops() { return {model().FaceLoopHead, model().FaceLoopTail}; }
ListEnds<EdgeRefEntry> EdgesOf(const FaceLoop* loop) { return {loop->firstEdgeRef, loop->lastEdgeRef}; }

const Vector3& FirstPoint(const FaceLoop* loop) { return loop->firstEdgeRef->edge->startPoint->position; }

// Twice the loop's area about the normal, signed: positive counterclockwise.
Extended SignedArea(const FaceLoop* loop, const Vector3& normal) {
    // For a closed loop the sum does not depend on where the origin lies. A unit square walked
    // counterclockwise from the origin gives 0 + 1 + 1 + 0 = 2. Each edge must already start where
    // the walk enters it.
    Vector3 sum;
    for (const EdgeRefEntry* ref : EdgesOf(loop))
        sum = sum + Cross(ref->edge->startPoint->position, ref->edge->endPoint->position);
    return VecDot(sum, normal);
}

// Swaps the ends of each edge as well as the links, so that every edge still starts where the one
// before it ends. Edges a, b, c become c, b, a.
void ReverseLoop(FaceLoop* loop) {
    EdgeRefEntry* reversed = nullptr;
    EdgeRefEntry* last = loop->firstEdgeRef;
    for (EdgeRefEntry* ref = loop->firstEdgeRef; ref;) {
        // Read before next is overwritten; the walk stops at lastEdgeRef and does not rely on a
        // null link there.
        EdgeRefEntry* following = ref == loop->lastEdgeRef ? nullptr : ref->next;
        std::swap(ref->edge->startPoint, ref->edge->endPoint);
        ref->next = reversed;
        reversed = ref;
        ref = following;
    }
    loop->firstEdgeRef = reversed;
    loop->lastEdgeRef = last;
}

bool InsideOuterLoop(FaceLoop* outer, const FaceLoop* loop) {
    // One corner stands for the whole loop, which holds as long as the loops of a face do not
    // cross.
    return PointInEdgeLoop(1, outer, FirstPoint(loop)) > 0;
}

// A hole inside the outer loop with no island of the same face between them.
bool IsCandidateHole(FaceLoop* outer, const FaceLoop* loop) {
    // Kind 1 is a hole, -1 an outer loop. With outer loop A, hole B in it, island C in B and hole
    // D in C, D lies inside A but belongs to C, so it is refused for A.
    if (loop->kind != 1 || loop == outer || !loop->firstEdgeRef || !InsideOuterLoop(outer, loop)) return false;
    for (FaceLoop* island : Loops())
        if (island != outer && island->kind == -1 && island->firstEdgeRef && InsideOuterLoop(outer, island) &&
            InsideOuterLoop(island, loop))
            return false;
    return true;
}

void Fail(int32_t& count) {
    FreeFaceLoops();
    count = 0;
    model().ErrorText = MessageText(235);
}

}  // namespace

FaceLoop* NextInChain(const FaceLoop* loop) { return static_cast<FaceLoop*>(loop->tracer[NextSlot]); }
EdgeRefEntry* EntryEdge(const FaceLoop* loop) { return static_cast<EdgeRefEntry*>(loop->tracer[EntrySlot]); }
EdgeRefEntry* ExitEdge(const FaceLoop* loop) { return static_cast<EdgeRefEntry*>(loop->tracer[ExitSlot]); }

// The count is also the limit that ends the tracing loops on a damaged boundary.
int32_t BoundaryUseCount(const FaceNode* face) {
    int32_t count = 0;
    for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->orientation != UseInnerLine && use->edge) ++count;
    return count;
}

// Compares places, not nodes, so two separate nodes at the same position count as touching.
bool PointOnLoopEdges(const PointNode* point, ListEnds<EdgeRefEntry> edges) {
    for (const EdgeRefEntry* ref : edges)
        if (PointsEqual(ref->edge->startPoint->position, point->position) ||
            PointsEqual(ref->edge->endPoint->position, point->position))
            return true;
    return false;
}

void TraceFaceLoop(FaceNode* face, EdgeUseNode* start, ListEnds<EdgeRefEntry>& edges, int32_t& count) {
    count = 0;
    FreeList(edges);
    const int32_t limit = BoundaryUseCount(face);
    // The walk is closed when it returns to this very node. A triangle ABC started at AB has
    // closing A and reaches B, then C, then A, with count 3.
    PointNode* closing = start->edge->startPoint;
    PointNode* reached = start->edge->endPoint;
    AppendEdgeRef(start->edge, edges.head, edges.tail);
    count = 1;
    EdgeUseNode* current = start;
    while (reached != closing && count < limit) {
        EdgeUseNode* use = nullptr;
        PointNode* far = nullptr;
        FindEdgeUseFromPoint(face, current, reached, use, far);
        // A boundary that meets itself in a point has no single walk round.
        if (!use || (far != closing && PointOnLoopEdges(far, edges))) break;
        AppendEdgeRef(use->edge, edges.head, edges.tail);
        ++count;
        current = use;
        reached = far;
    }
    // Reached through the break or the limit; the partial list is freed so that the caller gets a
    // closed loop or nothing.
    if (reached != closing) {
        FreeList(edges);
        count = 0;
    }
}

bool LoopAgainstNormal(const FaceNode* face, FaceLoop* loop) {
    const Extended area = SignedArea(loop, face->plane.normal);
    // A loop of zero area is never reported, so it keeps its direction.
    return loop->kind == 1 ? area > 0 : area < 0;
}

void TraceFaceLoops(FaceNode* face, int32_t& count) {
    FreeFaceLoops();
    model().ErrorText.clear();
    count = 0;
    const int32_t limit = BoundaryUseCount(face);
    int32_t total = 0;
    EdgeUseNode* start = nullptr;
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->orientation != UseInnerLine && use->edge) {
            start = use;
            break;
        }
    while (start && total < limit) {
        ListEnds<EdgeRefEntry> edges;
        int32_t length = 0;
        TraceFaceLoop(face, start, edges, length);
        total += length;
        // A length of 0 would find the same start again without end. These edges belong to no loop
        // node yet, so they are freed here, and Fail frees the earlier loops.
        if (length == 0 || total > limit) {
            FreeList(edges);
            return Fail(count);
        }
        FaceLoop* loop = NewNode<FaceLoop>();
        loop->face = face;
        loop->edgeCount = length;
        loop->kind = 0;
        loop->firstEdgeRef = edges.head;
        loop->lastEdgeRef = edges.tail;
        Append(loop, model().FaceLoopHead, model().FaceLoopTail);
        ++count;
        // The new loop must already be in the list, or its own edges would be offered as the next
        // start. A rectangle with a triangular hole has limit 7 and ends after loops of 4 and 3.
        start = FirstEdgeUseOutsideLoops(face, Loops());
    }
    if (count == 0) return Fail(count);
    // A single loop can only be the outer one. Kinds must be set before the loops are turned,
    // since the direction asked for depends on them.
    if (count == 1) model().FaceLoopHead->kind = -1;
    else ClassifyFaceLoops(Loops());
    for (FaceLoop* loop : Loops())
        if (LoopAgainstNormal(face, loop)) ReverseLoop(loop);
}

FaceLoop* NearestHoleToOuterLoop(FaceLoop* outer, EdgeRefEntry*& entry) {
    entry = nullptr;
    FaceLoop* nearest = nullptr;
    // The end of the last edge is the corner where the closed loop also begins.
    const Vector3 bridgeStart = outer->lastEdgeRef->edge->endPoint->position;
    Extended best = 1e30L;
    for (FaceLoop* loop : Loops()) {
        if (!IsCandidateHole(outer, loop)) continue;
        for (EdgeRefEntry* ref : EdgesOf(loop)) {
            const Extended d = PointDistance(ref->edge->startPoint->position, bridgeStart);
            // Strictly less, so of equally near corners the first in list order wins.
            if (d < best) {
                best = d;
                nearest = loop;
                entry = ref;
            }
        }
    }
    return nearest;
}

FaceLoop* NearestNextHole(FaceLoop* outer, FaceLoop* hole, EdgeRefEntry*& exit, EdgeRefEntry*& entry) {
    exit = entry = nullptr;
    FaceLoop* nearest = nullptr;
    Extended best = 1e30L;
    for (FaceLoop* loop : Loops()) {
        // The current hole gets its flag only after this search, so it has to be excluded by name.
        if (loop == hole || loop->flag || !IsCandidateHole(outer, loop)) continue;
        for (EdgeRefEntry* from : EdgesOf(hole))
            for (EdgeRefEntry* to : EdgesOf(loop)) {
                const Extended d = PointDistance(from->edge->endPoint->position, to->edge->startPoint->position);
                if (d < best) {
                    best = d;
                    nearest = loop;
                    exit = from;
                    entry = to;
                }
            }
    }
    return nearest;
}

void ChainHolesOfLoop(FaceLoop* outer) {
    EdgeRefEntry* entry = nullptr;
    FaceLoop* hole = NearestHoleToOuterLoop(outer, entry);
    if (!hole) return;
    outer->tracer[NextSlot] = hole;
    // An outer loop has no exit edge of its own; the slot holds the first hole's entry edge.
    outer->tracer[ExitSlot] = entry;
    hole->tracer[EntrySlot] = entry;
    while (hole) {
        EdgeRefEntry* exit = nullptr;
        FaceLoop* following = NearestNextHole(outer, hole, exit, entry);
        hole->tracer[NextSlot] = following;
        hole->tracer[ExitSlot] = exit;
        // Set before moving on, so that the chain cannot come back to this hole. The last hole
        // keeps null as its next loop and exit edge.
        hole->flag = 1;
        if (following) {
            following->tracer[EntrySlot] = entry;
        }
        hole = following;
    }
}

}  // namespace kiv
