#pragma once
// The intersection edges of the last Boolean run kept as an object.

#include <functional>

#include "core/model_records.h"
#include "core/outcome.h"

namespace kiv {

// A plain copy of the object list's tail, built at once and appended to the
// object list; nil when it could not be made.
using ResultCopier = std::function<Objektdaten*()>;

// The section lists of the last run as a new stored object in the current
// look, made from the copy of the result (the object list's tail) by
// copyResult; the lists are freed. Nothing when the last run left none.
void IntersectionEdgesAsObject(const ResultCopier& copyResult, const Tell& tell = {});

}  // namespace kiv
