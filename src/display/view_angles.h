#pragma once
// Conversions between view directions, view angles (longitude L and latitude B
// in degrees) and the angles between the images of the coordinate axes in a
// normal axonometry, as the view dialogs and view commands use them.

#include "core/vectors.h"

namespace kiv {

// The view angles under which the direction is seen; straight up or down for a
// direction without horizontal part.
void DirectionToViewAngles(const Vector3& direction, Extended& longitude, Extended& latitude);

// The signed angles between the image of the z axis and the images of the x and
// y axes in the normal axonometry of L and B; the caller has set up the
// projection for L and B. A front, back or side view (B = 0) has no such
// angles and leaves both unchanged.
void ViewAnglesToAxisAngles(Extended& angleZX, Extended& angleZY, Extended longitude, Extended latitude);

// The inverse: the view angles of the normal axonometry in which the axis images
// meet at the given angles. False, with L and B unchanged, when no normal
// axonometry has these angles.
bool AxisAnglesToViewAngles(Extended& longitude, Extended& latitude, Extended angleZX, Extended angleZY);

}  // namespace kiv
