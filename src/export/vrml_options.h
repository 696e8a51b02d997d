#pragma once
// The choices of a VRML export, with the defaults the options window starts with.

#include <cstdint>

#include "core/vectors.h"

namespace kiv {

struct VrmlOptions {
    bool centreAndScaleWorld = true;  // the model's box centred, its largest side 10 long
    bool automaticCrease = false;     // per object from its curved surfaces
    Extended creaseAngle = 0.42L;     // radians, 0 .. 3.14, when not automatic
    int32_t skyColour = -1;           // below 0: the drawing's background colour
};

}  // namespace kiv
