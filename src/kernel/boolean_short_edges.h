#pragma once
// Edges of a Boolean result too short for the rest of the program.

#include <vector>

#include "core/model_records.h"

namespace kiv {

// The engine tells apart points that every later reader takes as one. The
// ends of each edge within `tolerance` of each other on every axis become one
// point at the mean of those joined; such edges go, faces left with fewer
// than three edges go, and two edges then joining the same points, each
// beside one face, become one; the points joined away are left to the sweep
// of unused points. Returns the farthest a point moved, 0 when no edge was
// that short (nothing changed).
// `joined`, when given, receives the point each group of joined points became.
Extended CollapseShortEdges(Extended tolerance, std::vector<PointNode*>* joined = nullptr);

}  // namespace kiv
