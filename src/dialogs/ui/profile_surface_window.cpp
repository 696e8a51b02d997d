/*
 * Runs the profile surface dialog and, before anything is written, resamples the radius curve when
 * its edge count differs from that of the centre curve.
 */
#include "dialogs/ui/profile_surface_window.h"

#include <string>

#include "dialogs/dialog_frame.h"
#include "dialogs/profile_surface_dialog.h"
#include "modelling/polyline_objects.h"
#include "protocol/curve_objects.h"
#include "protocol/object_store.h"

namespace kiv {

namespace {

constexpr size_t Centre = 0, RadiusCurve = 1;

// Five points make five edges on a closed curve, which returns to its start, but four on an open
// one.
int32_t EdgeCount(const Objektdaten& object) {
    return CurveIsClosed(&object) ? object.pointCount : object.pointCount - 1;
}

}  // namespace

ProfileSurfaceWindow::ProfileSurfaceWindow(QWidget* parent) : FormDialog(ProfileSurfaceDialog(), parent) {}

// Ring k takes radius point k + 1: both curves need the same segments.
bool ProfileSurfaceWindow::matchRadiusToCentre() {
    Objektdaten* centre = takenCurve(Centre);
    Objektdaten* radius = takenCurve(RadiusCurve);
    if (!centre || !radius || entries().choice("RGr") != 2) return true;
    const int32_t e = EdgeCount(*centre), k = EdgeCount(*radius);
    if (e == k) return true;
    int64_t samples = 0;
    if (const std::optional<CheckFailure> refusal = ResamplingRefusal(e, k, samples)) {
        ShowCheckFailure(*refusal, frameOnScreen());
        return false;
    }
    std::string error;
    Objektdaten* resampled = SplineObjectFromPolyline(*radius, e, static_cast<int32_t>(samples), error);
    if (!resampled) {
        ShowCheckFailure({"", 0, error, 10}, frameOnScreen());
        return false;
    }
    // The old curve goes only after its replacement exists, so a failure leaves it in place. The
    // next call must follow at once, since the slot still refers to the deleted object.
    DeleteObject(1, radius);
    replaceCurveObject(RadiusCurve, resampled);
    return true;
}

bool ProfileSurfaceWindow::writeConfirmed(std::vector<FormField>& fields, const std::vector<int>& chosen) {
    if (!matchRadiusToCentre()) return false;
    return FormDialog::writeConfirmed(fields, chosen);
}

}  // namespace kiv
