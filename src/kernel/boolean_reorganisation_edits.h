#pragma once
// Removals from the global lists while a Boolean result is reorganised.
// Deletions are gathered into sets and swept in one walk over each list, so a
// batch costs one pass instead of one list walk per record; nothing is left
// pointing at a freed record.

#include <unordered_map>

#include "core/list.h"
#include "core/pointer_table.h"

namespace kiv {

using EdgeSet = AddressSet<EdgeNode>;
using PointSet = AddressSet<PointNode>;
using FaceSet = AddressSet<FaceNode>;
using UseSet = AddressSet<EdgeUseNode>;

// Frees every node of the list for which doomed(node) holds; the tail follows.
// Returns how many went.
template <class N, class Pred> int32_t SweepList(N*& head, N*& tail, Pred doomed) {
    int32_t removed = 0;
    N* before = nullptr;
    for (N* node = head; node;) {
        N* following = (node == tail) ? nullptr : node->next;
        if (doomed(node)) {
            if (before) before->next = following;
            else head = following;
            if (node == tail) tail = before;
            FreeNode(node);
            ++removed;
        } else {
            before = node;
        }
        node = following;
    }
    if (!head) tail = nullptr;
    return removed;
}

// Frees the face's uses for which doomed(use) holds; the edge count follows.
template <class Pred> int32_t RemoveFaceUses(FaceNode* face, Pred doomed) {
    const int32_t removed = SweepList(face->firstEdgeUse, face->lastEdgeUse, doomed);
    face->edgeCount -= removed;
    return removed;
}

// The use leaves one face for another, and the edge names the new face in
// place of the old.
void MoveEdgeUse(EdgeUseNode* use, FaceNode* from, FaceNode* into);

// How many uses of each of the edges the faces of the global list hold,
// counting those `counted` takes.
std::unordered_map<const EdgeNode*, int> CountEdgeUses(const EdgeSet& edges, bool (*counted)(const EdgeUseNode*));

// Every use of the edges leaves every face of the global list.
void RemoveEdgesFromAllFaces(const EdgeSet& edges);
// The edges leave every face and the global edge list and are freed.
void DeleteEdges(const EdgeSet& edges);
// The points leave the global point list and are freed; the caller has made
// sure that no edge ends at them.
void DeletePoints(const PointSet& points);
// Every point that no edge of the global edge list ends at goes.
void DeleteUnusedPoints();
// The faces are freed with their uses; every edge naming one of them and
// every coincident-face pair holding one forgets it.
void FreeFaces(const FaceSet& faces);

// The end points of the edges of the global edge list.
PointSet PointsUsedByEdges();

}  // namespace kiv
