/*
 * Links nodes into the global point, edge and face lists and takes them out again, so that each
 * object's nodes stay one unbroken run. One set of templates serves the three families, and
 * StretchFields tells them which members to use. The first node of an empty object needs the end
 * of an earlier stretch, which comes from a memo per family or from a walk over the object list.
 * The memo relies on the order of that list, so code that changes the order has to call the Forget
 * routines.
 */
#include "core/stretch.h"

#include <cassert>

#include "core/list.h"
#include "core/model_state.h"

namespace kiv {

namespace {

// The nearest object before `object` whose stretch is not empty; nil for none.
template <class N>
Objektdaten* HolderBefore(const Objektdaten* object, N* Objektdaten::*lastField) {
    // The walk runs forward from the head, so the last hit is the nearest one.
    Objektdaten* holder = nullptr;
    for (Objektdaten* o = model().ObjectListHead; o && o != object; o = o->next)
        if (o->*lastField) holder = o;
    return holder;
}

// The memo answers for the object right after the one it was made for: that
// one when it owns nodes now, else the holder found for it, unless emptied.
template <class N>
bool HolderFromMemo(const StretchMemo& memo, const Objektdaten* object, N* Objektdaten::*lastField,
                    Objektdaten*& holder) {
    Objektdaten* before = memo.object;
    if (!before || before == model().ObjectListTail || before->next != object) return false;
    if (before->*lastField) {
        holder = before;
        return true;
    }
    // The remembered holder has lost its nodes since, and only a walk can find the one before it.
    // A null holder still holds good: an earlier object that gains its first node passes through
    // AddToObject and replaces the memo.
    if (memo.holder && !(memo.holder->*lastField)) return false;
    holder = memo.holder;
    return true;
}

// Filling objects in list order asks for each one right after its predecessor, so the memo answers
// at once. Walking each time would cost about 500,000 steps for 1000 objects.
template <class N>
Objektdaten* RememberedHolderBefore(StretchMemo& memo, Objektdaten* object, N* Objektdaten::*lastField) {
    Objektdaten* holder = nullptr;
    if (!HolderFromMemo(memo, object, lastField, holder)) holder = HolderBefore(object, lastField);
    assert(holder == HolderBefore(object, lastField));  // the checked build compares every answer with the walk
    memo = {object, holder};
    return holder;
}

// Example: A owns p1 p2, B nothing, C p3. Adding p4 to B gets p2 as earlierEnd, so the global list
// becomes p1 p2 p4 p3 and p4 is both first and last of B.
template <class N>
void AddToStretch(N* node, N*& first, N*& last, N* earlierEnd, N*& head, N*& tail) {
    N* after = last ? last : earlierEnd;
    if (after) {
        InsertAfter(node, after, tail);
    } else {  // no stretch before it: the node opens the global list
        node->next = head;
        head = node;
        // Later objects may already have nodes in the list; then the tail remains theirs.
        if (!tail) tail = node;
    }
    if (!first) first = node;
    last = node;
}

// A node after the stretch's first has its predecessor in the stretch, so only
// the stretch is walked; the first node's lies before it in the global list.
template <class N>
bool RemoveFromStretch(N* node, N*& first, N*& last, N*& head, N*& tail) {
    if (!first || !node) return false;
    if (node == first) {
        // The new first node is read from node->next while the node is still linked, hence before
        // Unlink.
        if (first == last) first = last = nullptr;
        else first = node->next;
        return Unlink(node, head, tail);
    }
    N* before = Predecessor(node, first, last);
    // Null is taken as "not in this stretch"; nothing has been changed up to here.
    if (!before) return false;
    before->next = node->next;
    // The last node of the last stretch ends both lists, so both ends may have to step back.
    if (node == tail) tail = before;
    if (node == last) last = before;
    node->next = nullptr;
    return true;
}

// Where each family keeps its stretch, its count and its global list.
template <class N> struct StretchFields;
// Pointers to members: the templates reach the fields as object->*F::first or m.*F::head, so a
// further family needs only its own specialisation.
template <> struct StretchFields<PointNode> {
    static constexpr auto first = &Objektdaten::firstPoint;
    static constexpr auto last = &Objektdaten::lastPoint;
    static constexpr auto count = &Objektdaten::pointCount;
    static constexpr auto head = &ModelState::PointListHead;
    static constexpr auto tail = &ModelState::PointListTail;
    static constexpr auto total = &ModelState::PointCount;
    static constexpr auto memo = &ModelState::PointStretchMemo;
};
template <> struct StretchFields<EdgeNode> {
    static constexpr auto first = &Objektdaten::firstEdge;
    static constexpr auto last = &Objektdaten::lastEdge;
    static constexpr auto count = &Objektdaten::edgeCount;
    static constexpr auto head = &ModelState::EdgeListHead;
    static constexpr auto tail = &ModelState::EdgeListTail;
    static constexpr auto total = &ModelState::EdgeCount;
    static constexpr auto memo = &ModelState::EdgeStretchMemo;
};
template <> struct StretchFields<FaceNode> {
    static constexpr auto first = &Objektdaten::firstFace;
    static constexpr auto last = &Objektdaten::lastFace;
    static constexpr auto count = &Objektdaten::faceCount;
    static constexpr auto head = &ModelState::FaceListHead;
    static constexpr auto tail = &ModelState::FaceListTail;
    static constexpr auto total = &ModelState::FaceCount;
    static constexpr auto memo = &ModelState::FaceStretchMemo;
};

template <class N> void AddToObject(N* node, Objektdaten* object) {
    using F = StretchFields<N>;
    ModelState& m = model();
    N* earlierEnd = nullptr;
    // Only an empty object needs the holder; further nodes follow its own last node and leave the
    // memo alone.
    if (!(object->*F::last)) {
        const Objektdaten* holder = RememberedHolderBefore(m.*F::memo, object, F::last);
        earlierEnd = holder ? holder->*F::last : nullptr;
    }
    AddToStretch(node, object->*F::first, object->*F::last, earlierEnd, m.*F::head, m.*F::tail);
    ++(object->*F::count);
    ++(m.*F::total);
}

template <class N> bool RemoveFromObject(N* node, Objektdaten* object) {
    using F = StretchFields<N>;
    ModelState& m = model();
    if (!RemoveFromStretch(node, object->*F::first, object->*F::last, m.*F::head, m.*F::tail))
        return false;
    // Reached only after a successful unlink, so a refused node leaves the counts right. The memo
    // needs no update, because HolderFromMemo looks at the current last node when asked.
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

void ForgetStretchEnds() {
    ModelState& m = model();
    m.PointStretchMemo = m.EdgeStretchMemo = m.FaceStretchMemo = StretchMemo{};
}

// The object may stand in a memo in either role, and both would keep a pointer to it. Memos that
// do not name it stay usable.
void ForgetStretchEndsOf(const Objektdaten* object) {
    ModelState& m = model();
    for (StretchMemo* memo : {&m.PointStretchMemo, &m.EdgeStretchMemo, &m.FaceStretchMemo})
        if (memo->object == object || memo->holder == object) *memo = StretchMemo{};
}

}  // namespace kiv
