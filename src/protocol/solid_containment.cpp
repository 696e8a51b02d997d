/*
 * Tests an object's points one by one against a solid, with both questions sharing one loop.
 */
#include "protocol/solid_containment.h"

#include "core/list.h"
#include "protocol/point_in_solid.h"

namespace kiv {

namespace {

bool NoPointWithSide(const Objektdaten* points, Objektdaten* solid, int side) {
    // Without an object there is no point that could break the condition, so the answer is true.
    if (!points) return true;
    for (const PointNode* p : Walk(points->firstPoint, points->lastPoint))
        if (PointInSolid(solid, p->position) == side) return false;
    return true;
}

}  // namespace

bool NoPointOutsideSolid(const Objektdaten* points, Objektdaten* solid) { return NoPointWithSide(points, solid, -1); }

bool NoPointInsideSolid(const Objektdaten* points, Objektdaten* solid) { return NoPointWithSide(points, solid, 1); }

}  // namespace kiv
