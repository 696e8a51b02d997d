#pragma once
// The commands that act on single faces picked in the drawing: copying a face
// as a plane figure, and giving a face one of the named colours. A face colour
// lives in the object text, so every recoloured object is stored anew under a
// generated name and keeps its own transformation lines.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

// Copies picked faces as new stored plane figures until Esc.
void CopyFacesCommand();

// Gives picked faces the colour of the index until Esc, then stores every
// recoloured object and rebuilds the whole protocol.
void ColourFacesCommand(int32_t colourIndex);

// The face of the object takes the colour; the object is listed among the
// recoloured ones to store.
void ColourObjectFace(Objektdaten* object, FaceNode* face, int32_t rgb);
// Every listed object stored anew with its face colours, its transformation
// lines after the new header, and the list emptied. Returns how many were
// stored. One that cannot be rebuilt or stored keeps its lines, and message
// 180 tells that its colours are lost on the next run.
int StoreRecolouredObjects();
// Every object shown again and the whole protocol run afresh; one undo step
// when something changed, none otherwise.
void RebuildWholeProtocol(bool changed);

}  // namespace kiv
