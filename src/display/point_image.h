#pragma once
// The image of one space point as the projection draws it, for callers that may
// run on several threads at once: nothing but the image is written.

#include "core/vectors.h"

namespace kiv {

// False when the central projection gives the point no image; the image is then
// left as it was. Otherwise the image ProjectPoint gives.
bool PointImage(const Vector3& point, Vector2& image);

}  // namespace kiv
