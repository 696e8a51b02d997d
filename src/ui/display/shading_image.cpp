/*
 * Lets the shading work directly on the pixels of a QImage by describing its buffer as a raster.
 */
#include "ui/display/shading_image.h"

#include "display/shading.h"

namespace kiv {

namespace {

ShadeRaster RasterOf(QImage& image) {
    // The conversion must come before bits(), as it can replace the buffer.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_RGB32);
    ShadeRaster raster;
    raster.pixels = reinterpret_cast<uint32_t*>(image.bits());
    raster.width = image.width();
    raster.height = image.height();
    // The stride counts pixels, not bytes: a row of 400 bytes gives 100.
    raster.stride = static_cast<int32_t>(image.bytesPerLine() / 4);
    return raster;
}

}  // namespace

void ShadeImage(QImage& image) {
    ShadeRaster raster = RasterOf(image);
    ShadeScene(raster);
}

void CloseShadingGapsOn(QImage& image) {
    ShadeRaster raster = RasterOf(image);
    CloseShadingGaps(raster);
}

}  // namespace kiv
