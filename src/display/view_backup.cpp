/*
 * Keeps one copy of the projection fields and can set a temporary parallel view directly through
 * its sines and cosines. The order is save, set, project, restore; saves cannot be nested, since
 * there is one slot. Restoring does not empty the slot, so it can be repeated.
 */
#include "display/view_backup.h"

#include <cmath>
#include <optional>

#include "display/view_state.h"

namespace kiv {

namespace {

// The eye and the principal point belong to the state too: the central
// projection projects from them.
struct ProjectionBackup {
    int32_t ProjectionType = 0;
    Extended PrincipalDistanceSquared = 0;
    Extended ViewLongitude = 0, ViewLatitude = 0;
    Extended SinLatitude = 0, CosLatitude = 1, SinLongitude = 0, CosLongitude = 1;
    Vector3 ViewDirection;
    Vector3 ImagePlaneNormal;
    Extended ImagePlaneConstant = 0;
    Vector3 ProjectionCentre;
    Vector3 PrincipalPoint;
};

std::optional<ProjectionBackup>& Slot() {
    static std::optional<ProjectionBackup> slot;
    return slot;
}

}  // namespace

void SaveViewState() {
    const ViewState& v = view();
    // The values are matched by position, so their order must be that of the fields in
    // ProjectionBackup; two swapped values of equal type would still compile.
    Slot() = ProjectionBackup{v.ProjectionType, v.PrincipalDistanceSquared, v.ViewLongitude, v.ViewLatitude,
                              v.SinLatitude,    v.CosLatitude,              v.SinLongitude,  v.CosLongitude,
                              v.ViewDirection,  v.ImagePlaneNormal,         v.ImagePlaneConstant,
                              v.ProjectionCentre, v.PrincipalPoint};
}

void RestoreViewState() {
    if (!Slot()) return;
    const ProjectionBackup& b = *Slot();
    ViewState& v = view();
    v.ProjectionType = b.ProjectionType;
    v.PrincipalDistanceSquared = b.PrincipalDistanceSquared;
    v.ViewLongitude = b.ViewLongitude;
    v.ViewLatitude = b.ViewLatitude;
    v.SinLatitude = b.SinLatitude;
    v.CosLatitude = b.CosLatitude;
    v.SinLongitude = b.SinLongitude;
    v.CosLongitude = b.CosLongitude;
    v.ViewDirection = b.ViewDirection;
    v.ImagePlaneNormal = b.ImagePlaneNormal;
    v.ImagePlaneConstant = b.ImagePlaneConstant;
    v.ProjectionCentre = b.ProjectionCentre;
    v.PrincipalPoint = b.PrincipalPoint;
    // The distance itself is not in the slot. Parallel views leave it alone, so the last central
    // distance survives them.
    if (v.ProjectionType == ProjectionCentral) v.PrincipalDistance = sqrtl(v.PrincipalDistanceSquared);
}

bool SetViewDirection(uint8_t projectionType, Vector3 d) {
    const Extended c = sqrtl(d.x * d.x + d.y * d.y + d.z * d.z);
    if (c < Epsilon) return false;
    ViewState& v = view();
    v.ProjectionType = projectionType;
    v.PrincipalDistanceSquared = 0;
    v.SinLatitude = fabsl(d.z) / c;
    // For a vertical direction CosLatitude would be almost 0 and the divisions below would fail,
    // so the longitude is fixed at 0. Straight up and straight down give the same view.
    if (fabsl(v.SinLatitude - 1) < Epsilon) {
        v.SinLatitude = 1;
        v.CosLatitude = 0;
        v.SinLongitude = 0;
        v.CosLongitude = 1;
        return true;
    }
    // Turning d round keeps the same line of sight and makes the latitude non-negative: (0, -3,
    // -4) becomes (0, 3, 4), with sine 0.8, cosine 0.6 and SinLongitude 1.
    if (d.z < 0) d = {-d.x, -d.y, -d.z};
    v.SinLatitude = d.z / c;
    v.CosLatitude = sqrtl(1 - v.SinLatitude * v.SinLatitude);
    v.CosLongitude = d.x / c / v.CosLatitude;
    v.SinLongitude = d.y / c / v.CosLatitude;
    return true;
}

}  // namespace kiv
