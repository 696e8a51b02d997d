#pragma once
// A face is a set of edge uses: whoever reads it traces its boundary through
// the shared points of its edges. Where the boundary passes a corner more than
// once, a sliver cut into the face up to a corner of its outline or a hole
// touching the outline there, the points alone do not tell which edge goes on
// from which, and a walk that takes any may run round the sliver the outline's
// way. Such a face lists its uses in the order its boundary runs.

namespace kiv {

// Every face of the global list whose boundary passes a corner more than
// once: regions a later step joined there part again, each a face of its own;
// then each such face lists its boundary uses loop by loop, each loop from its
// first use in the direction of that use's edge, and at such a corner going
// on along the edge that bounds the same corner of the face, so that a walk
// taking the first unused edge listed at each point follows the boundary.
// Lines drawn inside the face come after. A face whose corners are not clear
// keeps its order.
void SettleCornersPassedTwice();

}  // namespace kiv
