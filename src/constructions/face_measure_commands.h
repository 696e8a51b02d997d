#pragma once
// The commands that measure through the face and object information: a
// picked face, and the information of an object.

namespace kiv {

// Picks planes until Esc and shows the text of each face hit.
void CmdMeasureFace();
// The only visible object's information at once, else that of each object
// picked until Esc.
void CmdShowObjectInformation();

}  // namespace kiv
