#pragma once
// The commands that act on single faces picked in the drawing: copying a face
// as a plane figure, and giving a face one of the named colours. A face colour
// lives in the object text, so every recoloured object is stored anew under a
// generated name and keeps its own transformation lines.

#include <cstdint>

namespace kiv {

// Copies picked faces as new stored plane figures until Esc.
void CopyFacesCommand();

// Gives picked faces the colour of the index until Esc, then stores every
// recoloured object and rebuilds the whole protocol.
void ColourFacesCommand(int32_t colourIndex);

// The shading can fill faces: an object is shown and a face is coloured.
bool ShadingPossible();

}  // namespace kiv
