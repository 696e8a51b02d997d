#pragma once
// The one-number dialog asking for a rounding radius below a limit.

#include <optional>

#include "core/vectors.h"

namespace kiv {

// The label shows the range "(0<r<limit)" with one decimal; nothing when cancelled.
std::optional<Extended> AskRoundingRadius(Extended limit);

}  // namespace kiv
