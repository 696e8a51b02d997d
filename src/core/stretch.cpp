#include "core/stretch.h"

#include "core/list.h"
#include "core/model_state.h"

namespace kiv {

namespace {

// The last node of the nearest object before `object` whose stretch is not empty.
template <class N>
N* EndOfEarlierStretch(const Objektdaten* object, N* Objektdaten::*lastField) {
    N* end = nullptr;
    for (Objektdaten* o = model().ObjectListHead; o && o != object; o = o->next)
        if (o->*lastField) end = o->*lastField;
    return end;
}

template <class N>
void AddToStretch(N* node, N*& first, N*& last, N* earlierEnd, N*& head, N*& tail) {
    N* after = last ? last : earlierEnd;
    if (after) {
        InsertAfter(node, after, tail);
    } else {  // no stretch before it: the node opens the global list
        node->next = head;
        head = node;
        if (!tail) tail = node;
    }
    if (!first) first = node;
    last = node;
}

template <class N>
bool RemoveFromStretch(N* node, N*& first, N*& last, N*& head, N*& tail) {
    if (!first || IndexOf(node, first, last) == 0) return false;
    if (first == last) {
        first = last = nullptr;
    } else if (node == first) {
        first = node->next;
    } else if (node == last) {
        last = Predecessor(node, first, last);
    }
    return Unlink(node, head, tail);
}

// Where each family keeps its stretch, its count and its global list.
template <class N> struct StretchFields;
template <> struct StretchFields<PointNode> {
    static constexpr auto first = &Objektdaten::firstPoint;
    static constexpr auto last = &Objektdaten::lastPoint;
    static constexpr auto count = &Objektdaten::pointCount;
    static constexpr auto head = &ModelState::PointListHead;
    static constexpr auto tail = &ModelState::PointListTail;
    static constexpr auto total = &ModelState::PointCount;
};
template <> struct StretchFields<EdgeNode> {
    static constexpr auto first = &Objektdaten::firstEdge;
    static constexpr auto last = &Objektdaten::lastEdge;
    static constexpr auto count = &Objektdaten::edgeCount;
    static constexpr auto head = &ModelState::EdgeListHead;
    static constexpr auto tail = &ModelState::EdgeListTail;
    static constexpr auto total = &ModelState::EdgeCount;
};
template <> struct StretchFields<FaceNode> {
    static constexpr auto first = &Objektdaten::firstFace;
    static constexpr auto last = &Objektdaten::lastFace;
    static constexpr auto count = &Objektdaten::faceCount;
    static constexpr auto head = &ModelState::FaceListHead;
    static constexpr auto tail = &ModelState::FaceListTail;
    static constexpr auto total = &ModelState::FaceCount;
};

template <class N> void AddToObject(N* node, Objektdaten* object) {
    using F = StretchFields<N>;
    ModelState& m = model();
    N* earlierEnd = object->*F::last ? nullptr : EndOfEarlierStretch(object, F::last);
    AddToStretch(node, object->*F::first, object->*F::last, earlierEnd, m.*F::head, m.*F::tail);
    ++(object->*F::count);
    ++(m.*F::total);
}

template <class N> bool RemoveFromObject(N* node, Objektdaten* object) {
    using F = StretchFields<N>;
    ModelState& m = model();
    if (!RemoveFromStretch(node, object->*F::first, object->*F::last, m.*F::head, m.*F::tail))
        return false;
    --(object->*F::count);
    --(m.*F::total);
    return true;
}

}  // namespace

void AddPointToStretch(PointNode* point, Objektdaten* object) { AddToObject(point, object); }
void AddEdgeToStretch(EdgeNode* edge, Objektdaten* object) { AddToObject(edge, object); }
void AddFaceToStretch(FaceNode* face, Objektdaten* object) { AddToObject(face, object); }

bool RemovePointFromStretch(PointNode* point, Objektdaten* object) { return RemoveFromObject(point, object); }
bool RemoveEdgeFromStretch(EdgeNode* edge, Objektdaten* object) { return RemoveFromObject(edge, object); }
bool RemoveFaceFromStretch(FaceNode* face, Objektdaten* object) { return RemoveFromObject(face, object); }

}  // namespace kiv
