#pragma once
// The finish of a merge of all intersections: a closed plane polygon may take
// a face, a result with faces is cleaned, and a closed result of figures
// becomes a solid.

#include "core/model_records.h"

namespace kiv {

// True when the result changed and must be stored again.
bool FinishMergedResult(Objektdaten* result);

}  // namespace kiv
