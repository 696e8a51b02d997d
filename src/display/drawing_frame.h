#pragma once
// The frame of a drawing: the image extents with a margin, the scale correction
// that fits a print scale onto the print area, and the mapping of image points
// to page points (plot units) and into the device. The state lives in view().

#include <cstdint>
#include <string>

#include "core/vectors.h"

namespace kiv {

struct ViewState;

// Fixes the frame from the kept extents. message: "MEASURE adjusted !" (in the
// current language) when a print scale had to be reduced, else empty.
void PrepareDrawingFrame(std::string& message);

// Plot units per image unit.
Extended PageFactor(const ViewState& v);
void ImageToPagePoint(const Vector2& image, Vector2& page);
// The inverse of ImageToPagePoint.
void PageToImagePoint(const Vector2& page, Vector2& image);
void ImageToMetafilePoint(const Vector2& image, Vector2& point, float k);

// Fits the frame into a device of width x height pixels with the current zoom:
// sets the zoom offsets and, unless an animation keeps its scale, the plot
// window. False, with nothing fitted, when the zoomed size overflows.
bool FitDrawingToDevice(int32_t width, int32_t height);

// Some visible object other than a text object has a line width above 1.
bool AnyThickLines();

}  // namespace kiv
