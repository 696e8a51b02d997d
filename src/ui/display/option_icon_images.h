#pragma once
// The option icons and dialog sketches drawn into images.

#include <QImage>
#include <cstdint>

#include "display/icon_shapes.h"

namespace kiv {

QImage DrawHiddenLineModeIcon(int32_t hiddenLineMode, int devicePixelRatio);
QImage DrawOutlineModeIcon(int32_t hiddenLineMode, int devicePixelRatio);
// Stores the picture's kind in axesMode unless keep is set.
QImage DrawAxesOptionIcon(int optionIndex, bool keep, IconRgb penColour, int32_t& axesMode, int devicePixelRatio);
// 'B' or 'Z'.
QImage DrawViewDirectionSketch(char letter, IconRgb background, int devicePixelRatio);
QImage DrawAxisAnglesSketch(IconRgb background, int devicePixelRatio);

}  // namespace kiv
