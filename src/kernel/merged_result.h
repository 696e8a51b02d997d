#pragma once
// The finish of a merge of all intersections: a closed plane polygon may take
// a face, a result with faces is cleaned, and a closed result of figures
// becomes a solid.

#include <cstdint>
#include <functional>

#include "core/model_records.h"
#include "core/outcome.h"

namespace kiv {

struct MergedResultFinish {
    bool changed = false;  // the result must be stored again
    int32_t message = 0;   // the message telling what the result became; 0: none
};

// A closed result becomes a solid when none of the operands was one
// (noSolidOperands); acceptFace answers whether a closed plane polygon takes
// its face.
MergedResultFinish FinishMergedResult(Objektdaten* result, bool noSolidOperands,
                                      const std::function<bool()>& acceptFace, const Tell& tell = {});

}  // namespace kiv
