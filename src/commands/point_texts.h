#pragma once
// A point read from the three coordinate texts a snap-dialog pick wrote.

#include <string>

#include "core/vectors.h"

namespace kiv {

// True only when all three texts are numbers; point is set only then.
bool PointFromTexts(const std::string& x, const std::string& y, const std::string& z, Vector3& point);

}  // namespace kiv
