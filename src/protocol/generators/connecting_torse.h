#pragma once
// The connecting torse (VBTORSE): the developable ruled surface between two
// director curves c1 and c2, each ruling joining a point of c1 with the point
// of c2 where both curves have one tangent plane. The rulings divided into n
// equal parts make a net of triangles, as for the conoid; when c1 is closed and
// every point of it has a ruling the net closes, and the polygons of plane
// curves close it further into a solid. A negative n makes two triangles per
// strip between neighbouring rulings: a structure that can be developed.

#include <string>

#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"
#include "protocol/object_sizes.h"

namespace kiv {

// The DEF text holds the fields of the line (13 with both curves formulas,
// otherwise the record at CachedCurveCursor holds the curve objects and the
// cursor moves on); values 4 to 6 and 10 to 12 are the formula curves' ranges,
// signedN the signed count of parts. False, with ErrorText, when fewer than two
// rulings are found or a ruling has length 0.
bool MakeConnectingTorse(const GeneratorInput& input, BuiltinShape& shape);

// No connecting torse over a c1 of so many points passes these counts, whatever
// end faces add or rulings left out take away; a negative signedN makes the
// developable strips.
ObjectCounts ConnectingTorseCountsAtMost(Extended c1Points, CurveClosing closing, Extended signedN);

// "VB: less then 2 generating lines!" in the current language.
std::string TooFewRulingsText();

}  // namespace kiv
