#pragma once
// A computation that must look along a direction of its own sets a temporary
// parallel view and puts the user's view back afterwards: one backup slot of
// the projection state.

#include <cstdint>

#include "core/vectors.h"

namespace kiv {

// Copies the projection state into the slot; a second save overwrites the first.
void SaveViewState();
// Copies the slot back; with the central projection the principal distance
// follows from its square. Without a save the view stays as it is.
void RestoreViewState();
// Sets a parallel view of the given type along d, the angles, the view
// direction and the image plane left alone; false, and nothing changed, for a
// direction shorter than Epsilon.
bool SetViewDirection(uint8_t projectionType, Vector3 d);

}  // namespace kiv
