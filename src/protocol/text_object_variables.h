#pragma once
// Whether a text object's definition lines depend on the user variables: its
// position then follows them and may not be rewritten by hand.

#include "core/model_records.h"

namespace kiv {

// True when a position field of the DEF line (x, y, z; the style, size, font
// and text are not looked at) or any field of a later line of the object names
// a range or animated user variable. False for an object without a DEF line.
bool TextObjectUsesVariables(const Objektdaten* object);

// The same fields, true as soon as one is not a plain number.
bool TextObjectHasFormulas(const Objektdaten* object);

}  // namespace kiv
