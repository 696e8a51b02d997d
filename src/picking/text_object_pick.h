#pragma once
// Finding the text object under a pixel of the drawing: a text object is hit
// inside the frame its text fills, and the frame found is drawn.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

// True when the pixel lies in the frame, its borders included.
bool PointInTextFrame(int32_t x, int32_t y, int32_t left, int32_t top, int32_t width, int32_t height);

// The first visible text object, in list order, whose frame holds the pixel,
// its frame drawn in the mark colour; nil when none, or when no geometric
// object is visible (text alone has no drawing to lie on).
void FindTextObjectAtPixel(int32_t x, int32_t y, Objektdaten*& object);

// Waits for one click: true when a left click without a key hit a text object.
bool PickTextObject(Objektdaten*& object, uint16_t& key);

}  // namespace kiv
