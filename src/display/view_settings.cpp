/*
 * Holds the texts of the view dialogs and turns them into the angles and distances of the view
 * state. ApplyViewDialog reads the fields, checks them where limits apply and stores the derived
 * values; a Show function then makes the stored values the current projection and redraws.
 * Applying alone leaves the shown view angles as they are, except while an animation runs.
 * SetViewFromRecord stores values by the same setters but takes them from a record instead of the
 * fields.
 */
#include "display/view_settings.h"

#include <cmath>
#include <string>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "display/regenerate.h"
#include "display/view_state.h"
#include "platform/display_services.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

constexpr int ShownModal = 0;

std::vector<FormField> Fields(std::initializer_list<const char*> texts) {
    std::vector<FormField> fields;
    // Tags count from 1 in the order of the texts, and the Apply functions read the values by
    // these numbers through slot().
    int tag = 1;
    for (const char* text : texts) fields.push_back({tag++, text, true});
    return fields;
}

FormValues Read(const std::vector<FormField>& fields) {
    FormValues values;
    ReadFormValuesQuiet(fields, values);
    return values;
}

// The derived angles become the view angles at once while an animation runs.
void FollowWhileAnimating(Extended longitude, Extended latitude) {
    if (!model().AnimationRunning) return;
    view().ViewLongitude = longitude;
    view().ViewLatitude = latitude;
}

// Callers return right after this, before anything is stored, so the previous values of the view
// stay in force. The text is kept in ErrorText even when no message is shown.
void Refuse(int message, bool showNow) {
    model().ErrorText = MessageText(message);
    if (showNow) ShowNumberedMessageNear(message, ShownModal, ShownModal);
}

void SetCentral(const FormValues& values) {
    ViewState& v = view();
    v.PrincipalPoint = {values.slot(1), values.slot(2), values.slot(3)};
    v.PrincipalDistance = values.slot(4);
    // Must be kept in step with PrincipalDistance. Parallel views set it to 0, and storing the
    // central values fills it again.
    v.PrincipalDistanceSquared = values.slot(4) * values.slot(4);
    v.CentralLongitude = values.slot(5);
    v.CentralLatitude = values.slot(6);
}

void SetFrontalOblique(Extended alpha, Extended factor) {
    ViewState& v = view();
    v.DialogPairs[1].first = alpha;
    v.DialogPairs[1].second = factor;
    FrontalObliqueViewAngles(alpha, factor, v.FrontalObliqueLongitude, v.FrontalObliqueLatitude);
}

void SetHorizontalOblique(Extended alpha, Extended factor) {
    ViewState& v = view();
    v.DialogPairs[2].first = alpha;
    v.DialogPairs[2].second = factor;
    HorizontalObliqueViewAngles(alpha, factor, v.HorizontalObliqueLongitude, v.HorizontalObliqueLatitude);
}

void ApplyAxonometric() {
    const FormValues values = Read(viewDialogs().axonometry);
    const Extended L = values.slot(1), B = values.slot(2);
    // Both ends are allowed here, unlike the open ranges of the oblique views.
    if (L < -180 || L > 180) return Refuse(119, false);
    if (B < -90 || B > 90) return Refuse(120, false);
    view().AxoLongitude = L;
    view().AxoLatitude = B;
    FollowWhileAnimating(L, B);
}

void ApplyCentral() {
    SetCentral(Read(viewDialogs().central));
    FollowWhileAnimating(view().CentralLongitude, view().CentralLatitude);
}

void ApplyFrontalOblique() {
    const FormValues values = Read(viewDialogs().frontalOblique);
    const Extended alpha = values.slot(1), factor = values.slot(2);
    // The excluded angles are degenerate: at 0 and 180 the sine vanishes and with it the latitude,
    // at 90 and -90 the cosine and with it the longitude.
    if (alpha <= -180 || alpha >= 180 || alpha == 0 || alpha == 90 || alpha == -90) return Refuse(115, true);
    if (factor <= 0) return Refuse(116, true);
    SetFrontalOblique(alpha, factor);
    FollowWhileAnimating(view().FrontalObliqueLongitude, view().FrontalObliqueLatitude);
}

void ApplyHorizontalOblique() {
    const FormValues values = Read(viewDialogs().horizontalOblique);
    const Extended alpha = values.slot(1), factor = values.slot(2);
    // The longitude is alpha - 90, so this open range keeps it between -90 and 180.
    if (alpha <= 0 || alpha >= 270) return Refuse(117, true);
    // The factor is a divisor in the latitude formula, so zero has to be refused before the angles
    // are computed.
    if (factor <= 0) return Refuse(118, true);
    SetHorizontalOblique(alpha, factor);
    FollowWhileAnimating(view().HorizontalObliqueLongitude, view().HorizontalObliqueLatitude);
}

// The flag is passed as a pointer to member, so one function can serve the three parallel views.
// Type and angles are set before the scene is regenerated, because the redraw is to use them.
void ShowParallelView(int32_t type, Extended longitude, Extended latitude, uint8_t ViewState::*flag) {
    // Without objects nothing changes at all, neither the projection type nor the view flags.
    if (model().ObjectCount == 0) return;
    const std::string status = GetStatusText();
    ViewState& v = view();
    v.ProjectionType = type;
    v.PrincipalDistanceSquared = 0;
    v.ViewLongitude = longitude;
    v.ViewLatitude = latitude;
    ResetViewSelection(v.*flag);
    RegenerateScene(nullptr);
    // Comes after the redraw so that the marked segments lie on the new scene.
    displayServices().drawMarkedSegments();
    SetStatusText(status);
}

}  // namespace

ViewDialogFields DefaultViewDialogFields() {
    ViewDialogFields d;
    d.axonometry = Fields({"34.3", "23.2"});
    d.axisAngles = Fields({"120", "-105"});
    d.frontalOblique = Fields({"135", "0.5"});
    d.horizontalOblique = Fields({"120", "0.5"});
    d.central = Fields({"0", "0", "0", "100", "40", "0"});
    return d;
}

// Created with the defaults on first use. A reset assigns to this same object, so a reference to
// it stays valid, but references to single fields must not be kept across a reset.
ViewDialogFields& viewDialogs() {
    static ViewDialogFields instance = DefaultViewDialogFields();
    return instance;
}

void ResetViewDialogFields() { viewDialogs() = DefaultViewDialogFields(); }

// Example for alpha 135 and factor 0.5: a is about -0.354 and b about 0.354, so the longitude is
// about 19.47 and the latitude atan(0.354 / 1.061), about 18.43 degrees.
void FrontalObliqueViewAngles(Extended alpha, Extended factor, Extended& longitude, Extended& latitude) {
    const Extended a = cosl(alpha * DegToRad) * factor;
    const Extended b = sinl(alpha * DegToRad) * factor;
    longitude = -atanl(a) * RadToDeg;
    latitude = atanl(b / sqrtl(a * a + 1)) * RadToDeg;
}

void HorizontalObliqueViewAngles(Extended alpha, Extended factor, Extended& longitude, Extended& latitude) {
    longitude = alpha - 90;
    latitude = atanl(1 / factor) * RadToDeg;
}

void ApplyViewDialog(int32_t type) {
    // Cleared first, so that a text found after the call belongs to this call and means the values
    // were refused.
    model().ErrorText.clear();
    switch (type) {
    case ProjectionAxonometric: return ApplyAxonometric();
    case ProjectionCentral: return ApplyCentral();
    case ProjectionFrontalOblique: return ApplyFrontalOblique();
    case ProjectionHorizontalOblique: return ApplyHorizontalOblique();
    default: return;
    }
}

// Stores without the range tests of the dialogs and without touching the current view angles, so
// the record must already hold values within the limits; a horizontal oblique factor must not be
// zero.
void SetViewFromRecord(const FormValues& values, int32_t type) {
    switch (type) {
    case ProjectionAxonometric:
        view().AxoLongitude = values.slot(1);
        view().AxoLatitude = values.slot(2);
        return;
    case ProjectionCentral: return SetCentral(values);
    case ProjectionFrontalOblique: return SetFrontalOblique(values.slot(1), values.slot(2));
    case ProjectionHorizontalOblique: return SetHorizontalOblique(values.slot(1), values.slot(2));
    default: return;
    }
}

// Shows the angles last accepted; after a refused dialog these are still the earlier ones.
void ShowAxonometricView() {
    const ViewState& v = view();
    ShowParallelView(ProjectionAxonometric, v.AxoLongitude, v.AxoLatitude, &ViewState::ViewAxonometric);
}

void ShowFrontalObliqueView() {
    const ViewState& v = view();
    ShowParallelView(ProjectionFrontalOblique, v.FrontalObliqueLongitude, v.FrontalObliqueLatitude,
                     &ViewState::ViewFrontalOblique);
}

void ShowHorizontalObliqueView() {
    const ViewState& v = view();
    ShowParallelView(ProjectionHorizontalOblique, v.HorizontalObliqueLongitude, v.HorizontalObliqueLatitude,
                     &ViewState::ViewHorizontalOblique);
}

}  // namespace kiv
