/*
 * Copies the projection out of the view state into a single slot, writes it back on request, and
 * rereads the window of the view in use. Keeping has to come before the rereading, which changes
 * the view state; restoring may follow at any later time.
 */
#include "display/variable_views.h"

#include <optional>

#include "core/model_state.h"
#include "display/regenerate.h"
#include "display/view_settings.h"
#include "display/view_state.h"

namespace kiv {

namespace {

// Derived values such as sines, cosines and the image plane are kept beside the angles, so a
// restore needs no new set-up of the projection. The initialiser in KeepProjection goes by
// position: a field added or moved here must change there and in RestoreKeptProjection too, or
// neighbours of the same type would swap without a compiler error.
struct KeptProjection {
    int32_t ProjectionType;
    Extended ViewLongitude, ViewLatitude, AxoLongitude, AxoLatitude;
    Extended FrontalObliqueLongitude, FrontalObliqueLatitude;
    Extended HorizontalObliqueLongitude, HorizontalObliqueLatitude;
    Extended CentralLongitude, CentralLatitude;
    Vector3 PrincipalPoint;
    Extended PrincipalDistance, DialogPrincipalDistance, PrincipalDistanceSquared;
    Extended SinLongitude, CosLongitude, SinLatitude, CosLatitude;
    Vector3 ImagePlaneNormal;
    Extended ImagePlaneConstant;
    Vector3 ViewDirection, ProjectionCentre;
    ViewDialogPair DialogPairs[3];
};

std::optional<KeptProjection>& Kept() {
    // Empty until the first KeepProjection. There is one slot for the whole program, so keeping
    // again overwrites the earlier projection and calls cannot be nested.
    static std::optional<KeptProjection> kept;
    return kept;
}

}  // namespace

void KeepProjection() {
    const ViewState& v = view();
    Kept() = KeptProjection{v.ProjectionType, v.ViewLongitude, v.ViewLatitude, v.AxoLongitude, v.AxoLatitude,
                            v.FrontalObliqueLongitude, v.FrontalObliqueLatitude, v.HorizontalObliqueLongitude,
                            v.HorizontalObliqueLatitude, v.CentralLongitude, v.CentralLatitude, v.PrincipalPoint,
                            v.PrincipalDistance, v.DialogPrincipalDistance, v.PrincipalDistanceSquared,
                            v.SinLongitude, v.CosLongitude, v.SinLatitude, v.CosLatitude, v.ImagePlaneNormal,
                            v.ImagePlaneConstant, v.ViewDirection, v.ProjectionCentre,
                            {v.DialogPairs[0], v.DialogPairs[1], v.DialogPairs[2]}};
}

void RestoreKeptProjection() {
    // The slot is not emptied by a restore, so the same projection can be put back repeatedly.
    if (!Kept()) return;
    const KeptProjection& k = *Kept();
    ViewState& v = view();
    v.ProjectionType = k.ProjectionType;
    v.ViewLongitude = k.ViewLongitude;
    v.ViewLatitude = k.ViewLatitude;
    v.AxoLongitude = k.AxoLongitude;
    v.AxoLatitude = k.AxoLatitude;
    v.FrontalObliqueLongitude = k.FrontalObliqueLongitude;
    v.FrontalObliqueLatitude = k.FrontalObliqueLatitude;
    v.HorizontalObliqueLongitude = k.HorizontalObliqueLongitude;
    v.HorizontalObliqueLatitude = k.HorizontalObliqueLatitude;
    v.CentralLongitude = k.CentralLongitude;
    v.CentralLatitude = k.CentralLatitude;
    v.PrincipalPoint = k.PrincipalPoint;
    v.PrincipalDistance = k.PrincipalDistance;
    v.DialogPrincipalDistance = k.DialogPrincipalDistance;
    v.PrincipalDistanceSquared = k.PrincipalDistanceSquared;
    v.SinLongitude = k.SinLongitude;
    v.CosLongitude = k.CosLongitude;
    v.SinLatitude = k.SinLatitude;
    v.CosLatitude = k.CosLatitude;
    v.ImagePlaneNormal = k.ImagePlaneNormal;
    v.ImagePlaneConstant = k.ImagePlaneConstant;
    v.ViewDirection = k.ViewDirection;
    v.ProjectionCentre = k.ProjectionCentre;
    for (int i = 0; i < 3; ++i) v.DialogPairs[i] = k.DialogPairs[i];
}

bool ReadViewWindowInUse() {
    if (regenerate().ViewByDirection) return true;
    const ViewState& v = view();
    int32_t type = -1;
    // The first flag set decides, in this order. With none of the four set, type stays -1, and
    // having nothing to read counts as success.
    if (v.ViewAxonometric) type = ProjectionAxonometric;
    else if (v.ViewPerspective) type = ProjectionCentral;
    else if (v.ViewFrontalOblique) type = ProjectionFrontalOblique;
    else if (v.ViewHorizontalOblique) type = ProjectionHorizontalOblique;
    if (type < 0) return true;
    ApplyViewDialog(type);
    // An empty ErrorText is the only sign of success taken here.
    return model().ErrorText.empty();
}

}  // namespace kiv
