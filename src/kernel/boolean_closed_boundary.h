#pragma once
// Whether a Boolean result bounds a solid, however far its faces may lie off
// their planes.

namespace kiv {

// The result in the global lists: every edge bounds an even number of faces
// (two, or more where shells touch along it), and the boundary of every face closes, an even
// number of its edges meeting at each of its corners; an edge names the faces
// it bounds, but where four or more, an even number, meet along it. An edge
// that is only a line drawn inside a face bounds nothing and is let be.
bool ResultBoundaryCloses();

}  // namespace kiv
