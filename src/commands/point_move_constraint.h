#pragma once
// Where a dragged polygon point may go: in a plane through it, along a line
// through it, or onto a point; and where a release in the drawing puts it.

#include <optional>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

struct MoveConstraint {
    bool usable = false;    // false: the view cannot show the move
    bool inPlane = false;   // else along the line
    bool ontoPoint = false;
    Plane plane;
    Vector3 point, direction;  // the line
};

struct ConstraintRequest {
    int32_t mode = 0;  // a MovePointMode
    Vector3 point;     // the point being moved
    const BKSliste* userSystem = nullptr;  // its planes and axes instead of the world's
    Vector3 vector;    // mode 7: the picked direction, zero when none was picked
    // Modes 0 and 8: the polygon lies in space, so its plane at the point
    // runs through the point's neighbours; else the dialog's plane.
    bool inSpace = false;
    const PointNode* previous = nullptr;
    const PointNode* next = nullptr;
    Plane dialogPlane;
};

// A plane seen edge-on in the current view, or a line along viewDirection, is
// not usable.
MoveConstraint ConstraintFor(const ConstraintRequest& request, const Vector3& viewDirection);

// The new position for a release at target (a snapped vertex when snapped):
// the plane or line point that the viewing ray through it meets or passes
// nearest, or the given length from the old point towards it when length > 0.
// Nothing when the release moves nothing.
std::optional<Vector3> ConstrainedPosition(const MoveConstraint& constraint, const Vector3& from,
                                           const Vector3& target, bool snapped, Extended length,
                                           const Vector3& viewDirection);

}  // namespace kiv
