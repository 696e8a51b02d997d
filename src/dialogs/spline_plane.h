#pragma once
// The plane of the polygon dialog: choice 0 [xy], 1 [yz], 2 [zx], 3 any
// plane, 4 in space; the texts of its four edits a, b, c, d; the reading of
// those edits; and drawn points moved onto the plane along the viewing ray.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/vectors.h"
#include "dialogs/form_services.h"

namespace kiv {

inline constexpr int SplineAnyPlane = 3;
inline constexpr int SplineInSpace = 4;

// What the four edits show and allow after a change of the choice.
struct PlaneEditsView {
    std::array<std::optional<std::string>, 4> texts;  // nullopt: left as it is
    std::array<bool, 4> enabled{};
    int focus = -1;  // the edit to focus, -1 none
    bool pickShown = false;
};

// The user chose: the plane is reset to the coordinate plane through the
// origin, to be typed (3), or to none (4).
PlaneEditsView PlaneEditsForChoice(int choice, Plane& plane);
// The choice follows a polygon: the edits show the plane, all disabled.
PlaneEditsView PlaneEditsShowingPlane(int choice, const Plane& plane);

// 4 without a plane, else the coordinate plane the normal is parallel to
// (0 [xy], 1 [yz], 2 [zx]) or 3.
int PolygonPlaneKind(const Plane& plane, bool noPlane);
// The edits when the kind is the one already chosen: the offset of a
// coordinate plane, or all four values.
PlaneEditsView PlaneEditsOfKind(int kind, const Plane& plane);

// a, b, c, d with the comma rule written back; the fault names the edit, or
// NoPlane with "no plane!".
PlaneEditsResult ReadSplinePlaneEdits(std::array<std::string, 4>& texts, Plane& plane, int32_t language);

// The plane code of the curve samples: a coordinate plane off the origin is
// sampled like any plane.
int32_t SplineCurvePlaneCode(int choice, const Plane& plane);

// Every point along its viewing ray onto the plane: parallel rays of the
// direction, or rays from the centre in the perspective. A ray parallel to
// the plane leaves its point.
void ProjectPointsOntoPlane(std::vector<Vector3>& points, const Plane& plane, const Vector3& viewDirection,
                            bool perspective, const Vector3& centre);

}  // namespace kiv
