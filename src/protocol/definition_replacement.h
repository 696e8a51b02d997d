#pragma once
// Freezing an object's definition: its header becomes a reference to an
// object text under a new name, and its other definition lines (DEF line,
// transformations) leave the protocol. The caller writes the object text.

#include <string>

#include "core/model_records.h"

namespace kiv {

// The name comes from CurrentLine, its folder and its 4-character extension
// cut; the header becomes  <name> <colour>,<line width>,<group name>  and is
// then the object's only line.
void ReplaceDefinitionByFileReference(Objektdaten* object, const std::string& colour);

}  // namespace kiv
