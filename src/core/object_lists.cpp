/*
 * Walks lists of objects, selection entries, edge references and working records to find a match,
 * and builds, copies and frees selections. Adding to a selection first searches it, so filling a
 * list of n objects costs on the order of n² comparisons; copying goes through the same addition
 * and therefore drops repeats. The two searches by visible state share one test of which objects
 * take part. Results are pointers to the nodes walked, not copies, so they hold only as long as
 * those nodes do.
 */
#include "core/object_lists.h"

#include <cmath>

#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/preferences.h"

namespace kiv {

namespace {
bool TakesPart(const Objektdaten* object, uint8_t visibleState) {
    if (object->visible != visibleState) return false;
    return !object->textData || prefs().TextObjectsPickable;
}
}  // namespace

Objektdaten* LastObjectWithState(uint8_t visibleState, ListEnds<Objektdaten> objects) {
    Objektdaten* found = nullptr;
    // No early exit: each later match overwrites the earlier one. With visible bytes 1, 0, 1 and
    // state 1 the third object is returned.
    for (Objektdaten* object : objects)
        if (TakesPart(object, visibleState)) found = object;
    return found;
}

Objektdaten* FirstObjectWithState(uint8_t visibleState, ListEnds<Objektdaten> objects) {
    for (Objektdaten* object : objects)
        if (TakesPart(object, visibleState)) return object;
    return nullptr;
}

// ----- selections -----

bool AppendSelectionEntry(Objektdaten* object, SelectionEntry*& head, SelectionEntry*& tail) {
    if (!object || SelectionListContains(object, {head, tail})) return false;
    SelectionEntry* entry = NewNode<SelectionEntry>();
    entry->object = object;
    Append(entry, head, tail);
    return true;
}

SelectionEntry* FindSelectionEntry(const Objektdaten* object, ListEnds<SelectionEntry> selection) {
    if (!object) return nullptr;
    for (SelectionEntry* entry : selection)
        if (entry->object == object) return entry;
    return nullptr;
}

bool SelectionListContains(const Objektdaten* object, ListEnds<SelectionEntry> selection) {
    return FindSelectionEntry(object, selection) != nullptr;
}

namespace {
// Membership is tested by identity before the record is read: an entry may
// outlive its object.
bool PassesCopyMode(int mode, const Objektdaten* object) {
    // The other modes return before the object is read, so they also let through entries whose
    // object has left the model.
    if (mode != CopyVisible && mode != CopyVisibleUnlocked) return true;
    ModelState& m = model();
    if (IndexOf(object, m.ObjectListHead, m.ObjectListTail) == 0) return false;
    if (object->visible != 1) return false;
    // A negative group is a locked one: group -1 passes CopyVisible but not CopyVisibleUnlocked,
    // group 0 passes both.
    return mode == CopyVisible || object->group >= 0;
}
}  // namespace

void CopySelectionList(int mode, SelectionEntry* sourceHead, SelectionEntry* sourceTail,
                       SelectionEntry*& head, SelectionEntry*& tail) {
    // Only a source without entries keeps the destination. A source whose entries all fail the
    // mode still empties it.
    if (!sourceHead) return;
    // Built aside first, so that a source that is the destination is read whole.
    SelectionEntry* newHead = nullptr;
    SelectionEntry* newTail = nullptr;
    // The append refuses nil and repeated objects, so a source of A, A, B is copied as A, B.
    for (SelectionEntry* entry : Walk(sourceHead, sourceTail))
        if (PassesCopyMode(mode, entry->object)) AppendSelectionEntry(entry->object, newHead, newTail);
    // From here on the source may be gone, if it was the destination, so nothing below may read
    // it.
    FreeList(head, tail);
    head = newHead;
    tail = newTail;
}

void ClearSelection() {
    ModelState& m = model();
    FreeList(m.SelectionHead, m.SelectionTail);
    FreePointList(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    FreePointChain(m.MarkedPointsHead, m.MarkedPointsTail);
}

// ----- edge references -----

void AppendEdgeRef(EdgeNode* edge, EdgeRefEntry*& head, EdgeRefEntry*& tail) {
    EdgeRefEntry* entry = NewNode<EdgeRefEntry>();
    entry->edge = edge;
    Append(entry, head, tail);
}

bool EdgeRefListContains(const EdgeNode* edge, ListEnds<EdgeRefEntry> refs) {
    // Entries may hold a nil edge, and without this test a nil argument would match one of them.
    if (!edge) return false;
    for (const EdgeRefEntry* entry : refs)
        if (entry->edge == edge) return true;
    return false;
}

EdgeRefEntry* FindEdgeRef(const EdgeNode* edge, ListEnds<EdgeRefEntry> refs) {
    if (!edge) return nullptr;
    // The list may hold an edge several times, so the walk runs to the end and keeps the latest
    // entry.
    EdgeRefEntry* found = nullptr;
    for (EdgeRefEntry* entry : refs)
        if (entry->edge == edge) found = entry;
    return found;
}

EdgeRefEntry* FindEdgeRefAtPoint(const Vector3& position, const EdgeRefEntry* excluded,
                                 ListEnds<EdgeRefEntry> refs) {
    for (EdgeRefEntry* entry : refs) {
        // The exclusion is by entry, not by edge: a second entry for the same edge can still be
        // returned. Entries with no edge are passed over before their ends are read.
        if (entry == excluded || !entry->edge) continue;
        const PointNode* start = entry->edge->startPoint;
        const PointNode* end = entry->edge->endPoint;
        if ((start && PointsEqual(start->position, position))
            || (end && PointsEqual(end->position, position)))
            return entry;
    }
    return nullptr;
}

// ----- other searches -----

BKSliste* FindUserSystem(const std::string& name, ListEnds<BKSliste> systems) {
    for (BKSliste* system : systems)
        if (system->name == name) return system;
    return nullptr;
}

TriangleEntry* FindTriangle(const Vector3& a, const Vector3& b, const Vector3& c,
                            ListEnds<TriangleEntry> triangles) {
    for (TriangleEntry* t : triangles)
        if (TrianglesEqual(a, b, c, t->a, t->b, t->c)) return t;
    return nullptr;
}

CircleSolution* FindCircleSolution(const Vector3& centre, ListEnds<CircleSolution> solutions, Extended radius) {
    // Radius and centre are tested separately and strictly: a radius off by 0.04 together with a
    // centre off by 0.04 still matches, while a radius off by 0.06 fails wherever the centre lies.
    constexpr Extended Near = 0.05L;
    for (CircleSolution* s : solutions)
        if (fabsl(s->radius - radius) < Near && PointDistance(s->centre, centre) < Near) return s;
    return nullptr;
}

SegmentEntry* FindSegmentEntry(const Vector3& a, const Vector3& b, ListEnds<SegmentEntry> segments) {
    for (SegmentEntry* s : segments)
        if ((PointsEqual(s->start, a) && PointsEqual(s->end, b))
            || (PointsEqual(s->start, b) && PointsEqual(s->end, a)))
            return s;
    return nullptr;
}

Objektdaten* ObjectWithFirstLine(const Texte* line) {
    const ModelState& m = model();
    // An object stripped of its lines has a nil firstLine, so a nil line would otherwise find such
    // an object.
    if (line && m.ObjectListHead)
        for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
            if (object->firstLine == line) return object;
    return nullptr;
}

}  // namespace kiv
