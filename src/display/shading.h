#pragma once
// Shading of the drawing: after the borders of the visible faces are drawn,
// each region a visible face covers is filled with the face's colour,
// lightened by the angle at which the face is seen. The fill seeds lie beside
// the visible edges of the display list; they are kept (the fill points) so
// that the same picture can be filled again quickly, and go into slides.

#include "display/shade_raster.h"

namespace kiv {

// The whole shading, into the drawing's pixels, whose borders are drawn in
// DrawingColour. Refills from the fill points when there are any, else finds
// them. Results: ErrorCode and ErrorText (41, message 182, memory short),
// FillPointsStale; Esc (LastKey) ends it and forgets the shading request.
void ShadeScene(ShadeRaster& raster);

// Once the borders are erased, before the lines are drawn over the fills:
// the pixels where a filled face is seen but no fill reached take its colour.
// Faces in DrawingColour stay unfilled, as in the shading.
void CloseShadingGaps(ShadeRaster& raster);

// Frees the fill points.
void ClearFillPoints();

}  // namespace kiv
