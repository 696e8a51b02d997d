#pragma once
// The vertex or the edge that a click designates: the first element in model
// order whose image lies within PickTolerance pixels, not the nearest one; in
// the layouts of associated views each shown view is tried in turn.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

inline constexpr int32_t SearchAtPixel = 0;  // mode: search at the given pixel
inline constexpr int32_t WaitForClick = 1;   // mode: wait for a click first

// vertex: the hit or nil. object: on entry restricts the search when not nil;
// on return the object hit. A hit is appended to the marked points. With
// SnapToEdges and no vertex, the edges and their crossing near the click are
// tried (SnapEdge set, SnapPoint the crossing). x, y are the click on return.
void PickVertexAtClick(int32_t mode, int32_t& x, int32_t& y, int32_t& button, PointNode*& vertex,
                       Objektdaten*& object, uint16_t& key);

// edge: the hit or nil; nearEnd is the end whose half holds the foot of the
// click. object as above. In the layouts x, y come back in the frame of the
// view tried last; an accepted crossing snap moves them to its pixel.
void PickEdgeAtClick(int32_t mode, int32_t& x, int32_t& y, int32_t& button, EdgeNode*& edge, PointNode*& nearEnd,
                     PointNode*& farEnd, Objektdaten*& object, uint16_t& key);

}  // namespace kiv
