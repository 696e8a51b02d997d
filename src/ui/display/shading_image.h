#pragma once
// The shading of a picture held in a QImage: its 32-bit rows are handed to
// the shading as they are.

#include <QImage>

namespace kiv {

// Shades the drawing on the image (turned into 32-bit pixels first when it
// has another format).
void ShadeImage(QImage& image);
// The pixels of the shaded image where a filled face is seen but no fill reached.
void CloseShadingGapsOn(QImage& image);

}  // namespace kiv
