#pragma once
// The centre of a curve recognised as a central conic (ellipse, circle or
// hyperbola). The fit is made on a copy of the chain brought to extent 10, so
// that the answer does not depend on the curve's size.

#include "core/list.h"
#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// True and the centre when the chain is a conic with a centre; false (centre
// untouched) when it is no conic, or a parabola or other conic without one.
// The chain is not changed.
bool ConicCentreOfChain(ListEnds<PointNode> chain, Vector3& centre);

// The same for the chain of the most recently created object, the tail of the
// object list; false when there is none.
bool CurveConicCentre(Vector3& centre);

}  // namespace kiv
