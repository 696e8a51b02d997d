#pragma once
// From a pixel of the drawing area back to the image and into space: the
// exact inverse of the mapping that draws image points.

#include <cstdint>

#include "core/vectors.h"

namespace kiv {

// The image point whose pixel (unrounded) is (x, y).
void PixelToImagePoint(int32_t x, int32_t y, Vector2& image);
// The point of the image plane of the current projection that projects onto
// the pixel.
void PixelToSpacePoint(int32_t x, int32_t y, Vector3& point);

}  // namespace kiv
