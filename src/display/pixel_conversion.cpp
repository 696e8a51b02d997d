/*
 * Takes a pixel back through plot and image coordinates into space, undoing the current zoom, pan
 * and projection on the way.
 */
#include "display/pixel_conversion.h"

#include "display/drawing_frame.h"
#include "display/plot_mapping.h"
#include "display/projection.h"

namespace kiv {

void PixelToImagePoint(int32_t x, int32_t y, Vector2& image) {
    PageToImagePoint({DeviceToWorldX(x), DeviceToWorldY(y)}, image);
}

void PixelToSpacePoint(int32_t x, int32_t y, Vector3& point) {
    Vector2 image;
    PixelToImagePoint(x, y, image);
    UnprojectImagePoint(image, point);
}

}  // namespace kiv
