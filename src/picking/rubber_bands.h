#pragma once
// The pieces the polygon loops put into the overlay, and their wait for the
// next pointer move, click or key.

#include <cstdint>

#include "core/vectors.h"
#include "platform/display_services.h"
#include "platform/ui.h"

namespace kiv {

inline constexpr int32_t MarkRed = 255;            // red in the low byte
inline constexpr int32_t AcceptedCrossSize = 10;   // the cross of an accepted polygon point

// The colour of rubber bands on the current background.
int32_t RubberBandColour();

// Lines through the pixel across the whole drawing area.
void AddCrossHair(PickOverlay& overlay, int32_t x, int32_t y, int32_t colour);

// The outline of a regular polygon about the centre's image, its first
// vertex at the pixel; each next vertex is the one before turned by the
// angle whose cosine and sine are given, in image coordinates.
void AddRegularPolygonPreview(PickOverlay& overlay, const Vector2& centre, int32_t x, int32_t y, int32_t count,
                              Extended cosine, Extended sine, int32_t colour);

// The image point turned about the centre.
Vector2 TurnAbout(const Vector2& point, const Vector2& centre, Extended cosine, Extended sine);

// One wait of a loop that follows the pointer: a move comes back with button 0
// and no key. With nothing visible to pick the wait ends as Esc.
PickEvent WaitForPointer();

}  // namespace kiv
