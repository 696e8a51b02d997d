/*
 * Parses the coordinate texts into a local vector first, so a failure halfway never leaves point
 * partly overwritten.
 */
#include "commands/point_texts.h"

#include "core/number_format.h"

namespace kiv {

bool PointFromTexts(const std::string& x, const std::string& y, const std::string& z, Vector3& point) {
    Vector3 read;
    if (!TryParseNumber(x, read.x) || !TryParseNumber(y, read.y) || !TryParseNumber(z, read.z)) return false;
    point = read;
    return true;
}

}  // namespace kiv
