#pragma once
// Changing the line width of chosen objects: their header lines and the
// drawing take the current line width.

#include "core/model_records.h"

namespace kiv {

// The object's header line and record take the width (1 to 5).
void SetObjectLineWidth(Objektdaten* object, int32_t width);

// The chosen objects (the selection when preset; Enter: every visible
// object but text objects) take the current line width.
void CmdChangeLineThickness();

}  // namespace kiv
