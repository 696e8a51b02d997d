#pragma once
// The list contract, written once for every list family of the model.
//
// A list is a pair (head, tail) of a chain of nodes linked by their own `next`.
// A list may be a stretch of a longer chain (an object's points inside the
// global point list), so the tail's link is never read: every walk stops at
// the tail. Nodes are created and freed here and nowhere else.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>

#include "core/display_entry_pool.h"
#include "core/model_records.h"

namespace kiv {

// The ends of a list, handed around as one value. It does not own the nodes.
// A list of const nodes is made from one of mutable nodes.
template <class N> struct ListEnds {
    N* head = nullptr;
    N* tail = nullptr;
    ListEnds() = default;
    ListEnds(N* first, N* last) : head(first), tail(last) {}
    template <class M>
        requires(!std::is_same_v<M, N> && std::is_convertible_v<M*, N*>)
    ListEnds(const ListEnds<M>& other) : head(other.head), tail(other.tail) {}
    bool empty() const { return head == nullptr; }
};

// ----- creating and freeing single records -----

namespace detail {
template <class N> void releaseOwned(N*) {}
void releaseOwned(Objektdaten* object);
void releaseOwned(FaceNode* face);
void releaseOwned(PRhistory* snapshot);
void releaseOwned(CachedCurve* curve);
inline constinit thread_local uint64_t recordsMade = 0;
}  // namespace detail

// The records made on this thread so far: the work that a refusal for size spares.
inline uint64_t RecordsMade() { return detail::recordsMade; }

// A new record with its start values.
template <class N> N* NewNode() {
    ++detail::recordsMade;
    return new N{};
}

// Frees one record together with what it owns (an object's text data, a face's
// edge uses, a snapshot's lines, a remembered curve's chains, a loop's edges).
template <class N> void FreeNode(N* node) {
    if (!node) return;
    detail::releaseOwned(node);
    delete node;
}

template <> inline DisplayListEntry* NewNode<DisplayListEntry>() { return NewDisplayListEntry(); }
template <> inline void FreeNode<DisplayListEntry>(DisplayListEntry* node) { FreeDisplayListEntry(node); }

// ----- the contract -----

template <class N> void Append(N* node, N*& head, N*& tail) {
    if (!head) head = node;
    else tail->next = node;
    tail = node;
    node->next = nullptr;
}

// Links node after `after`; when `after` is the tail the node becomes the tail.
template <class N> void InsertAfter(N* node, N* after, N*& tail) {
    if (after == tail) {
        node->next = nullptr;
        if (tail) tail->next = node;
        tail = node;
    } else {
        node->next = after->next;
        after->next = node;
    }
}

// Hands out the cursor as current and advances it unless it is the tail.
template <class N> void Next(N*& current, N*& cursor, N* tail) {
    current = cursor;
    if (cursor != tail) cursor = cursor->next;
}

// The n-th node counting from 1; nil for n < 1 and past the tail.
template <class N> N* At(long n, N* head, N* tail) {
    if (n < 1 || !head) return nullptr;
    N* p = head;
    for (long i = 1; i < n; ++i) {
        if (p == tail) return nullptr;
        p = p->next;
    }
    return p;
}

template <class N> long Length(const N* head, const N* tail) {
    if (!head) return 0;
    long n = 1;
    for (const N* p = head; p != tail && p->next; p = p->next) ++n;
    return n;
}

// Position counting from 1, by identity; 0 when absent.
template <class N> long IndexOf(const N* node, const N* head, const N* tail) {
    if (!head || !node) return 0;
    long i = 1;
    for (const N* p = head;; p = p->next, ++i) {
        if (p == node) return i;
        if (p == tail || !p->next) return 0;
    }
}

// The node before `node` in the list, nil for the head or when absent.
template <class N> N* Predecessor(const N* node, N* head, N* tail) {
    if (!head || head == node) return nullptr;
    for (N* p = head; p != tail && p->next; p = p->next)
        if (p->next == node) return p;
    return nullptr;
}

// Removes the node from the chain without freeing it. False when it is not listed.
template <class N> bool Unlink(N* node, N*& head, N*& tail) {
    if (!head || !node) return false;
    if (node == head) {
        if (head == tail) head = tail = nullptr;
        else head = head->next;
        node->next = nullptr;
        return true;
    }
    N* before = Predecessor(node, head, tail);
    if (!before) return false;
    before->next = node->next;
    if (node == tail) tail = before;
    node->next = nullptr;
    return true;
}

// Frees every node from head to tail and leaves the list empty.
template <class N> void FreeList(N*& head, N*& tail) {
    N* p = head;
    while (p) {
        N* following = (p == tail) ? nullptr : p->next;
        FreeNode(p);
        p = following;
    }
    head = tail = nullptr;
}

// ----- walking: for (PointNode* p : Walk(first, last)) -----

template <class N> class Walk {
public:
    Walk(N* head, N* tail) : head_(head), tail_(tail) {}
    explicit Walk(ListEnds<N> list) : head_(list.head), tail_(list.tail) {}
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = N*;
        using difference_type = std::ptrdiff_t;
        using pointer = N**;
        using reference = N*;
        iterator(N* node, N* tail) : node_(node), tail_(tail) {}
        N* operator*() const { return node_; }
        iterator& operator++() {
            node_ = (node_ == tail_) ? nullptr : node_->next;
            return *this;
        }
        bool operator==(const iterator& other) const { return node_ == other.node_; }
        bool operator!=(const iterator& other) const { return node_ != other.node_; }
    private:
        N* node_;
        N* tail_;
    };
    iterator begin() const { return iterator(head_, tail_); }
    iterator end() const { return iterator(nullptr, tail_); }
private:
    N* head_;
    N* tail_;
};

// ----- the contract on ListEnds -----

template <class N> void Append(N* node, ListEnds<N>& list) { Append(node, list.head, list.tail); }
template <class N> void InsertAfter(N* node, N* after, ListEnds<N>& list) { InsertAfter(node, after, list.tail); }
template <class N> N* At(long n, ListEnds<N> list) { return At(n, list.head, list.tail); }
template <class N> long Length(ListEnds<N> list) { return Length(list.head, list.tail); }
// The list alone fixes N, so a mutable node can be looked for among const ones.
template <class N> long IndexOf(const std::type_identity_t<N>* node, ListEnds<N> list) {
    return IndexOf<N>(node, list.head, list.tail);
}
template <class N> N* Predecessor(const std::type_identity_t<N>* node, ListEnds<N> list) {
    return Predecessor<N>(node, list.head, list.tail);
}
template <class N> bool Unlink(N* node, ListEnds<N>& list) { return Unlink(node, list.head, list.tail); }
template <class N> void FreeList(ListEnds<N>& list) { FreeList(list.head, list.tail); }

// for (PointNode* p : ends)
template <class N> auto begin(ListEnds<N> list) { return Walk<N>(list).begin(); }
template <class N> auto end(ListEnds<N> list) { return Walk<N>(list).end(); }

// ----- a list that owns its nodes -----

// Frees its nodes when it goes; moving hands them over. The ends are lent to
// the contract operations through ends().
template <class N> class OwnedList {
public:
    OwnedList() = default;
    explicit OwnedList(ListEnds<N> adopted) : ends_(adopted) {}
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;
    OwnedList(OwnedList&& other) noexcept : ends_(std::exchange(other.ends_, {})) {}
    OwnedList& operator=(OwnedList&& other) noexcept {
        if (this != &other) {
            FreeList(ends_);
            ends_ = std::exchange(other.ends_, {});
        }
        return *this;
    }
    ~OwnedList() { FreeList(ends_); }

    N* head() const { return ends_.head; }
    N* tail() const { return ends_.tail; }
    bool empty() const { return ends_.empty(); }
    ListEnds<N>& ends() { return ends_; }
    const ListEnds<N>& ends() const { return ends_; }
    operator ListEnds<N>() const { return ends_; }
    operator ListEnds<const N>() const { return ends_; }
    void Append(N* node) { kiv::Append(node, ends_); }
    void Clear() { FreeList(ends_); }
    // Gives the nodes up to the caller, who frees them.
    ListEnds<N> Release() { return std::exchange(ends_, {}); }

    auto begin() const { return Walk<N>(ends_).begin(); }
    auto end() const { return Walk<N>(ends_).end(); }

private:
    ListEnds<N> ends_;
};

// ----- copying -----

// A new list with a copy of every node (all fields but the link).
template <class N> void CopyList(const N* first, const N* last, N*& newFirst, N*& newLast) {
    newFirst = newLast = nullptr;
    if (!first) return;
    for (const N* p = first;; p = p->next) {
        N* copy = NewNode<N>();
        *copy = *p;
        Append(copy, newFirst, newLast);
        if (p == last || !p->next) break;
    }
}

template <class N> OwnedList<std::remove_const_t<N>> CopyList(ListEnds<N> list) {
    OwnedList<std::remove_const_t<N>> copy;
    CopyList(list.head, list.tail, copy.ends().head, copy.ends().tail);
    return copy;
}

}  // namespace kiv
