#pragma once
// The commands that measure through the face and object information: a
// picked face, and the information of an object.

#include <cstdint>

namespace kiv {

// Picks planes until Esc and shows the text of each face hit.
void CmdMeasureFace();
// The only visible object's information at once, else that of each object
// picked until Esc.
void CmdShowObjectInformation();
// The information of the object a pop-up menu was opened on, below the click
// at the drawing pixel (x, y) that opened it, without a second pick.
void CmdShowPickedObjectInformation(int32_t x, int32_t y);

}  // namespace kiv
