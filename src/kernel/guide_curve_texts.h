#pragma once
// The formula texts the guide-curve capture writes into a dialog's curve
// fields: a segment as linear formulas in t, a curve's DEF list split.

#include <array>
#include <string>

#include "core/vectors.h"

namespace kiv {

// p + d·t for one coordinate of a segment from p to p + d, in its shortest form.
std::string LinearCoordinateText(Extended p, Extended d);
// a + (b - (a))·t for the formula ends a and b.
std::string FormulaSegmentText(const std::string& a, const std::string& b);
// The six fields between the first "(" and the last ")" of a DEF line.
std::array<std::string, 6> DefListFields(const std::string& line);

}  // namespace kiv
