#pragma once
// Copies of objects in place: each chosen object's lines appended once more,
// in its own group or in the active one.

#include <string>

#include "core/model_records.h"

namespace kiv {

// Appends the object's definition lines once more; an empty group keeps the
// object's own. Returns the copy's header line.
Texte* AppendPlainCopy(const Objektdaten& object, const std::string& group);

// Copies the chosen objects (text objects included); with more than one group
// the user tells whether the copies keep their groups.
void CmdCopyObjects();

}  // namespace kiv
