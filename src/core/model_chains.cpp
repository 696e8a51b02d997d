#include "core/model_chains.h"

#include <cassert>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/stretch.h"

namespace kiv {

namespace {

// The chain head..tail is closed into a ring and opened again so that it runs
// from newHead to newTail.
template <class N> void ReopenChain(N*& head, N*& tail, N* newHead, N* newTail) {
    tail->next = head;
    head = newHead;
    tail = newTail;
    tail->next = nullptr;
}

bool OwnsAllStretches(const Objektdaten* o) { return o && o->firstPoint && o->firstEdge && o->firstFace; }

// The next object with the state after `object`, up to the chain's last one.
Objektdaten* NextInChain(Objektdaten* object, const ChainTotals& chain) {
    if (object == chain.last || !object->next) return nullptr;
    return FirstObjectWithState(object->visible, {object->next, chain.last});
}

// The first node of the next object in the chain that owns nodes of the kind:
// an object without them must not end the chain.
template <class N> N* NextStretchStart(Objektdaten* object, const ChainTotals& chain, N* Objektdaten::*firstOf) {
    for (Objektdaten* next = NextInChain(object, chain); next; next = NextInChain(next, chain))
        if (next->*firstOf) return next->*firstOf;
    return nullptr;
}

void LinkIntoChain(Objektdaten* object, ChainTotals& chain) {
    ++chain.objects;
    chain.points += object->pointCount;
    chain.edges += object->edgeCount;
    chain.faces += object->faceCount;
    if (object->lastPoint) object->lastPoint->next = NextStretchStart(object, chain, &Objektdaten::firstPoint);
    if (object->lastEdge) object->lastEdge->next = NextStretchStart(object, chain, &Objektdaten::firstEdge);
    if (object->lastFace) object->lastFace->next = NextStretchStart(object, chain, &Objektdaten::firstFace);
}

ChainTotals ChainEnds(uint8_t state) {
    const ModelState& m = model();
    ChainTotals chain;
    chain.first = FirstObjectWithState(state, {m.ObjectListHead, m.ObjectListTail});
    chain.last = LastObjectWithState(state, {m.ObjectListHead, m.ObjectListTail});
    return chain;
}

}  // namespace

void SwapObjectOrder(Objektdaten* a, Objektdaten* b) {
    ModelState& m = model();
    // An empty stretch would leave a chain end pointing at the other object's nodes.
    assert(OwnsAllStretches(a) && OwnsAllStretches(b));
    assert(m.ObjectListHead == a && m.ObjectListTail == b && a->next == b);
    if (!OwnsAllStretches(a) || !OwnsAllStretches(b) || m.ObjectListHead != a || m.ObjectListTail != b) return;
    ForgetStretchEnds();
    ReopenChain(m.PointListHead, m.PointListTail, b->firstPoint, a->lastPoint);
    ReopenChain(m.EdgeListHead, m.EdgeListTail, b->firstEdge, a->lastEdge);
    ReopenChain(m.FaceListHead, m.FaceListTail, b->firstFace, a->lastFace);
    b->next = a;
    a->next = nullptr;
    m.ObjectListHead = b;
    m.ObjectListTail = a;
}

VisibilitySplit SplitModelListsByVisibility() {
    ModelState& m = model();
    VisibilitySplit split{ChainEnds(1), ChainEnds(0)};
    Objektdaten* object = m.ObjectListHead;
    while (object) {
        Objektdaten* following = object == m.ObjectListTail ? nullptr : object->next;
        LinkIntoChain(object, object->visible == 1 ? split.visible : split.faded);
        object = following;
    }
    return split;
}

}  // namespace kiv
