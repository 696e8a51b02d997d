#pragma once
// The edge at a pixel of the view just projected: the first edge in model
// order whose image passes within PickTolerance of the click between its
// ends; with snapping to edges, the first edge and a later one whose image
// crosses it near the click.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

struct EdgeSearchResult {
    EdgeNode* edge = nullptr;      // the edge found
    EdgeNode* hit = nullptr;       // the same, unless it is a first edge that found no crossing
    EdgeNode* crossing = nullptr;  // the second edge of an accepted crossing
    PointNode* nearEnd = nullptr;  // the end whose half holds the foot of the click
    PointNode* farEnd = nullptr;
    Objektdaten* object = nullptr;
};

// only: the one object searched when not nil. An accepted crossing moves x
// and y to its pixel; otherwise they stay.
EdgeSearchResult SearchEdgeAtPixel(int32_t& x, int32_t& y, Objektdaten* only, bool snapToCrossing);

}  // namespace kiv
