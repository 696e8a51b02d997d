#pragma once
// The option icons of the view column: the edge display (hidden-line mode and
// outline only) and the axes pictures.

#include <cstdint>

#include "display/icon_shapes.h"

namespace kiv {

// By HiddenLineMode: -1 wire frame, 2 hidden edges dotted, 3 without hidden edges.
IconShape HiddenLineModeIcon(int32_t hiddenLineMode, IconRgb background = icon_colours::Background, int width = 32,
                             int height = 32);
IconShape OutlineModeIcon(int32_t hiddenLineMode, IconRgb background = icon_colours::Background, int width = 32,
                          int height = 32);

// The kind of axes picture for option indices 0 to 13; 0 (frame only) beyond.
int AxesIconKind(int optionIndex);
// The option index the callers pass for an AxesMode.
int AxesOptionIndex(int32_t axesMode);
// The AxesMode an axes picture of that kind stands for; kind 0 keeps the mode.
int32_t AxesModeForIconKind(int kind, int32_t axesMode);
// The 36 x 36 axes picture in the pen colour of the current object colour.
IconShape AxesOptionIcon(int optionIndex, IconRgb penColour);

}  // namespace kiv
