#pragma once
// Face colours live in the object text: every recoloured object is stored anew
// under a generated name and keeps its own transformation lines.

#include <cstdint>

#include "core/model_records.h"
#include "core/outcome.h"

namespace kiv {

// Each face of to takes the colour of from's face at the same place; to's
// faces beyond from's count keep theirs.
void CopyFaceColours(const Objektdaten& from, Objektdaten& to);

// The face of the object takes the colour; the object is listed among the
// recoloured ones to store.
void ColourObjectFace(Objektdaten* object, FaceNode* face, int32_t rgb);

struct RecolouredStore {
    int stored = 0;       // objects stored anew
    Status lost = Done{};  // message 180: one could not be, its colours go on the next run
};

// Every listed object stored anew with its face colours, its transformation
// lines after the new header, and the list emptied. One that cannot be
// rebuilt or stored keeps its lines. What goes wrong on the way (a face
// plane, an object text) is told at once.
RecolouredStore StoreRecolouredObjects(const Tell& tell = {});

}  // namespace kiv
