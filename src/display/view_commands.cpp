/*
 * Turns the tags of buttons and icons into changes of the view state, the preferences and the
 * regeneration state. A parallel view gets its projection type and angles first and its flag last,
 * the oblique ones after their dialog has been applied. The central view is tried on the whole
 * model before its flag is set, and the earlier projection is put back if a point has no image.
 * Unknown tags change nothing.
 */
#include "display/view_commands.h"

#include "core/model_state.h"
#include "core/preferences.h"
#include "display/projection.h"
#include "display/regenerate.h"
#include "display/view_settings.h"
#include "display/view_state.h"
#include "platform/message_window.h"

namespace kiv {

namespace {

constexpr int32_t NoPerspectiveImageMessage = 16;
constexpr int32_t NamedSwatchCount = 15;  // AF1 to AF15
constexpr int32_t AxesPictureCount = 4;
constexpr int32_t LineWidthCount = 5;
constexpr int32_t OutlineIconsFrom = 3;
constexpr int32_t MessageTop = 100;

// Indexed by ViewTag, so the entries must stay in the order of tags 0 to 9. NoViewTag is -1 and
// must not be used as an index.
uint8_t ViewState::*const FlagOfTag[] = {
    &ViewState::ViewPlan,          &ViewState::ViewFront,         &ViewState::ViewSide,
    &ViewState::ViewPlanFront,     &ViewState::ViewFrontSide,     &ViewState::ViewPlanFrontSide,
    &ViewState::ViewAxonometric,   &ViewState::ViewFrontalOblique, &ViewState::ViewHorizontalOblique,
    &ViewState::ViewPerspective,
};

void SetParallelProjection(int32_t type, Extended longitude, Extended latitude) {
    ViewState& v = view();
    v.ProjectionType = type;
    // Zero marks a parallel projection: CentralProjectionActive() tests this field and not the
    // type, so a leftover square would keep the central depth rules in force.
    v.PrincipalDistanceSquared = 0;
    v.ViewLongitude = longitude;
    v.ViewLatitude = latitude;
}

void SelectFlag(int32_t tag) {
    ViewState& v = view();
    ResetViewSelection(v.*FlagOfTag[tag]);
}

// The projection state the central view changes, to be put back when it fails.
struct KeptProjection {
    int32_t type;
    Extended longitude, latitude, distance, distanceSquared;
    Vector3 principalPoint;
    uint8_t keepSettings;

    static KeptProjection now() {
        const ViewState& v = view();
        // Matched by position with the fields above, so both lists must change together.
        return {v.ProjectionType, v.ViewLongitude, v.ViewLatitude, v.PrincipalDistance,
                v.PrincipalDistanceSquared, v.PrincipalPoint, v.KeepCentralSettings};
    }
    void restore() const {
        ViewState& v = view();
        v.ProjectionType = type;
        v.ViewLongitude = longitude;
        v.ViewLatitude = latitude;
        v.PrincipalDistance = distance;
        v.PrincipalDistanceSquared = distanceSquared;
        v.PrincipalPoint = principalPoint;
        v.KeepCentralSettings = keepSettings;
        // The failed attempt ran SetUpProjection() with the central settings, so it has to run
        // again on the restored fields.
        SetUpProjection();
    }
};

}  // namespace

bool EveryPointHasAnImage() {
    ViewState& v = view();
    // The projection is set up before the test, so the answer belongs to the type and angles just
    // written. The result is not returned by the run but read from the shared ErrorCode.
    SetUpProjection();
    v.ProjectionTestOnly = 1;
    ProjectAllObjects();
    // Switched off again whatever the outcome, or later projections would stay tests.
    v.ProjectionTestOnly = 0;
    return model().ErrorCode == 0;
}

void ChooseParallelView(int32_t tag) {
    const ViewState& v = view();
    switch (tag) {
        case PlanViewTag:
            SetParallelProjection(ProjectionAxonometric, 0, 90);
            break;
        case FrontViewTag:
            SetParallelProjection(ProjectionAxonometric, 0, 0);
            break;
        case SideViewTag:
            // Under DIN 6 the side view stands right of the front view: seen from the other side.
            SetParallelProjection(ProjectionAxonometric, v.DinArrangement ? -90 : 90, 0);
            break;
        case AxonometricViewTag:
            SetParallelProjection(ProjectionAxonometric, v.AxoLongitude, v.AxoLatitude);
            break;
        case FrontalObliqueViewTag:
            // Must come before the angles are read. v refers to the live state, so the next line
            // sees what the dialog has changed.
            ApplyViewDialog(ProjectionFrontalOblique);
            SetParallelProjection(ProjectionFrontalOblique, v.FrontalObliqueLongitude, v.FrontalObliqueLatitude);
            break;
        case HorizontalObliqueViewTag:
            ApplyViewDialog(ProjectionHorizontalOblique);
            SetParallelProjection(ProjectionHorizontalOblique, v.HorizontalObliqueLongitude,
                                  v.HorizontalObliqueLatitude);
            break;
        default:
            // Layout tags, the central view and unknown tags end here, before the flag is touched.
            return;
    }
    SelectFlag(tag);
}

bool ChooseViewLayout(int32_t tag) {
    if (tag != PlanFrontViewTag && tag != FrontSideViewTag && tag != PlanFrontSideViewTag) return false;
    // False stands for a layout already shown as well as for a foreign tag. The projection type
    // and angles are left alone in both cases and also when a layout is newly chosen.
    if (view().*FlagOfTag[tag]) return false;
    SelectFlag(tag);
    return true;
}

bool ChooseCentralView() {
    if (!model().ObjectListHead) return false;
    ViewState& v = view();
    // Taken before the dialog is applied, so that a failure also undoes what the dialog changed in
    // these fields.
    const KeptProjection kept = KeptProjection::now();
    ApplyViewDialog(ProjectionCentral);
    v.ProjectionType = ProjectionCentral;
    v.ViewLongitude = v.CentralLongitude;
    v.ViewLatitude = v.CentralLatitude;
    v.PrincipalDistanceSquared = v.PrincipalDistance * v.PrincipalDistance;
    // Kept settings that leave a point without image give way to the centre
    // and size of the model, once; these fail only for a degenerate model.
    bool imaged = EveryPointHasAnImage();
    if (!imaged && v.KeepCentralSettings) {
        // After a successful second attempt the flag stays 0; only restore() brings the old value
        // back.
        v.KeepCentralSettings = 0;
        imaged = EveryPointHasAnImage();
    }
    if (!imaged) {
        kept.restore();
        ShowNumberedMessageNear(NoPerspectiveImageMessage, 0, MessageTop);
        return false;
    }
    // Set only after success, so a failed attempt leaves the earlier view selected.
    SelectFlag(CentralViewTag);
    return true;
}

int32_t CurrentViewTag() {
    constexpr int32_t Order[] = {PlanViewTag,           FrontViewTag,          SideViewTag,
                                 AxonometricViewTag,    PlanFrontViewTag,      FrontSideViewTag,
                                 PlanFrontSideViewTag,  FrontalObliqueViewTag, HorizontalObliqueViewTag,
                                 CentralViewTag};
    const ViewState& v = view();
    // The first flag set wins, and the list is not in tag order: axonometry (6) is asked before
    // the layouts (3 to 5).
    for (const int32_t tag : Order)
        if (v.*FlagOfTag[tag]) return tag;
    return NoViewTag;
}

void LeavePerspectiveForNewProject() {
    ViewState& v = view();
    if (!v.ViewPerspective) return;
    SetParallelProjection(ProjectionAxonometric, v.AxoLongitude, v.AxoLatitude);
    SelectFlag(AxonometricViewTag);
}

EdgeDisplay EdgeDisplayOfIcon(int32_t tag) {
    constexpr int32_t Modes[] = {WireFrameMode, HiddenDottedMode, HiddenRemovedMode};
    EdgeDisplay display;
    // A tag outside 0 to 5 gives the defaults, wire frame without the outline restriction.
    if (tag < 0 || tag >= 2 * OutlineIconsFrom) return display;
    // The remainder picks the mode and the half of the panel picks the outlines: tag 4 gives 4 % 3
    // = 1, hidden edges dotted, and outlines only because 4 >= 3.
    display.hiddenLineMode = Modes[tag % OutlineIconsFrom];
    display.outlineOnly = tag >= OutlineIconsFrom ? 1 : 0;
    return display;
}

bool ChooseDrawingColour(int32_t tag) {
    if (tag < 1 || tag > NamedSwatchCount) return false;
    prefs().CurrentColourIndex = tag - 1;
    return true;
}

bool ChooseBackgroundColour(int32_t tag) {
    // The limit follows the length of the table, so a swatch added there is accepted here without
    // a change.
    if (tag < 1 || tag > static_cast<int32_t>(BackgroundSwatchColours.size())) return false;
    prefs().BackgroundColour = BackgroundSwatchColours[static_cast<size_t>(tag - 1)];
    return true;
}

bool ChooseAxesPicture(int32_t tag) {
    if (tag < 0 || tag >= AxesPictureCount) return false;
    ViewState& v = view();
    RegenerateState& r = regenerate();
    v.AxesMode = tag + 1;
    // Must be read before PreviousAxesMode is overwritten, since the new mode is at least 1 and
    // the answer would then be true each time. Without objects the mode is still recorded, but the
    // axes colour stays.
    const bool shownBefore = r.PreviousAxesMode != 0;
    r.PreviousAxesMode = v.AxesMode;
    if (!model().ObjectListHead) return false;
    v.AxesColourIndex = prefs().CurrentColourIndex;
    return shownBefore;
}

void ChooseLineWidth(int32_t tag) {
    if (tag < 0 || tag >= LineWidthCount) return;
    prefs().CurrentLineWidth = tag + 1;
}

void ChooseArrangement(ViewArrangement arrangement) {
    ViewState& v = view();
    // Three arrangements in two flags: DIN 6 counts as European with DinArrangement set in
    // addition, and American clears both.
    v.EuropeanArrangement = arrangement == ViewArrangement::American ? 0 : 1;
    v.DinArrangement = arrangement == ViewArrangement::EuropeanDin6 ? 1 : 0;
    // Holds the opposite of EuropeanArrangement, even when the same arrangement is chosen again,
    // so that the next redraw finds a difference.
    regenerate().ArrangementSeen = v.EuropeanArrangement ? 0 : 1;
}

ViewArrangement CurrentArrangement() {
    const ViewState& v = view();
    if (!v.EuropeanArrangement) return ViewArrangement::American;
    return v.DinArrangement ? ViewArrangement::EuropeanDin6 : ViewArrangement::European;
}

}  // namespace kiv
