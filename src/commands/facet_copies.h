#pragma once
// The commands that act on single faces picked in the drawing: copying a face
// as a plane figure, and giving a face one of the named colours.

#include <cstdint>

namespace kiv {

// Copies picked faces as new stored plane figures until Esc.
void CopyFacesCommand();

// Gives picked faces the colour of the index until Esc, then stores every
// recoloured object and rebuilds the whole protocol.
void ColourFacesCommand(int32_t colourIndex);

// The recoloured objects stored (StoreRecolouredObjects), message 180 shown
// when one could not be; how many were stored.
int StoreTellingLosses();
// Every object shown again and the whole protocol run afresh; one undo step
// when something changed, none otherwise.
void RebuildWholeProtocol(bool changed);

}  // namespace kiv
