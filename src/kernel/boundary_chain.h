#pragma once
// Chaining chosen boundary edges into one polygon, and the edges that close
// the gaps a chain still has.

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// A new list of points along the edges of the list, from its first edge on
// and then backwards from that edge's start; the caller frees it. Where more
// than two of the edges meet it goes on along the one that turns least.
// Closed when its first and last points are equal.
void ChainFromEdges(ListEnds<EdgeRefEntry> edges, PointNode*& first, PointNode*& last);
bool ChainClosed(const PointNode* first, const PointNode* last);

// The first edge of the object not in the list that ends where an edge of the
// list ends (atEnd) or starts, at a point where that edge meets exactly one
// other edge of the object; nil when there is none.
EdgeNode* NextChainEdge(ListEnds<EdgeRefEntry> edges, const Objektdaten* object, bool atEnd);

// Adds every edge of the object each of whose ends touches exactly one edge of the list.
void BridgeChainOpenings(const Objektdaten* object, EdgeRefEntry*& head, EdgeRefEntry*& tail);

}  // namespace kiv
