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
    // Motions of the range variable as interpolators; offered only when the project animates.
    bool exportAnimations = false;
    int32_t animationSeconds = 8;
    bool transparentAnimated = false;
    int32_t animatedTransparency = 50;  // percent
    bool repeatAnimation = false;
    bool individualTimers = false;      // never looping: the window keeps it apart from the repeat
    bool returnToStart = false;
    bool allowStopStart = false;
    bool animateByTurns = false;        // each object in its own part of the shared cycle
};

}  // namespace kiv
