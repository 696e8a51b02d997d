#pragma once
// The surface of revolution about the z axis (DREHFLAECHE). Its meridian is
// sampled from three formulas in t, or taken from the curve record that the DEF
// line cached for it in the checking pass. Every meridian point becomes a ring
// of |m| points; a meridian end on the axis becomes an apex joined to its ring
// by triangles, and for m > 0 the open ring ends are closed by caps.

#include <cstdint>

#include "core/list.h"
#include "core/model_records.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"
#include "protocol/object_sizes.h"

namespace kiv {

// A formula meridian's DEF text holds commas; a curve object's is its name.
// Values 4 to 6 are t start, t end and steps, m the signed meridian count. The
// curve form takes the record at CachedCurveCursor and moves the cursor on.
bool MakeSurfaceOfRevolution(const GeneratorInput& input, BuiltinShape& shape);

// No surface of revolution of so many meridian points on rings of |m| points
// passes these counts, whatever apexes take away; they are its counts where
// the meridian's ends lie off the axis.
ObjectCounts RevolutionCountsAtMost(Extended meridianPoints, CurveClosing closing, Extended m);

// |x| and |y| below Epsilon.
bool LiesOnZAxis(const Vector3& p);

// The message that refuses a meridian polyline: 136 when it keeps one z or is a
// closed curve of fewer than three points, 220 when it crosses the axis, lies on
// it, or is closed and touches it; 0 when it can be turned.
int32_t MeridianFault(ListEnds<const PointNode> chain, bool closed);

}  // namespace kiv
