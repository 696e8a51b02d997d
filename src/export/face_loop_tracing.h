#pragma once
// A face's boundary as closed loops of edges in walking order (the model's
// FaceLoopHead .. FaceLoopTail), each turned so that the face lies to its left
// seen from the side its normal points to: outer loops counterclockwise, holes
// clockwise. The walk turns edges round in place, so that each starts where
// the walk enters it; callers put the edge ends back afterwards.

#include <cstdint>

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// Boundary uses of the face; lines drawn inside it do not count.
int32_t BoundaryUseCount(const FaceNode* face);

// True when one of the edges in the list starts or ends at the point's place.
bool PointOnLoopEdges(const PointNode* point, ListEnds<EdgeRefEntry> edges);

// The loop from the start use on. count 0 and the list empty when it does not
// close, touches itself or passes the face's edge count.
void TraceFaceLoop(FaceNode* face, EdgeUseNode* start, ListEnds<EdgeRefEntry>& edges, int32_t& count);

// True when the loop runs against the way its kind (outer or hole) must run.
bool LoopAgainstNormal(const FaceNode* face, FaceLoop* loop);

// Builds the face's loops, classifies holes and orients every loop; count is
// the number of loops. A boundary that cannot be traced leaves no loops,
// count 0 and message 235 in ErrorText.
void TraceFaceLoops(FaceNode* face, int32_t& count);

// The chain of holes of an outer loop, kept in the loop's tracer slots: the
// next loop of the chain, the entry edge (the bridge reaches its
// start) and the exit edge (the bridge to the next hole leaves its end; for an
// outer loop the entry edge of its first hole).
FaceLoop* NextInChain(const FaceLoop* loop);
EdgeRefEntry* EntryEdge(const FaceLoop* loop);
EdgeRefEntry* ExitEdge(const FaceLoop* loop);

FaceLoop* NearestHoleToOuterLoop(FaceLoop* outer, EdgeRefEntry*& entry);
FaceLoop* NearestNextHole(FaceLoop* outer, FaceLoop* hole, EdgeRefEntry*& exit, EdgeRefEntry*& entry);
// Links the holes inside the outer loop one after another; the outer loop's
// link names the first.
void ChainHolesOfLoop(FaceLoop* outer);

}  // namespace kiv
