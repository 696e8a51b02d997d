#pragma once
// Glue tabs on the outline of a net: a trapezoid with 45-degree sides beside
// an edge that is long enough for it, else a right isosceles triangle. The
// fold edge is laid a second time, so that the tab belongs to the net's
// outline; a tab is found again by its shape alone.

#include "core/model_records.h"

namespace kiv {

// Adds a tab of width w beside the net edge from p to q on the side outside
// the net's face. False, and nothing added, when both sides lie inside or on
// the face (an edge between two laid faces).
bool AddGlueTab(Objektdaten* net, PointNode* p, PointNode* q, Extended w);

// Removes the tab whose fold is the edge: its outer points and edges and the
// fold edge itself. False, and nothing removed, when no whole tab lies there.
bool RemoveGlueTabAt(Objektdaten* net, EdgeNode* fold);

}  // namespace kiv
