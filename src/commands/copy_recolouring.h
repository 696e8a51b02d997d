#pragma once
// Copies made by a transformation with a new colour: their faces take the
// colour too, without touching the object text they share with their source.

#include "core/model_records.h"

namespace kiv {

// Every object after lastBefore (nil: every object) takes the current colour.
// A copy whose object text its source shares becomes a stored object of its
// own. One undo snapshot; the scene is drawn anew.
void RecolourTransformCopies(const Objektdaten* lastBefore);

}  // namespace kiv
