/*
 * Deletes objects, empties the model and the protocol, and turns the working geometry of a Boolean
 * operation into the model's single object. An object does not hold its points, edges, faces and
 * lines in lists of its own: it marks a run from first to last inside the global lists, and
 * deleting it cuts these runs out. Pointers from elsewhere, such as selection entries and the
 * remembered protocol lines, are dropped before the records they refer to are freed. The counters
 * are lowered or set anew in the same call.
 */
#include "protocol/object_store.h"

#include "core/groups.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "geometry/face_planes.h"
#include "protocol/inner_point.h"
#include "protocol/protocol_append.h"

namespace kiv {

ObjectStoreState& objectStore() {
    static ObjectStoreState instance;
    return instance;
}

void ResetObjectStoreState() { objectStore() = ObjectStoreState{}; }

namespace {

// Cuts the run first..last out of the list and frees it; returns the number of
// nodes freed. A run that does not start in the list is left alone.
template <class N> int32_t FreeRun(N*& first, N*& last, N*& head, N*& tail) {
    if (!first) return 0;
    if (!last) last = first;
    N* before = Predecessor(first, head, tail);
    // Having no predecessor is right only for the head of the list; for any other node it means
    // that the run does not start in this list, and nothing is cut.
    if (!before && first != head) return 0;
    int32_t count = 1;
    N* end = first;
    // The run ends at last or, failing that, at the tail. In a list A, B, C, D the run B..C gives
    // a count of 2, and A is then linked to D.
    while (end != last && end != tail) {
        end = end->next;
        ++count;
    }
    N* after = (end == tail) ? nullptr : end->next;
    if (before) before->next = after;
    else head = after;
    // When the run reached the tail, the node before it becomes the new tail; if the whole list
    // went, before is null and head and tail both end up null.
    if (end == tail) tail = before;
    FreeList(first, end);
    // Both are references to the object's own fields, so the object keeps no pointer to freed
    // nodes.
    first = last = nullptr;
    return count;
}

// Every entry of the list that refers to the object goes.
void DropObjectEntries(const Objektdaten* object, SelectionEntry*& head, SelectionEntry*& tail) {
    SelectionEntry* entry = head;
    while (entry) {
        // The successor is read before the entry is freed, since the entry can't be asked
        // afterwards.
        SelectionEntry* following = (entry == tail) ? nullptr : entry->next;
        if (entry->object == object) {
            Unlink(entry, head, tail);
            FreeNode(entry);
        }
        entry = following;
    }
}

void DropAllObjectEntries() {
    ModelState& m = model();
    FreeList(m.SelectionHead, m.SelectionTail);
    FreeList(m.MadeObjectsHead, m.MadeObjectsTail);
}

// Pointers to protocol lines that are about to be freed.
void ForgetProtocolLines(ListEnds<Texte> lines) {
    ProtocolComposition& c = protocolComposition();
    if (IndexOf(c.LastAppendedLine, lines) > 0) c.LastAppendedLine = nullptr;
    if (IndexOf(c.NewObjectFirstLine, lines) > 0) c.NewObjectFirstLine = nullptr;
}

void DeleteProtocolLines(Objektdaten* object) {
    ModelState& m = model();
    if (!object->firstLine) return;
    // This has to come before FreeRun, while the run is still linked and can be searched. An
    // object without a lastLine counts as having one line, as FreeRun also takes it.
    ForgetProtocolLines({object->firstLine, object->lastLine ? object->lastLine : object->firstLine});
    m.ProtocolLineCount -= FreeRun(object->firstLine, object->lastLine, m.ProtocolHead, m.ProtocolTail);
}

void LowerObjectCounters(const Objektdaten* object) {
    ModelState& m = model();
    const bool faded = object->visible == 0;
    // Text objects have their own pair of counters and do not count in ObjectCount, so exactly one
    // pair changes here.
    if (object->textData) {
        if (faded) --m.HiddenTextObjectCount;
        --m.TextObjectCount;
    } else {
        --m.ObjectCount;
        if (faded) --m.HiddenObjectCount;
    }
}

const std::string& DrawingColourName() {
    const Preferences& p = prefs();
    const int index = (p.DrawingColour >= 0 && p.DrawingColour < ColourTableSize) ? p.DrawingColour : 0;
    return p.ColourNames[static_cast<size_t>(index)];
}

// The new record that owns the whole of the global lists.
Objektdaten* NewResultObject(int mode, const Vector3& insidePoint) {
    ModelState& m = model();
    Objektdaten* result = NewNode<Objektdaten>();
    result->transparency = 0;
    result->derived = 1;
    result->convex = 0;
    result->modelled = (mode != 1) ? 1 : 0;
    // Nothing is copied: the record's runs span the global lists from head to tail. The counts
    // come from walking these lists, not from the model's counters, which the caller sets from
    // them afterwards.
    result->firstPoint = m.PointListHead;
    result->lastPoint = m.PointListTail;
    result->firstEdge = m.EdgeListHead;
    result->lastEdge = m.EdgeListTail;
    result->firstFace = m.FaceListHead;
    result->lastFace = m.FaceListTail;
    result->pointCount = CountGlobalPoints();
    result->edgeCount = CountGlobalEdges();
    result->faceCount = CountGlobalFaces();
    result->firstLine = result->lastLine = m.ProtocolTail;
    result->insidePoint = insidePoint;
    result->visible = 1;
    return result;
}

void MakeConvex(Objektdaten* result, const Tell& tell) {
    result->convex = 1;
    ComputeInnerPoint(nullptr, result->insidePoint);
    TellIfFailed(ComputeFacePlanes(result), tell);
}

}  // namespace

void DeleteObject(int mode, Objektdaten* object) {
    ModelState& m = model();
    if (!object || IndexOf(object, m.ObjectListHead, m.ObjectListTail) == 0) return;
    // Each counter drops by the number of nodes really freed, so an empty run, as a text object
    // may have, takes away 0.
    m.FaceCount -= FreeRun(object->firstFace, object->lastFace, m.FaceListHead, m.FaceListTail);
    m.EdgeCount -= FreeRun(object->firstEdge, object->lastEdge, m.EdgeListHead, m.EdgeListTail);
    m.PointCount -= FreeRun(object->firstPoint, object->lastPoint, m.PointListHead, m.PointListTail);
    object->faceCount = object->edgeCount = object->pointCount = 0;
    if (mode == 1) {
        DeleteProtocolLines(object);
        m.UndoSnapshotPending = 1;
    }
    // The counters depend on the object's visible and textData fields, so they are lowered while
    // the record still exists.
    LowerObjectCounters(object);
    DropObjectEntries(object, m.SelectionHead, m.SelectionTail);
    DropObjectEntries(object, m.MadeObjectsHead, m.MadeObjectsTail);
    Unlink(object, m.ObjectListHead, m.ObjectListTail);
    FreeNode(object);  // with its text data
    if (mode == 1) objectStore().ObjectsDeleted = 1;
}

void ClearModel() {
    ModelState& m = model();
    FreeList(m.FaceListHead, m.FaceListTail);  // each face with its edge uses
    m.FaceCount = 0;
    DropAllObjectEntries();
    FreeList(m.ObjectListHead, m.ObjectListTail);
    m.ObjectCount = 0;
    m.HiddenObjectCount = 0;
    FreeList(m.EdgeListHead, m.EdgeListTail);
    FreeList(m.PointListHead, m.PointListTail);
    m.EdgeCount = 0;
    m.PointCount = 0;
    m.TextObjectCount = 0;
    m.HiddenTextObjectCount = 0;
    if (objectStore().ResetGroupsOnClear) ResetGroupList();
}

void ClearProtocolAndHistory() {
    ModelState& m = model();
    // Objects that outlive their lines must not keep pointing at them.
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        object->firstLine = object->lastLine = nullptr;
    ProtocolComposition& c = protocolComposition();
    c.LastAppendedLine = c.NewObjectFirstLine = nullptr;
    FreeList(m.ProtocolHead, m.ProtocolTail);
    m.ProtocolLineCount = 0;
    objectStore().ProtocolLineCountBeforeLoad = 0;
    FreeList(m.SnapshotsHead, m.SnapshotsTail);  // each snapshot with its lines
    m.SnapshotCount = 0;
    m.CurrentSnapshot = nullptr;
    m.CurrentSnapshotIndex = 0;
}

int32_t CountGlobalPoints() {
    return static_cast<int32_t>(Length(model().PointListHead, model().PointListTail));
}
int32_t CountGlobalEdges() {
    return static_cast<int32_t>(Length(model().EdgeListHead, model().EdgeListTail));
}
int32_t CountGlobalFaces() {
    return static_cast<int32_t>(Length(model().FaceListHead, model().FaceListTail));
}

void BuildBooleanResultObject(int mode, const Tell& tell) {
    ModelState& m = model();
    Objektdaten* first = m.ObjectListHead;
    Objektdaten* last = m.ObjectListTail;
    // Both flags are read now because the operands are freed further down. With a single object in
    // the list, first and last are the same one.
    const bool convexA = first && first->convex;
    const bool convexB = last && last->convex;
    Objektdaten* result = NewResultObject(mode, first ? first->insidePoint : Vector3{});
    DropAllObjectEntries();
    FreeList(m.ObjectListHead, m.ObjectListTail);  // their geometry is the working geometry
    Append(result, m.ObjectListHead, m.ObjectListTail);
    m.PointCount = result->pointCount;
    m.EdgeCount = result->edgeCount;
    m.FaceCount = result->faceCount;
    UpdateObjectBounds(result);
    // The intersection of two convex bodies is convex, so mode 3 with two convex operands needs no
    // test. Other results of modes 2 to 4 are tested by IsConvex, and mode 1 is never marked
    // convex.
    if (mode == 3 && convexA && convexB) MakeConvex(result, tell);
    else if (mode >= 2 && IsConvex(nullptr)) MakeConvex(result, tell);
    m.ObjectCount = 1;
    m.HiddenObjectCount = 0;
    m.TextObjectCount = 0;
    m.HiddenTextObjectCount = 0;
    result->colourName = DrawingColourName();
}

}  // namespace kiv
