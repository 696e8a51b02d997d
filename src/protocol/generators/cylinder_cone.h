#pragma once
// The general cylinder surface (ZYLINDERFLAECHE) and cone surface
// (KEGELFLAECHE) over a directrix: the directrix and its copy moved by v, or
// shrunk towards the apex S to L percent of the way (L >= 100: to the apex
// itself), joined by generators through corresponding points. A closed plane
// directrix gives a solid whose ends are closed by plane faces.

#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"
#include "core/model_records.h"
#include "protocol/object_sizes.h"

namespace kiv {

// A formula directrix's DEF text holds commas (x, y, z formulas first; values 4
// to 6 its range); a curve object's is its name and the record at
// CachedCurveCursor gives its points (the cursor moves on). Values 7 to 9 are
// v or S, value 10 is |v| or L.
bool MakeCylinderSurface(const GeneratorInput& input, BuiltinShape& shape);
bool MakeConeSurface(const GeneratorInput& input, BuiltinShape& shape);

// No cylinder or cone surface over a directrix of so many points passes these
// counts, whatever end faces add; apex: a cone whose L is 100 percent.
ObjectCounts CylinderConeCountsAtMost(Extended directrixPoints, CurveClosing closing, bool apex);

// The message refusing a plane directrix: 259 when the cylinder's v runs in
// its plane, 260 when the cone's apex v lies in it; 0 when it fits.
int32_t DirectrixPlaneFault(bool cone, const Plane& plane, const Vector3& v);

}  // namespace kiv
