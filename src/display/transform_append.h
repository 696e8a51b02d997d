#pragma once
// Attaching one transformation line to one object and applying it at once,
// without running the protocol again.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

// CurrentLine, holding a transformation with parameterCount values, becomes the
// object's last definition line and moves the object's points; the next redraw
// projects the model from scratch. A value that does not evaluate leaves its
// message in ErrorText.
void AppendTransformToObject(Objektdaten* object, int32_t parameterCount);

}  // namespace kiv
