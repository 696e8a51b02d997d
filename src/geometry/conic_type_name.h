#pragma once
// The kind of conic a point chain runs along, for the object information.

#include <string>

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// "circle", "parabola", "ellipse" or "hyperbola" (German names when German is
// the language); empty when the chain is no conic. The decision depends on the
// curve's shape only, not on its size.
std::string ConicTypeName(ListEnds<PointNode> chain);

}  // namespace kiv
