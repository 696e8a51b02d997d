#pragma once
// Letting a closed curve begin at a chosen vertex.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

// The closed curve is replaced by a new one running from vertex round to
// vertex again; colour, line width and group are kept, faceMode is that of
// CreatePolylineObject. On return object is the new one, the list's tail.
// Nothing happens when the curve is open or the vertex is not its own.
void RestartClosedCurveAt(int32_t faceMode, const PointNode* vertex, Objektdaten*& object);

}  // namespace kiv
