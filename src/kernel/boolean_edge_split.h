#pragma once
// The second phase of a Boolean run: every edge of every operand is split
// where it crosses the other operands, and in the union, intersection and
// difference each piece is classified and the discarded ones listed.

#include <vector>

#include "kernel/boolean_run.h"
#include "kernel/boolean_surface_pieces.h"

namespace kiv {

// All intersection edges: when the one-faced operands (plane figures) lie in
// one plane, with every edge of the run in it too when only one of them has a
// face, their faces are removed so that their edges meet as lines.
void DropFacesOfCoplanarFigures(BooleanRun& run);

// Splits and classifies the edges of every operand, reporting the share of
// edges done. Ends early on Esc or the run's failure.
void SplitAndClassifyEdges(BooleanRun& run);

// Where an edge is split: parameters along it, the crossings ascending and
// then 1. A crossing closer than Epsilon to one already there (by distance
// along the edge) is not taken when the caller asks so.
struct EdgeCrossings {
    std::vector<Extended> keys;
    bool Near(Extended t, Extended length) const;
    void Insert(Extended t);
};

// Makes the piece of the edge up to the parameter t (the first call shortens
// the edge, later calls append new pieces with the edge's faces) and, outside
// all intersection edges, classifies it.
struct EdgeSplitWalk {
    Extended previousT = 0;
    PointNode* previous = nullptr;
    uint8_t mark = 0;
    bool first = true;
    int firstSide = 0;  // the first piece's side against the other operand
    bool previousDiscarded = false;
};
void SplitEdgeAtParameter(BooleanRun& run, const EdgeUnderWay& e, EdgeSplitWalk& walk, Extended t, bool last);

}  // namespace kiv
