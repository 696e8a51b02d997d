/*
 * Splits the model's global lists in two by object visibility and later either links the part
 * taken out back in or frees it. The cut sorts the objects into two chains, reads each chain's
 * point, edge and face ends from its objects, and leaves the visible chain in the global lists.
 * The faded chain travels in a DetachedObjects, whose present flag tells the other two functions
 * whether there is anything to do. Both reset it when done, so a cut part is joined or freed once.
 */
#include "kernel/boolean_visible_part.h"

#include "core/list.h"
#include "core/model_chains.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/stretch.h"

namespace kiv {

namespace {

struct ObjectChain {
    Objektdaten *first = nullptr, *last = nullptr;
    // Clears the object's next link, so a caller walking the old list must read its successor
    // first.
    void add(Objektdaten* object) {
        if (last) last->next = object;
        else first = object;
        last = object;
        object->next = nullptr;
    }
};

// The stretch ends over the chain's objects: the first and the last object
// that own such nodes.
template <class N> void StretchEnds(const ObjectChain& chain, N* Objektdaten::*firstOf, N* Objektdaten::*lastOf,
                                    N*& first, N*& last) {
    first = last = nullptr;
    if (!chain.first) return;
    for (Objektdaten* object : Walk(chain.first, chain.last)) {
        // Objects without such nodes are passed over; if none has any, both ends stay null, which
        // is an empty list.
        if (!(object->*firstOf)) continue;
        if (!first) first = object->*firstOf;
        last = object->*lastOf;
    }
}

// An empty stretch changes nothing. B, D joined to A, C gives B, D, A, C with the tail still C;
// joined to an empty list, the tail becomes D.
template <class N> void JoinNodes(N* first, N* last, N*& head, N*& tail) {
    if (!first) return;
    last->next = head;
    head = first;
    if (!tail) tail = last;
}

}  // namespace

DetachedObjects CutToVisiblePart() {
    ModelState& m = model();
    DetachedObjects detached;
    // present stays false here, so a later join or free does nothing.
    if (m.HiddenObjectCount + m.HiddenTextObjectCount == 0 || !m.ObjectListHead) return detached;
    prefs().TextObjectsPickable = 1;
    const VisibilitySplit split = SplitModelListsByVisibility();
    prefs().TextObjectsPickable = 0;
    ObjectChain shown, faded;
    Objektdaten* object = m.ObjectListHead;
    while (object) {
        Objektdaten* following = object == m.ObjectListTail ? nullptr : object->next;
        // Any value other than 1 counts as faded.
        const bool isShown = object->visible == 1;
        (isShown ? shown : faded).add(object);
        // Kept apart because the model counts text objects separately; both are subtracted below
        // and added back on joining.
        if (!isShown) ++(object->textData ? detached.texts : detached.objects);
        object = following;
    }
    detached.present = true;
    ForgetStretchEnds();
    detached.firstObject = faded.first;
    detached.lastObject = faded.last;
    StretchEnds(faded, &Objektdaten::firstPoint, &Objektdaten::lastPoint, detached.firstPoint, detached.lastPoint);
    StretchEnds(faded, &Objektdaten::firstEdge, &Objektdaten::lastEdge, detached.firstEdge, detached.lastEdge);
    StretchEnds(faded, &Objektdaten::firstFace, &Objektdaten::lastFace, detached.firstFace, detached.lastFace);
    detached.points = split.faded.points;
    detached.edges = split.faded.edges;
    detached.faces = split.faded.faces;
    m.ObjectListHead = shown.first;
    m.ObjectListTail = shown.last;
    // With no object shown, these heads and tails become null.
    StretchEnds(shown, &Objektdaten::firstPoint, &Objektdaten::lastPoint, m.PointListHead, m.PointListTail);
    StretchEnds(shown, &Objektdaten::firstEdge, &Objektdaten::lastEdge, m.EdgeListHead, m.EdgeListTail);
    StretchEnds(shown, &Objektdaten::firstFace, &Objektdaten::lastFace, m.FaceListHead, m.FaceListTail);
    m.ObjectCount -= detached.objects;
    m.TextObjectCount -= detached.texts;
    m.HiddenObjectCount = 0;
    m.HiddenTextObjectCount = 0;
    m.PointCount = split.visible.points;
    m.EdgeCount = split.visible.edges;
    m.FaceCount = split.visible.faces;
    return detached;
}

void JoinInFront(DetachedObjects& detached) {
    if (!detached.present) return;
    ModelState& m = model();
    ForgetStretchEnds();
    JoinNodes(detached.firstObject, detached.lastObject, m.ObjectListHead, m.ObjectListTail);
    JoinNodes(detached.firstPoint, detached.lastPoint, m.PointListHead, m.PointListTail);
    JoinNodes(detached.firstEdge, detached.lastEdge, m.EdgeListHead, m.EdgeListTail);
    JoinNodes(detached.firstFace, detached.lastFace, m.FaceListHead, m.FaceListTail);
    m.ObjectCount += detached.objects;
    m.TextObjectCount += detached.texts;
    m.PointCount += detached.points;
    m.EdgeCount += detached.edges;
    m.FaceCount += detached.faces;
    // Drops the pointers, since the global lists hold these nodes now.
    detached = DetachedObjects{};
}

void FreeDetached(DetachedObjects& detached) {
    if (!detached.present) return;
    // A stretch may be empty even when the part is present, so each is tested by itself.
    if (detached.firstFace) FreeList(detached.firstFace, detached.lastFace);
    if (detached.firstObject) FreeList(detached.firstObject, detached.lastObject);
    if (detached.firstEdge) FreeList(detached.firstEdge, detached.lastEdge);
    if (detached.firstPoint) FreeList(detached.firstPoint, detached.lastPoint);
    detached = DetachedObjects{};
}

}  // namespace kiv
