#pragma once
// Draws icon shapes into images at a device pixel ratio, and keeps the
// rendered tool icons by name.

#include <QIcon>
#include <QImage>
#include <string>

#include "display/icon_shapes.h"

namespace kiv {

// An opaque image of the shape's size times the ratio (1 or 2), with that
// device pixel ratio set.
QImage RenderIcon(const IconShape& shape, int devicePixelRatio);

// The tool icon of that name drawn at the ratio, or a null image for a name
// without a picture. Kept once drawn.
QImage PanelIconImage(const std::string& name, int devicePixelRatio, bool english = false);
// The same at both ratios.
QIcon PanelIcon(const std::string& name, bool english = false);

}  // namespace kiv
