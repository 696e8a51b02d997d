#pragma once
// The explanatory sketches of the view-direction ("B"), central projection
// ("Z") and normal axonometry ("N") dialogs.

#include "display/icon_shapes.h"

namespace kiv {

inline constexpr int SketchWidth = 144, SketchHeight = 131;

// 'B' or 'Z'; 'Z' adds the eye point Z and the principal point H.
IconShape ViewDirectionSketch(char letter, IconRgb background);
IconShape AxisAnglesSketch(IconRgb background);

}  // namespace kiv
