#pragma once
// The characteristic of edges: a normal edge, or an auxiliary one that is
// drawn only where it is a contour. Edges are chosen one by one or as those a
// drawn polyline crosses; every changed object becomes a stored object, so
// that its object text keeps the kinds through a new run.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// How the edges are chosen: the dialog's item.
enum EdgeChoiceMode { SingleEdges = 0, EdgesCrossedByPolyline = 1 };

// A normal edge becomes auxiliary; any other becomes normal.
uint8_t ToggledEdgeKind(uint8_t kind);

// Toggles every edge of the object that joins the edge's two ends, in either
// direction, the edge included. True when one became auxiliary.
bool ToggleCoincidentEdges(Objektdaten* object, EdgeNode* edge);

// Toggles each edge of the visible, unlocked objects whose image crosses a
// segment of the image polyline strictly inside both; the objects changed
// join the selection. The number of edges toggled.
int ToggleEdgesCrossedBy(const std::vector<Vector2>& polyline);

// Asks for the mode, then changes edges, again and again until the question
// is cancelled. With a mode of single edges each pass ends with Esc.
void CmdChangeEdgeCharacteristic(const std::function<std::optional<int>()>& askMode);

}  // namespace kiv
