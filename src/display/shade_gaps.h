#pragma once
// The pixels of a shaded drawing that no fill reached although a filled face
// is seen there: the one-pixel borders the fills stopped at, once erased, and
// slivers between lines too close for a seed. The antialiased lines drawn
// over the fills do not cover a whole pixel everywhere; what they leave
// showed the background.

#include <cstdint>

#include "core/vectors.h"
#include "display/shade_raster.h"

namespace kiv {

// Grows the fills over the background pixels next to them whose middle shows
// a face that is filled, each in that face's fill colour, as far as such
// pixels reach. Works in the view's image as last projected, placed at shift
// in a layout. Returns the pixels painted.
int64_t FillShadingGaps(ShadeRaster& raster, uint32_t background, const Vector2& shift);

}  // namespace kiv
