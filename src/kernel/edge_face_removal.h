#pragma once
// Taking edges or faces out of one object: every face, or those an edge set
// selects. The caller stores the changed object anew.

#include "core/list.h"
#include "core/model_records.h"
#include "core/outcome.h"

namespace kiv {

// Every face of the object taken out, first to last; its edges and points stay.
// True when a face went.
bool RemoveAllObjectFaces(Objektdaten* object);

// The edges of the set go with their faces (one edge always stays), or, for
// faces, each face the set selects: inside a window, every edge of the face in
// the set; crossed by a line, two of them. The result tells whether something
// went; message 27 refuses a set that holds every edge of the object.
Outcome<bool> RemoveSelectedEdgesOrFaces(Objektdaten* object, ListEnds<EdgeRefEntry> set, bool faces, bool window);

}  // namespace kiv
