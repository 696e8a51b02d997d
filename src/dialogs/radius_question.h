#pragma once
// The one-number dialog asking for a rounding radius below a limit.

#include <optional>
#include <string>

#include "core/vectors.h"

namespace kiv {

// The label shows the range "(0<r<limit)" with one decimal; the field offers
// the given text first. Nothing when cancelled.
std::optional<Extended> AskRoundingRadius(Extended limit, const std::string& offered = "1");

}  // namespace kiv
