#include "display/pixel_conversion.h"

namespace kiv {

void PixelToImagePoint(int32_t, int32_t, Vector2&) {}
void PixelToSpacePoint(int32_t, int32_t, Vector3&) {}

}  // namespace kiv
