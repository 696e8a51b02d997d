/*
 * Checks the two numbers of a view dialog and, when they are accepted, shows the view they
 * describe. Each confirming function reads its pair with ReadPair, refuses values out of range
 * with a message and the field to focus, trims the edits and only then changes the view, so a
 * refusal leaves the view alone. The direction and axis-angle dialogs describe the same
 * axonometry, so a change made through one is carried into the fields of the other where such
 * angles exist.
 */
#include "display/view_angle_dialogs.h"

#include <cmath>

#include "core/number_format.h"
#include "display/projection.h"
#include "display/view_angles.h"
#include "display/view_settings.h"
#include "display/view_state.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

constexpr int MessageGap = 15;
constexpr int NearMessageGap = 10;
constexpr int AngleWidth = 4;

void SetText(std::vector<FormField>& fields, int tag, const std::string& text) {
    for (FormField& field : fields)
        if (field.tag == tag) field.text = text;
}

// The fallback is returned when no field has the tag.
Extended FieldNumber(const std::vector<FormField>& fields, int tag, Extended fallback) {
    Extended value = fallback;
    for (const FormField& field : fields)
        if (field.tag == tag) TryParseNumber(field.text, value);
    return value;
}

// The start of every OK: no empty field, and both formulas readable.
bool ReadPair(std::vector<FormField>& fields, const DialogFrame& frame, Extended& a, Extended& b,
              DialogOutcome& outcome) {
    // Tag 0 means no field is empty. On either failure a and b stay untouched, and focusTag names
    // the field to correct.
    if (const int empty = FirstEmptyEdit(fields)) {
        outcome.focusTag = empty;
        return false;
    }
    FormValues values;
    const FormReadResult read = ReadFormValues(fields, frame, values);
    if (!read.ok) {
        outcome.focusTag = read.errorTag;
        return false;
    }
    a = values.slot(1);
    b = values.slot(2);
    return true;
}

DialogOutcome Refuse(int message, const DialogFrame& frame, int gap, int focusTag) {
    ShowMessageBeside(message, frame, gap);
    return {false, focusTag};
}

// The axis angles of the axonometry set up now, into the fields of the
// axis-angle dialog.
void ShowAxisAnglesOf(Extended longitude, Extended latitude) {
    std::vector<FormField>& fields = viewDialogs().axisAngles;
    Extended zx = FieldNumber(fields, 1, 0), zy = FieldNumber(fields, 2, 0);
    ViewAnglesToAxisAngles(zx, zy, longitude, latitude);
    SetText(fields, 1, FormatFixed(AngleWidth, 1, zx));
    SetText(fields, 2, FormatFixed(AngleWidth, 1, zy));
}

void SetUpAxonometry() {
    ViewState& v = view();
    // The axonometry's own angles are the source. They and the type must be in place before
    // SetUpProjection, which works from the view state.
    v.ViewLongitude = v.AxoLongitude;
    v.ViewLatitude = v.AxoLatitude;
    v.ProjectionType = ProjectionAxonometric;
    SetUpProjection();
}

// Zero counts as positive here; IsSupportedAxisAngles has already turned zeros away.
bool OppositeSigns(Extended a, Extended b) { return (a < 0) != (b < 0); }

}  // namespace

std::vector<FormField>& FieldsOf(ViewDialog dialog) {
    ViewDialogFields& d = viewDialogs();
    switch (dialog) {
    case ViewDialog::Direction: return d.axonometry;
    case ViewDialog::AxisAngles: return d.axisAngles;
    case ViewDialog::FrontalOblique: return d.frontalOblique;
    case ViewDialog::HorizontalOblique: return d.horizontalOblique;
    case ViewDialog::Central: break;
    }
    // The central dialog is returned after the switch, so every path through the function returns
    // a reference.
    return d.central;
}

void ShowMessageBeside(int message, const DialogFrame& frame, int gap) {
    ShowNumberedMessageNear(message, frame.left + frame.width + gap, frame.top);
}

bool IsSupportedAxisAngles(Extended a, Extended b) {
    const Extended A = fabsl(a), B = fabsl(b);
    // Both angles must be non-zero, below 180 in size and not a right angle.
    if (a == 0 || b == 0 || A == 90 || B == 90 || A == 180 || B == 180 || A > 180 || B > 180) return false;
    const bool opposite = OppositeSigns(a, b);
    const bool oneBelowOneAbove = (A < 90 && B > 90) || (A > 90 && B < 90);
    // Refuses pairs such as 120 and -60.
    if (opposite && oneBelowOneAbove) return false;
    // Three images around the origin: the angle left between x and y must stay
    // below 180, or no axonometry shows them.
    if (opposite && A > 90 && B > 90 && A + B >= 270) return false;
    const Extended apart = fabsl(a - b);
    // Opposite signs need more than 90 between the angles: -60 and 45 are 105 apart and pass, -45
    // and 30 are only 75 apart and fail. With equal signs one angle must lie below 90 and the
    // other above, less than 90 apart: 120 and 60 pass, 150 and 40 fail, and so do 120 and 130.
    return (opposite && apart > 90) || (A > 90 && B < 90 && apart < 90) || (A < 90 && B > 90 && apart < 90);
}

DialogOutcome ConfirmViewDirection(const DialogFrame& frame) {
    std::vector<FormField>& fields = viewDialogs().axonometry;
    DialogOutcome outcome;
    Extended L = 0, B = 0;
    if (!ReadPair(fields, frame, L, B, outcome)) return outcome;
    // The limits themselves are allowed: longitude from -180 to 180, latitude from -90 to 90.
    if (L < -180 || L > 180) return Refuse(119, frame, MessageGap, 1);
    if (B < -90 || B > 90) return Refuse(120, frame, MessageGap, 2);
    TrimFormEdits(fields);
    ApplyViewDialog(ProjectionAxonometric);
    // Comes after ApplyViewDialog because it copies AxoLongitude and AxoLatitude as they stand at
    // that moment.
    SetUpAxonometry();
    // A front or side view has no axis angles: the other dialog keeps its own.
    if (fabsl(L) > Epsilon && fabsl(B) > Epsilon) ShowAxisAnglesOf(view().AxoLongitude, view().AxoLatitude);
    ShowAxonometricView();
    return {true, 1};
}

DialogOutcome ConfirmAxisAngles(const DialogFrame& frame) {
    std::vector<FormField>& fields = viewDialogs().axisAngles;
    DialogOutcome outcome;
    Extended a = 0, b = 0;
    if (!ReadPair(fields, frame, a, b, outcome)) return outcome;
    Extended L = 0, B = 0;
    // The conversion runs only for a supported pair, and its own failure gets the same message. L
    // and B are used only once both have succeeded.
    if (!IsSupportedAxisAngles(a, b) || !AxisAnglesToViewAngles(L, B, a, b))
        return Refuse(114, frame, NearMessageGap, 1);
    TrimFormEdits(fields);
    ViewState& v = view();
    v.AxoLongitude = v.ViewLongitude = L;
    v.AxoLatitude = v.ViewLatitude = B;
    // The fields get rounded copies, two decimals for the longitude and one for the latitude,
    // while the view keeps the unrounded angles.
    SetText(viewDialogs().axonometry, 1, FormatFixed(AngleWidth, 2, L));
    SetText(viewDialogs().axonometry, 2, FormatFixed(AngleWidth, 1, B));
    ShowAxonometricView();
    return {true, 1};
}

DialogOutcome ConfirmFrontalOblique(const DialogFrame& frame) {
    std::vector<FormField>& fields = viewDialogs().frontalOblique;
    DialogOutcome outcome;
    Extended alpha = 0, factor = 0;
    if (!ReadPair(fields, frame, alpha, factor, outcome)) return outcome;
    // Unlike in the view direction, the limits are excluded, and so are 0 and both right angles:
    // 45 and -135 pass, 90 and 180 do not.
    if (alpha <= -180 || alpha >= 180 || alpha == 0 || alpha == 90 || alpha == -90)
        return Refuse(115, frame, MessageGap, 1);
    if (factor <= 0) return Refuse(116, frame, MessageGap, 2);
    TrimFormEdits(fields);
    ApplyViewDialog(ProjectionFrontalOblique);
    ShowFrontalObliqueView();
    return {true, 1};
}

DialogOutcome ConfirmHorizontalOblique(const DialogFrame& frame) {
    std::vector<FormField>& fields = viewDialogs().horizontalOblique;
    DialogOutcome outcome;
    Extended alpha = 0, factor = 0;
    if (!ReadPair(fields, frame, alpha, factor, outcome)) return outcome;
    // The range is open at both ends and has no gaps, so 90 and 180 are accepted here.
    if (alpha <= 0 || alpha >= 270) return Refuse(117, frame, MessageGap, 1);
    if (factor <= 0) return Refuse(118, frame, MessageGap, 2);
    TrimFormEdits(fields);
    ApplyViewDialog(ProjectionHorizontalOblique);
    ShowHorizontalObliqueView();
    return {true, 1};
}

// The scroll bar counts in tenths of a degree: position 455 reads as 45.5.
std::string ScrollAngleText(int position) { return FormatNumber(1, position * 0.1L); }

void ScrollViewDirection(int tag, int position) {
    std::vector<FormField>& fields = viewDialogs().axonometry;
    ViewState& v = view();
    SetText(fields, tag, ScrollAngleText(position));
    const Extended angle = position * 0.1L;
    // Tag 1 is the longitude, any other tag the latitude. The angle not being scrolled is taken
    // from its field, so a number typed there but not yet confirmed takes effect too; the view's
    // own value is the fallback.
    if (tag == 1) {
        v.AxoLongitude = angle;
        v.AxoLatitude = FieldNumber(fields, 2, v.AxoLatitude);
    } else {
        v.AxoLatitude = angle;
        v.AxoLongitude = FieldNumber(fields, 1, v.AxoLongitude);
    }
    // The projection is set up at every scroll step, so the drawing follows without an OK.
    SetUpAxonometry();
    ShowAxisAnglesOf(v.AxoLongitude, v.AxoLatitude);
    ShowAxonometricView();
}

void PutDefaultAngles(ViewDialog dialog) {
    ViewDialogFields defaults = DefaultViewDialogFields();
    // The two arrays are paired by index and must keep the same order. Direction and Central are
    // not listed, so for them the call changes nothing.
    const ViewDialog kinds[] = {ViewDialog::AxisAngles, ViewDialog::FrontalOblique, ViewDialog::HorizontalOblique};
    std::vector<FormField>* sources[] = {&defaults.axisAngles, &defaults.frontalOblique, &defaults.horizontalOblique};
    for (size_t i = 0; i < 3; ++i)
        if (kinds[i] == dialog) FieldsOf(dialog) = *sources[i];
}

}  // namespace kiv
