// The check pass and the cut pass of cutting corners.

#include "kernel/corner_cut_passes.h"

#include <algorithm>
#include <vector>

#include "core/list.h"
#include "core/vectors.h"

namespace kiv {

namespace {

// The common failure for a corner that cannot be cut; a failed section plane passes on its own
// failure instead.
const Failure NotCut = Fail(Fault::NoResult);

// The polygon of the corner's section by the plane; false when there is none.
Status CornerSection(const PointNode* corner, const Objektdaten& object, const Outcome<Plane>& plane,
                     std::vector<Vector3>& polygon) {
    if (!plane) return plane.failure();
    if (!CornerSectionPolygon(corner, object, plane.value(), polygon)) return NotCut;
    return Done{};
}

// A trial run: the section is worked out and its polygon thrown away, so the object stays as it
// is.
Status CornerPasses(const Objektdaten& object, const PointNode* corner, Extended a) {
    CornerEdges edges{};
    std::vector<Vector3> polygon;
    if (!FirstThreeEdgesAtPoint(object, corner, edges)) return NotCut;
    return CornerSection(corner, object, CornerSectionPlane(true, true, corner->position, edges, {a, a, a}), polygon);
}

// Turns a null result into a failure, so that a successful outcome holds an object.
Outcome<Objektdaten*> Made(Objektdaten* result) {
    if (!result) return NotCut;
    return result;
}

}  // namespace

Outcome<Objektdaten*> CutCorner(Objektdaten* object, const PointNode* corner, const CornerEdges& edges,
                                const std::array<Extended, 3>& distances, const BooleanCalls& calls) {
    std::vector<Vector3> polygon;
    const Status section =
        CornerSection(corner, *object, CornerSectionPlane(false, true, corner->position, edges, distances), polygon);
    if (!section) return section.failure();
    return Made(CutCornerWithPyramid(corner->position, object, polygon, calls));
}

// Corners are remembered by position: a result is a new object, and each
// corner is looked up again in the newest one.
Outcome<Objektdaten*> CutAllCorners(Objektdaten* object, Extended a, const BooleanCalls& calls) {
    // The first loop tries each corner on the uncut object, so a corner that fails there ends the
    // call before anything has been cut.
    std::vector<Vector3> corners;
    // An object without points has no corners and is handed back unchanged as a success.
    if (!object->firstPoint) return object;
    for (const PointNode* corner : Walk(object->firstPoint, object->lastPoint)) {
        if (const Status passes = CornerPasses(*object, corner, a); !passes) return passes.failure();
        corners.push_back(corner->position);
    }
    Objektdaten* current = object;
    for (const Vector3& position : corners) {
        const PointNode* corner = PointAtPosition(*current, position);
        CornerEdges edges{};
        std::vector<Vector3> polygon;
        // Corner and edges are looked up in the current object because the previous cut may have
        // replaced them. Passing the first loop is no guarantee here: neighbouring cuts change the
        // shape, so a later corner can still fail after earlier ones were cut.
        if (!corner || !FirstThreeEdgesAtPoint(*current, corner, edges)) return NotCut;
        const Status section =
            CornerSection(corner, *current, CornerSectionPlane(true, false, position, edges, {a, a, a}), polygon);
        if (!section) return section.failure();
        // The result becomes the input of the next cut, so the cuts add up in one object.
        current = CutCornerWithPyramid(position, current, polygon, calls);
        if (!current) return NotCut;
    }
    return current;
}

}  // namespace kiv
