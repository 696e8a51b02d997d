#pragma once
// The size of new point markers as it goes into their scale lines.

#include <string>

namespace kiv {

inline constexpr const char* DefaultPointSizeText = "0.2";

// The typed size, its commas read as decimal points, when it is a formula of
// a positive value on one line; otherwise the default size.
std::string UsablePointSizeText(const std::string& typed);

}  // namespace kiv
