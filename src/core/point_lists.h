#pragma once
// What the point lists add to the list contract of list.h: freeing with the
// marked-segments rule, copies, and the searches over points, chains and objects.
// Positions are compared with PointsEqual unless a routine says otherwise.

#include "core/list.h"

namespace kiv {

// Frees the list; freeing the highlighted segments frees the marked points first.
void FreePointList(PointNode*& head, PointNode*& tail);
// The segments a command marked in the drawing are forgotten.
void FreeMarkedSegments();
// The same, and the marked pick points, which may stand without any segment.
void FreePickMarks();
// Where the marks of one step of a command begin: how many of each list there
// are, and how often each list had been freed whole by then. Counts, not
// nodes: a freed node's address may come back as a new mark.
struct PickMarkEnds {
    long segments = 0, points = 0;
    uint64_t segmentsFreed = 0, pointsFreed = 0;
};
PickMarkEnds CurrentPickMarkEnds();
// Frees the marks made after the given ends, keeping those before them; a list
// freed whole since keeps nothing.
void FreePickMarksAfter(const PickMarkEnds& kept);
// Frees the list without that rule. The mark lists are freed through these
// two routines (or those above), never by FreeList, so that their ends stay told.
void FreePointChain(PointNode*& head, PointNode*& tail);

// A new list with every node copied whole (number, position, projected image).
void CopyPointList(const PointNode* first, const PointNode* last, PointNode*& newFirst,
                   PointNode*& newLast);
// A new list with the positions from last back to first.
void CopyPointListReversed(const PointNode* first, const PointNode* last, PointNode*& newFirst,
                           PointNode*& newLast);
// A new list with the positions of `from` and of every node after it up to `to`.
void CopyPointRange(const PointNode* from, const PointNode* to, PointNode*& newFirst,
                    PointNode*& newLast);

// The first node at the position; nil when none.
PointNode* FindPoint(const Vector3& position, ListEnds<PointNode> chain);
inline PointNode* FindPointInRange(const Vector3& position, PointNode* head, PointNode* tail) {
    return FindPoint(position, {head, tail});
}
// The first node closer than Epsilon to the position; nil when none.
PointNode* FindPointNear(const Vector3& position, ListEnds<PointNode> chain);
// Where the position lies on the chain: the number of the node at it, else the
// number of the first node whose segment (the closing one too when closed) has
// both of its ends no farther from the position than its length; 0 otherwise.
long IndexOfPointOnChain(const Vector3& position, bool closed, ListEnds<PointNode> chain);

bool ObjectHasPoint(const Vector3& position, const Objektdaten* object);
// Every point of a equals some point of b; false for a nil object or a without points.
bool ObjectPointsContained(const Objektdaten* a, const Objektdaten* b);
// The number of the object's points before the first one at the position
// (0 when it is the first point); -1 when no point of the object is there.
long PointsBefore(const Vector3& position, const Objektdaten* object);
// 0 when the position is the object's last point; else the number of points
// after the first one at the position; -1 when no point of the object is there.
long PointsAfter(const Vector3& position, const Objektdaten* object);

// True when two different segments of the polyline join the same two positions.
bool PolylineRepeatsSegment(ListEnds<PointNode> chain);

// The point's neighbours on the chain; a closed chain wraps round, an open one
// gives nil past its ends. Both nil when the point is not on the chain.
void PointNeighbours(bool closed, PointNode* point, ListEnds<PointNode> chain,
                     PointNode*& previous, PointNode*& following);

// Four other points of the chain around the point, two on each side where the
// chain allows; an open chain's window slides inward at its ends. False, and
// all four nil, when the chain has fewer than five points or lacks the point.
bool FourNeighbourPoints(bool closed, PointNode* point, ListEnds<PointNode> chain,
                         PointNode*& before2, PointNode*& before1, PointNode*& after1,
                         PointNode*& after2);

}  // namespace kiv
