#pragma once
// What the object, selection, edge-reference and working lists add to the list
// contract of list.h: the object searches, the selection (an object is listed at
// most once), and the searches over the working records.

#include <string>

#include "core/list.h"

namespace kiv {

// ----- object searches over the stretch first..last of the object list -----

// The last object whose visible byte equals the state; text objects take part
// only while text objects are pickable.
Objektdaten* LastObjectWithState(uint8_t visibleState, ListEnds<Objektdaten> objects);
// The first such object, by the same rule.
Objektdaten* FirstObjectWithState(uint8_t visibleState, ListEnds<Objektdaten> objects);
// The object of the model that this protocol line starts; nil when none does.
Objektdaten* ObjectWithFirstLine(const Texte* line);

// ----- selections: the selection, the made objects and operand lists -----

// Lists the object with a new entry. False, and nothing made, when the object is
// nil or listed already.
bool AppendSelectionEntry(Objektdaten* object, SelectionEntry*& head, SelectionEntry*& tail);
SelectionEntry* FindSelectionEntry(const Objektdaten* object, ListEnds<SelectionEntry> selection);
bool SelectionListContains(const Objektdaten* object, ListEnds<SelectionEntry> selection);

enum SelectionCopyMode {
    CopyAllObjects = 0,       // any mode other than the two below
    CopyVisible = 2,          // objects still in the model and visible
    CopyVisibleUnlocked = 3   // ... and not in a locked group
};
// Refills the destination with the source's objects that pass the mode. An empty
// source leaves the destination as it was. Source and destination may be one list.
void CopySelectionList(int mode, SelectionEntry* sourceHead, SelectionEntry* sourceTail,
                       SelectionEntry*& head, SelectionEntry*& tail);

// Frees the selection, the highlighted segments and the marked points.
void ClearSelection();

// ----- edge references -----

// Lists the edge with a new entry at the end, whether it is listed already or not.
void AppendEdgeRef(EdgeNode* edge, EdgeRefEntry*& head, EdgeRefEntry*& tail);
bool EdgeRefListContains(const EdgeNode* edge, ListEnds<EdgeRefEntry> refs);
// The last entry that refers to the edge.
EdgeRefEntry* FindEdgeRef(const EdgeNode* edge, ListEnds<EdgeRefEntry> refs);
// The first entry other than `excluded` whose edge starts or ends at the position.
EdgeRefEntry* FindEdgeRefAtPoint(const Vector3& position, const EdgeRefEntry* excluded,
                                 ListEnds<EdgeRefEntry> refs);

// ----- other searches -----

// Names compared exactly, case included.
BKSliste* FindUserSystem(const std::string& name, ListEnds<BKSliste> systems);
// The first triangle with the same three corners in any order.
TriangleEntry* FindTriangle(const Vector3& a, const Vector3& b, const Vector3& c,
                            ListEnds<TriangleEntry> triangles);
// The first circle whose radius and centre both lie within 0.05 of the given ones.
CircleSolution* FindCircleSolution(const Vector3& centre, ListEnds<CircleSolution> solutions, Extended radius);
// The first segment joining the two positions, in either order.
SegmentEntry* FindSegmentEntry(const Vector3& a, const Vector3& b, ListEnds<SegmentEntry> segments);

}  // namespace kiv
