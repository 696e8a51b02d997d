// The check pass and the cut pass of cutting corners.

#include "modelling/corner_cut_passes.h"

#include <algorithm>
#include <vector>

#include "core/list.h"
#include "core/vectors.h"

namespace kiv {

namespace {

// Tests one corner without changing the object. The steps are joined with && because each needs
// the output of the one before: the plane needs the three edges, the polygon needs the plane. The
// same distance a is laid off on all three edges.
bool CornerPasses(const Objektdaten& object, const PointNode* corner, Extended a) {
    CornerEdges edges{};
    Plane plane;
    std::vector<Vector3> polygon;
    return FirstThreeEdgesAtPoint(object, corner, edges) &&
           CornerSectionPlane(true, true, corner->position, edges, {a, a, a}, plane) &&
           CornerSectionPolygon(corner, object, plane, polygon);
}

}  // namespace

// Null comes back before the cut itself is called when the distances give no plane or the plane
// gives no polygon, so up to that point the object has not been handed on for change.
Objektdaten* CutCorner(Objektdaten* object, const PointNode* corner, const CornerEdges& edges,
                       const std::array<Extended, 3>& distances) {
    Plane plane;
    std::vector<Vector3> polygon;
    if (!CornerSectionPlane(false, true, corner->position, edges, distances, plane)) return nullptr;
    if (!CornerSectionPolygon(corner, *object, plane, polygon)) return nullptr;
    return CutCornerWithPyramid(corner->position, object, polygon);
}

// Corners are remembered by position: a result is a new object, and each
// corner is looked up again in the newest one.
Objektdaten* CutAllCorners(Objektdaten* object, Extended a) {
    std::vector<Vector3> corners;
    // With no points there is no corner to cut, and the object itself is returned. Null is kept
    // for failure.
    if (!object->firstPoint) return object;
    for (const PointNode* corner : Walk(object->firstPoint, object->lastPoint)) {
        // Every corner is checked against the uncut object before the first cut, so a distance
        // that does not fit one corner ends the command with no corner cut.
        if (!CornerPasses(*object, corner, a)) return nullptr;
        corners.push_back(corner->position);
    }
    Objektdaten* current = object;
    for (const Vector3& position : corners) {
        const PointNode* corner = PointAtPosition(*current, position);
        CornerEdges edges{};
        Plane plane;
        std::vector<Vector3> polygon;
        // The edges are read again from the newest object, because cuts at neighbouring corners
        // have changed them since the check pass.
        if (!corner || !FirstThreeEdgesAtPoint(*current, corner, edges) ||
            !CornerSectionPlane(true, false, position, edges, {a, a, a}, plane) ||
            !CornerSectionPolygon(corner, *current, plane, polygon))
            return nullptr;
        current = CutCornerWithPyramid(position, current, polygon);
        if (!current) return nullptr;
    }
    return current;
}

}  // namespace kiv
