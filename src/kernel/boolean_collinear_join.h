#pragma once
// The joining of collinear neighbouring edges of a Boolean result.

#include <functional>

#include "core/model_records.h"

namespace kiv {

// Joins the collinear edges of every face, asking stop (when given) before
// each edge; false when it said stop.
bool JoinCollinearEdges(const std::function<bool()>& stop = {});

}  // namespace kiv
