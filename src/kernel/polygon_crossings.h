#pragma once
// Where plane curves cross themselves or touch each other, before their
// crossings are merged into one working object.

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// Two different edges of at least Epsilon length cross inside both, or one
// ends inside the other. Collinear overlaps do not count.
bool SelfCrossing(const Objektdaten* object);

// No edge of a meets, overlaps or lies skew to an edge of b.
bool PolygonsApart(const Objektdaten* a, const Objektdaten* b);

// Some object of the list, the last excepted, touches none of those after it.
bool AnyPolygonIsolated(ListEnds<SelectionEntry> selection);

}  // namespace kiv
