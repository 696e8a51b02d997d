/*
 * Merges the selected plane curves, looks for their common boundary and records it as a new
 * object. Both entry points go through the same order: BeginPolygonOutline, MergeSelectedPolygons,
 * FindCommonBoundary, RecordCommonBoundary and FinishPolygonOutline, which follows every begin,
 * successful or not. PolygonOutlineOrArea lets the user choose the curves and, for an area, a
 * point, and shows messages; PolygonOutlineOrAreaAt takes the point as an argument and reports
 * through its result. The boundary travels as a point chain from first to last, which is freed
 * here once it has been recorded.
 */
#include "commands/polygon_outline_command.h"

#include <string>

#include "commands/boolean_commands.h"
#include "commands/object_selection.h"
#include "commands/visible_objects.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/display_list.h"
#include "display/pixel_conversion.h"
#include "display/regenerate.h"
#include "display/view_state.h"
#include "picking/click_search.h"
#include "picking/pick_wait.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/ui.h"

namespace kiv {

namespace {

using Result = PolygonOutlineResult;

constexpr TextPair AreaTitle = {"AREA: ", "BEREICH: "};
constexpr TextPair OutlineTitle = {"OUTLINE: ", "UMRISS: "};
constexpr TextPair ChoosePolygonsText = {"select POLYGON(S) in the same plane:",
                                         "wähle POLYGON(E) in ein- und derselben Ebene:"};
constexpr TextPair PickPointText = {"select a point inside the wanted area..",
                                    "wähle Punkt innerhalb des gewünschten Bereiches.."};
constexpr TextPair PickOtherPointText = {"select a different point inside the wanted area..",
                                         "wähle einen anderen Punkt innerhalb des gewünschten Bereiches.."};
constexpr TextPair FindingAreaText = {"finding out common area...", "gemeinsamer Bereich wird ermittelt..."};
constexpr TextPair FindingOutlineText = {"finding common OUTLINE...", "gemeinsamer UMRISS wird gesucht..."};
constexpr TextPair NotSuccessfulText = {"operation not successful", "Vorgang nicht erfolgreich"};
constexpr int AllOrSomeSuffix = 7;

// The pick filters the choice sets, put back as they were afterwards.
class PlaneCurveFilters {
public:
    // Locked groups and text objects have settings of their own, which are saved here; the plane
    // filter is simply switched off again at the end.
    PlaneCurveFilters() : p_(prefs()), negative_(p_.NegativeGroupsPickable), texts_(p_.TextObjectsPickable) {
        p_.PickPlaneObjectsOnly = 1;
        p_.NegativeGroupsPickable = 1;
        p_.TextObjectsPickable = 0;
    }
    ~PlaneCurveFilters() {
        p_.PickPlaneObjectsOnly = 0;
        p_.NegativeGroupsPickable = negative_;
        p_.TextObjectsPickable = texts_;
    }
    // A copy would write the saved values back a second time when it is destroyed, so copying is
    // ruled out.
    PlaneCurveFilters(const PlaneCurveFilters&) = delete;
    PlaneCurveFilters& operator=(const PlaneCurveFilters&) = delete;

private:
    // Has to stay declared before the saved values: members are initialised in the order of
    // declaration, and those two read through p_.
    Preferences& p_;
    uint8_t negative_, texts_;
};

bool ChooseCurves(PolygonOutlineMode mode) {
    // Lives until the function returns, so the filters hold during SelectObjects and are put back
    // on every way out.
    const PlaneCurveFilters filters;
    const TextPair& title = mode == PolygonOutlineMode::Area ? AreaTitle : OutlineTitle;
    uint8_t ok = 0;
    uint16_t key = 0;
    SelectObjects(CurrentText(title) + CurrentText(ChoosePolygonsText) + CurrentText(PromptTexts[AllOrSomeSuffix]),
                  ok, key);
    // An accepted choice still fails when the selection list is empty.
    return ok == 1 && model().SelectionHead;
}

void ShowNearMainWindowCorner(int message) {
    int32_t x = 0, y = 0;
    // The message goes 100 to the right of and 100 below the corner: a corner at (40, 20) puts it
    // at (140, 120).
    ui().mainWindowCorner(x, y);
    ShowNumberedMessageNear(message, x + 100, y + 100);
}

void ShowFailure(Result result) {
    switch (result) {
        case Result::NotSuccessful: return ShowMessageNear(CurrentText(NotSuccessfulText), 0, 0);
        case Result::NoClosedArea: return ShowNumberedMessageNear(295, 0, 0);
        case Result::NotInOnePlane: return ShowNumberedMessageNear(294, 0, 0);
        case Result::PointNotEnclosed: return ShowNearMainWindowCorner(297);
        case Result::ChainOpen: return ShowNearMainWindowCorner(296);
        // Ready ends up here and shows nothing, so a caller may pass its result without testing it
        // first.
        default: return;
    }
}

// The clicked vertex, or the clicked point of the image plane, moved along the
// line of sight into the plane; false on Esc, the right button, or a line of
// sight along the plane.
bool PickAreaPoint(const PolygonOutlineRun& run, const TextPair& prompt, Vector3& point) {
    for (;;) {
        // Prompt and highlight are set anew in each round, since a round may follow a message or
        // an ignored key.
        SetStatusText(CurrentText(prompt));
        displayServices().highlightObject(run.working);
        BeginPickMode();
        int32_t x = 0, y = 0, button = 0;
        uint16_t key = 0;
        PointNode* vertex = nullptr;
        Objektdaten* object = nullptr;
        PickVertexAtClick(WaitForClick, x, y, button, vertex, object, key);
        EndPickMode();
        if (key == PickEscKey || button == RightButton) return false;
        // Other keys and other buttons do not count as an answer; the round starts again.
        if (key != 0 || button != LeftButton) continue;
        Vector3 clicked;
        if (vertex) clicked = vertex->position;
        else PixelToSpacePoint(x, y, clicked);
        Extended t = 0;
        // Starts as parallel, so the point is accepted only when the intersection has reported 0.
        int32_t parallel = 1;
        LinePlaneIntersection(clicked, view().ViewDirection, run.plane, t, point, parallel);
        return parallel == 0;
    }
}

// Picks until a point gives a closed boundary; false when the user gave up.
bool FindAreaBoundary(PolygonOutlineRun& run, PointNode*& first, PointNode*& last) {
    // A pointer, because the prompt changes with the outcome of the last attempt.
    const TextPair* prompt = &PickPointText;
    for (;;) {
        Vector3 point;
        if (!PickAreaPoint(run, *prompt, point)) return false;
        SetStatusText(CurrentText(FindingAreaText));
        const Result result = FindCommonBoundary(run, point, first, last);
        if (result == Result::Ready) return true;
        ShowFailure(result);
        // Only these two outcomes are worth another point; with the others the search ends.
        if (result != Result::PointNotEnclosed && result != Result::ChainOpen) return false;
        // An open chain asks for a different point, while a point that is not enclosed brings the
        // first prompt back.
        prompt = result == Result::ChainOpen ? &PickOtherPointText : &PickPointText;
    }
}

bool FindBoundary(PolygonOutlineRun& run, PointNode*& first, PointNode*& last) {
    if (run.mode == PolygonOutlineMode::Area) return FindAreaBoundary(run, first, last);
    SetStatusText(CurrentText(FindingOutlineText));
    // The outline needs no picked point, so an empty one is passed.
    const Result result = FindCommonBoundary(run, {}, first, last);
    ShowFailure(result);
    return result == Result::Ready;
}

bool Run(PolygonOutlineRun& run) {
    // Without a merged run there is nothing to search, so the failure is shown before the user is
    // asked for a point.
    const Result merged = MergeSelectedPolygons(run);
    if (merged != Result::Ready) {
        ShowFailure(merged);
        return false;
    }
    PointNode *first = nullptr, *last = nullptr;
    if (!FindBoundary(run, first, last)) return false;
    const bool made = RecordCommonBoundary(first, last) != nullptr;
    // The chain is released whether or not an object came out of it.
    FreePointChain(first, last);
    return made;
}

}  // namespace

void FinishPolygonOutline(PolygonOutlineRun& run, bool succeeded) {
    // The run is ended before the drawing is rebuilt, so the new scene shows the model as the run
    // left it, after a failure too.
    EndPolygonOutline(run, succeeded);
    ClearDisplayList();
    RegenerateScene(nullptr);
}

Objektdaten* PolygonOutlineOrAreaAt(PolygonOutlineMode mode, const Vector3& point, PolygonOutlineResult& result) {
    // Set first, so that the return on an empty selection already carries the right result, before
    // a run has begun.
    result = Result::NotSuccessful;
    if (!model().SelectionHead) return nullptr;
    const BooleanCalls calls = BooleanWindowCalls(mode == PolygonOutlineMode::Area);
    PolygonOutlineRun run;
    BeginPolygonOutline(run, mode, calls);
    result = MergeSelectedPolygons(run);
    PointNode *first = nullptr, *last = nullptr;
    // Each step runs only if the one before it reported Ready; otherwise the earlier result is the
    // one handed back.
    if (result == Result::Ready) result = FindCommonBoundary(run, point, first, last);
    Objektdaten* made = nullptr;
    if (result == Result::Ready) {
        made = RecordCommonBoundary(first, last);
        FreePointChain(first, last);
    }
    FinishPolygonOutline(run, made != nullptr);
    // FinishPolygonOutline has regenerated the scene, so the object is read anew as the last of
    // the list instead of handing out the pointer from before.
    if (made) made = model().ObjectListTail;
    return made;
}

void PolygonOutlineOrArea(PolygonOutlineMode mode) {
    if (VisibleObjectCount() == 0) return;
    // No run has begun yet at this point, so only the status line and the drawing are brought
    // back.
    if (!ChooseCurves(mode)) {
        SetStatusText(ModelStatusText());
        return RegenerateScene(nullptr);
    }
    const BooleanCalls calls = BooleanWindowCalls(mode == PolygonOutlineMode::Area);
    PolygonOutlineRun run;
    BeginPolygonOutline(run, mode, calls);
    const bool made = Run(run);
    if (ui().messageVisible()) HideMessageWindow();
    // Success empties the status line; failure brings the model's own text back.
    SetStatusText(made ? std::string() : ModelStatusText());
    FinishPolygonOutline(run, made);
}

}  // namespace kiv
