/*
 * Converts between the plane choice, the texts of the four edits and a plane normal · p = d. The
 * view functions only return texts and flags for the caller to apply. PolygonPlaneKind recovers
 * the choice from a plane, and its result is the kind PlaneEditsOfKind expects.
 */
#include "dialogs/spline_plane.h"

#include <cmath>

#include "core/intersections.h"
#include "core/number_format.h"

namespace kiv {

namespace {

// Rounds its own copy of v, so the caller's plane keeps its full precision.
std::string Rounded(Extended v) {
    RoundDecimals(NumberDecimals, v);
    return FormatNumber(NumberDecimals, v);
}

bool Small(Extended v) { return std::fabs(v) < Epsilon; }

}  // namespace

PlaneEditsView PlaneEditsForChoice(int choice, Plane& plane) {
    PlaneEditsView view;
    // Resetting first lets each coordinate case set just one component of the normal; choices 3
    // and 4 leave the plane in its reset state.
    plane = Plane{};
    view.texts = {"0", "0", "0", "0"};
    switch (choice) {
        case 0: view.texts[2] = "1"; plane.normal.z = 1; break;
        case 1: view.texts[0] = "1"; plane.normal.x = 1; break;
        case 2: view.texts[1] = "1"; plane.normal.y = 1; break;
        case SplineAnyPlane: view.texts = {"?", "?", "?", "?"}; break;
        default: view.texts = {"", "", "", ""}; break;
    }
    if (choice == SplineAnyPlane) {
        view.enabled = {true, true, true, true};
        view.focus = 0;
        view.pickShown = true;
    } else if (choice < SplineAnyPlane) {
        view.enabled = {false, false, false, true};  // only the offset of a coordinate plane
        view.focus = 3;
    }
    return view;
}

PlaneEditsView PlaneEditsShowingPlane(int choice, const Plane& plane) {
    PlaneEditsView view;
    if (choice == SplineInSpace) view.texts = {"", "", "", ""};
    else view.texts = {Rounded(plane.normal.x), Rounded(plane.normal.y), Rounded(plane.normal.z), Rounded(plane.d)};
    return view;
}

int PolygonPlaneKind(const Plane& plane, bool noPlane) {
    const Vector3& n = plane.normal;
    if (noPlane) return SplineInSpace;
    // Two vanishing components leave the normal along the third axis, whatever its length or sign:
    // (0, 0, -2) gives 0. A zero normal would give 0 too, which is why noPlane is tested first.
    if (Small(n.x) && Small(n.y)) return 0;
    if (Small(n.y) && Small(n.z)) return 1;
    if (Small(n.x) && Small(n.z)) return 2;
    return SplineAnyPlane;
}

PlaneEditsView PlaneEditsOfKind(int kind, const Plane& plane) {
    PlaneEditsView view;
    const Vector3& n = plane.normal;
    switch (kind) {
        // The coordinate planes are shown with a unit normal, so d is divided by the remaining
        // component: 2z = 6 shows 3. The kind must belong to this plane, or the divisor may be
        // zero.
        case 0: view.texts[3] = FormatNumber(NumberDecimals, plane.d / n.z); break;
        case 1: view.texts[3] = FormatNumber(NumberDecimals, plane.d / n.x); break;
        case 2: view.texts[3] = FormatNumber(NumberDecimals, plane.d / n.y); break;
        default:
            view.texts = {FormatNumber(NumberDecimals, n.x), FormatNumber(NumberDecimals, n.y),
                          FormatNumber(NumberDecimals, n.z), FormatNumber(NumberDecimals, plane.d)};
    }
    return view;
}

PlaneEditsResult ReadSplinePlaneEdits(std::array<std::string, 4>& texts, Plane& plane, int32_t language) {
    PlaneEditsResult result = ReadPlaneEdits(texts[0], texts[1], texts[2], texts[3], plane);
    if (result.fault == PlaneEditFault::NoPlane) result.errorText = language == 1 ? "keine Ebene!" : "no plane!";
    return result;
}

int32_t SplineCurvePlaneCode(int choice, const Plane& plane) {
    // Choice 0 with d = 5 becomes 3, with d = 0 it stays 0; choice 4 passes through unchanged.
    if (choice < SplineAnyPlane && std::fabs(plane.d) > Epsilon) return SplineAnyPlane;
    return choice;
}

void ProjectPointsOntoPlane(std::vector<Vector3>& points, const Plane& plane, const Vector3& viewDirection,
                            bool perspective, const Vector3& centre) {
    for (Vector3& p : points) {
        // In the perspective each point has its own ray: with centre (0, 0, 10) and plane z = 0,
        // the point (2, 0, 5) has direction (2, 0, -5) and lands on (4, 0, 0).
        const Vector3 direction = perspective ? p - centre : viewDirection;
        Extended t = 0;
        Vector3 onPlane;
        int32_t parallel = 0;
        LinePlaneIntersection(p, direction, plane, t, onPlane, parallel);
        if (!parallel) p = onPlane;
    }
}

}  // namespace kiv
