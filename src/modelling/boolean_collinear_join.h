#pragma once
// The joining of collinear neighbouring edges of a Boolean result.

#include "core/model_records.h"

namespace kiv {

// Joins the collinear edges of every face; false when Esc stopped it
// (model().LastKey is then 27).
bool JoinCollinearEdges();

}  // namespace kiv
