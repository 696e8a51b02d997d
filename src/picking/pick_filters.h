#pragma once
// Which objects a click may pick: the objects searched at all, the filters
// that commands set (solids, nets, two-dimensional objects, polygon corners)
// and the point object that stands for its last point.

#include "core/model_records.h"

namespace kiv {

// Shown and not a text object.
bool SearchedForPicks(const Objektdaten* object);

// False, after the filter's message (84, 15 or 267, modal and centred), when
// a filter set by the command refuses the object.
bool PassesPickFilters(const Objektdaten* object);

// With PickPolygonCornersOnly, the vertices of point objects, grids, solids,
// text objects and objects of fewer than two edges are not taken.
bool CornersRefused(const Objektdaten* object);

// The header names the object PUNKT, which stands for its last point.
bool IsPointObjectByName(const Objektdaten* object);

}  // namespace kiv
