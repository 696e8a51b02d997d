#pragma once
// A flood fill on an image (Qt has none): the four-connected region of
// pixels of the seed's colour is painted over, so that it stops at any
// border, antialiased edges included.

#include <QColor>
#include <QImage>

namespace kiv {

// The number of pixels painted; nothing when the seed lies outside or
// already has the fill colour.
int ScanlineFill(QImage& image, int x, int y, const QColor& fill);

}  // namespace kiv
