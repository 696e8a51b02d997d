#pragma once
// The list contract, written once for every list family of the model.
//
// A list is a pair (head, tail) of a chain of nodes linked by their own `next`.
// A list may be a stretch of a longer chain (an object's points inside the
// global point list), so the tail's link is never read: every walk stops at
// the tail. Nodes are created and freed here and nowhere else.

#include <cstddef>
#include <iterator>

#include "core/model_records.h"

namespace kiv {

// ----- creating and freeing single records -----

namespace detail {
template <class N> void releaseOwned(N*) {}
void releaseOwned(Objektdaten* object);
void releaseOwned(FaceNode* face);
void releaseOwned(PRhistory* snapshot);
void releaseOwned(CachedCurve* curve);
void releaseOwned(FaceLoop* loop);
}  // namespace detail

// A new record with its start values.
template <class N> N* NewNode() { return new N{}; }

// Frees one record together with what it owns (an object's text data, a face's
// edge uses, a snapshot's lines, a remembered curve's chains, a loop's edges).
template <class N> void FreeNode(N* node) {
    if (!node) return;
    detail::releaseOwned(node);
    delete node;
}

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

}  // namespace kiv
