#pragma once
// What a click in the drawing shows in the open protocol editor: the first
// definition line of the object under the cursor.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

// The object at the pixel, those of locked groups included, or for the left
// button a text object; its first definition line's number in the protocol
// (from 1), 0 when there is none or the protocol is empty.
int32_t ProtocolLineOfObjectAt(int32_t x, int32_t y, int32_t button, Objektdaten*& object);

// Redraws with the object highlighted, the selection cleared.
void HighlightObjectOfEditorLine(Objektdaten* object);

}  // namespace kiv
