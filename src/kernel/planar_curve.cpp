/*
 * Checks that a curve and a point share a plane, then puts the curve's chain in order, with ok
 * staying 0 on every early exit.
 */
#include "kernel/planar_curve.h"

#include <string>

#include "core/list.h"
#include "geometry/curve_chains.h"
#include "kernel/object_registration.h"
#include "protocol/polygon_normalisation.h"
#include "protocol/project_file_format.h"

namespace kiv {

void PreparePlanarCurve(Objektdaten*& object, const Vector3& p, Plane& plane, uint8_t& ok) {
    ok = 0;
    if (!object || object->faceCount > 1 || object->pointCount <= 2) return;
    int32_t failed = 1;
    Plane found;
    PlaneOfPointList({object->firstPoint, object->lastPoint}, found, failed);
    if (failed != 0 || !PointInPlane(p, found)) return;
    plane = found;
    // Conversion comes first because it replaces the line from which the name below is read.
    if (object->firstLine != object->lastLine) ConvertToStoredObject(1, object);
    if (!object->firstLine) return;
    ok = NormalizePolygon(object, HeaderNamePart(object->firstLine->line) + ".dat", {}) ? 1 : 0;
}

}  // namespace kiv
