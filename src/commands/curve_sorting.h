#pragma once
// Bringing a polygon or curve object into one sorted chain, asking the user
// for its begin and end point when its edges branch.

#include <string>

#include "core/model_records.h"

namespace kiv {

// A transformed object (several definition lines) keeps its present shape
// under a new temporary name; the name of its object text follows.
std::string FreezeUnderTempName(Objektdaten* object);

// Sorts and cleans the object. When its edges form no single chain, the user
// picks the wanted begin and end point and the branches beyond them are cut
// off. An object with two or more faces is refused. On failure the model is
// rebuilt from the protocol and object becomes nil, since the damaged record
// is gone; Esc at a pick leaves the object as it is and fails too.
bool SortAndCleanPolygonObject(Objektdaten*& object);

}  // namespace kiv
