/*
 * Fills, checks and applies the settings of a central projection. Showing the dialog fills the
 * first four fields from the model unless earlier settings are kept, and derives the scroll range.
 * Confirming reads the fields, checks their ranges and tries the setting on the shared view state,
 * which is put back afterwards; only a setting that images every visible point is then written for
 * good and the scene regenerated.
 */
#include "display/central_projection_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "display/projection.h"
#include "display/regenerate.h"
#include "display/view_commands.h"
#include "display/view_settings.h"
#include "display/view_state.h"
#include "platform/display_services.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

constexpr int MessageGap = 15;
constexpr int NearMessageGap = 10;
constexpr int DistanceTag = 4, LongitudeTag = 5, LatitudeTag = 6;
constexpr Extended LargestRange = 32000, SmallestOfLargestRange = 1280;
constexpr int NoPerspectiveImageMessage = 16;

struct CentralSetting {
    Vector3 principalPoint;
    Extended distance = 0, longitude = 0, latitude = 0;
};

// Writes the angles twice, to the central settings and to the current view, and keeps the squared
// distance in step with the distance.
void SetCentralState(const CentralSetting& s) {
    ViewState& v = view();
    v.ProjectionType = ProjectionCentral;
    v.CentralLongitude = v.ViewLongitude = s.longitude;
    v.CentralLatitude = v.ViewLatitude = s.latitude;
    v.PrincipalDistance = s.distance;
    v.PrincipalDistanceSquared = s.distance * s.distance;
    v.PrincipalPoint = s.principalPoint;
}

// True when every visible point has an image under the setting; the view
// state is as before either way.
bool TryCentralProjection(const CentralSetting& s) {
    // The whole state is copied, since the trial overwrites type, angles, distance and principal
    // point; SetUpProjection then rebuilds the projection from the restored values.
    const ViewState saved = view();
    SetCentralState(s);
    const bool imaged = EveryPointHasAnImage();
    view() = saved;
    SetUpProjection();
    return imaged;
}

void ApplyCentralProjection(const CentralSetting& s) {
    // Taken before the redraw, whose steps may change the status line, and put back last.
    const std::string status = GetStatusText();
    SetCentralState(s);
    ApplyViewDialog(ProjectionCentral);
    ViewState& v = view();
    ResetViewSelection(v.ViewPerspective);
    RegenerateScene(nullptr);
    displayServices().drawMarkedSegments();
    SetStatusText(status);
}

// Also true for an empty model, where both counts are 0.
bool NoVisibleObject() {
    const ModelState& m = model();
    return m.ObjectCount == m.HiddenObjectCount;
}

}  // namespace

// A distance of 100 gives 100 to 2500 with a large change of 10. At 2000 the maximum would be
// 50000, so the range becomes 1280 to 32000 and the large change 200; 1280 is 32000 / 25, so the
// two cases meet without a jump.
DistanceScrollRange DistanceScrollRangeOf(Extended d) {
    Extended maximum = 25 * d, minimum = d;
    if (maximum > LargestRange) {
        maximum = LargestRange;
        minimum = SmallestOfLargestRange;
    }
    DistanceScrollRange range;
    range.minimum = static_cast<int>(lroundl(minimum));
    range.maximum = static_cast<int>(lroundl(maximum));
    // Capped before rounding, so a huge distance still fits an int.
    range.position = std::clamp(static_cast<int>(lroundl(std::min(d, LargestRange))), range.minimum, range.maximum);
    range.largeChange = d / 10 > 1 ? static_cast<int>(lroundl(d / 10)) : 1;
    return range;
}

CentralShow PrepareCentralDialog() {
    std::vector<FormField>& fields = viewDialogs().central;
    CentralShow show;
    if (NoVisibleObject()) {
        Extended d = 0;
        TryParseNumber(fields[DistanceTag - 1].text, d);
        show.range = DistanceScrollRangeOf(d);
        return show;
    }
    ViewState& v = view();
    if (!v.KeepCentralSettings) {
        Extended x = 0, y = 0, z = 0, size = 0;
        GetModelCentre(x, y, z, size);
        const Extended values[] = {x, y, z, size};
        for (int i = 0; i < 4; ++i) fields[static_cast<size_t>(i)].text = FormatNumber(1, values[i]);
        show.range = DistanceScrollRangeOf(size);
    }
    v.KeepCentralSettings = 1;
    show.pressOk = true;
    return show;
}

DialogOutcome ConfirmCentralProjection(const DialogFrame& frame) {
    std::vector<FormField>& fields = viewDialogs().central;
    if (const int empty = FirstEmptyEdit(fields)) return {false, empty};
    FormValues values;
    const FormReadResult read = ReadFormValues(fields, frame, values);
    if (!read.ok) return {false, read.errorTag};
    const CentralSetting s{{values.slot(1), values.slot(2), values.slot(3)},
                           values.slot(DistanceTag), values.slot(LongitudeTag), values.slot(LatitudeTag)};
    const auto refuse = [&frame](int message, int gap, int tag) {
        ShowMessageBeside(message, frame, gap);
        return DialogOutcome{false, tag};
    };
    if (s.distance < Epsilon) return refuse(121, MessageGap, DistanceTag);
    if (s.longitude < -180 || s.longitude > 180) return refuse(119, MessageGap, LongitudeTag);
    if (s.latitude < -90 || s.latitude > 90) return refuse(120, MessageGap, LatitudeTag);
    TrimFormEdits(fields);
    // Without objects there is nothing to test or show: the edits are trimmed, but the setting is
    // not taken and no message appears.
    if (!model().ObjectListHead) return {false, 0};
    if (!TryCentralProjection(s)) return refuse(NoPerspectiveImageMessage, NearMessageGap, DistanceTag);
    ApplyCentralProjection(s);
    return {true, 0};
}

}  // namespace kiv
