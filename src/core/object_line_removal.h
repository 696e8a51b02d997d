#pragma once
// Taking the definition lines of chosen objects out of the protocol, before a
// modelling operation writes the lines of its result in their place.

#include "core/model_records.h"

namespace kiv {

// Frees every definition line of every listed object; the objects stay in the
// model, with no lines of their own any more. An emptied protocol has nil ends.
void DeleteSelectedObjectLines(SelectionEntry* head, SelectionEntry* tail);

}  // namespace kiv
