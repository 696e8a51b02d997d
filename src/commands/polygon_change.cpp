/*
 * Runs the mouse interaction that reshapes a polygon vertex by vertex. ChangePolygon picks the
 * polygon and looks up its curve, then loops: PickPolygonVertex yields an index, and MoveOnePoint
 * chooses a constraint, drags, moves the point and lets the curve follow. Esc at the vertex pick
 * ends the loop, and EndChange settles whether the result stays. The state in splineDialog() is
 * shared with the dialog; its polygonModified is set by a completed move and decides whether the
 * save question is asked.
 */
#include "commands/polygon_change.h"

#include <string>

#include "commands/curve_sorting.h"
#include "commands/guide_curve_capture.h"
#include "commands/point_move_constraint.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/status_texts.h"
#include "dialogs/move_point_dialog.h"
#include "display/pixel_conversion.h"
#include "display/regenerate.h"
#include "display/view_state.h"
#include "picking/pick_wait.h"
#include "picking/picked_vector.h"
#include "picking/pickers.h"
#include "picking/polygon_input.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr TextPair PolygonPrompt = {"select a polygon", "wähle ein Polygon"};
constexpr TextPair PointPrompt = {"select point of the polygon to change", "wähle Punkt des zu ändernden Polygons"};
constexpr TextPair PositionPrompt = {"select new position", "wähle neue Position"};
constexpr TextPair SaveQuestion = {"save modifications?", "Änderungen speichern?"};
constexpr size_t CancelEnding = 10;     // ", cancel <esc>"
constexpr size_t ParallelToLine = 18;  // "move parallel to LINE: ..."

// The pointers refer to records of the model and own nothing. The curve is null when the polygon
// has none, and both are replaced when the changes are discarded.
struct Change {
    Objektdaten* polygon = nullptr;
    Objektdaten* curve = nullptr;
};

Change SelectPolygonForEditing(const PolygonChangeHooks& hooks) {
    SplineDialogState& s = splineDialog();
    // Cleared before the pick, so a cancelled pick leaves no earlier polygon or curve in the
    // dialog state.
    s.polygon = s.curve = nullptr;
    s.polygonColour.clear();
    s.curveColour.clear();
    const std::string status = GetStatusText();
    // A throw-away target for the texts of the capture; only the returned object is used.
    GuideCurveFields hidden;
    Objektdaten* polygon = CaptureGuideCurve(CurrentText(PolygonPrompt), GuideCurveDialog::Other, hidden).object;
    SetStatusText(status);
    if (!polygon) return {};
    const CurveOfPolygon found = FindCurveOfPolygon(*polygon);
    s.polygon = polygon;
    s.polygonColour = polygon->colourName;
    s.curve = found.curve;
    // Without a curve, segmentRatio keeps its former value.
    if (found.curve) {
        s.curveColour = found.curve->colourName;
        s.segmentRatio = found.ratio;
    }
    if (hooks.showPicked) hooks.showPicked(polygon, found);
    return {polygon, found.curve};
}

void ShowChange(const Change& c) {
    DisplayServices& d = displayServices();
    if (c.curve) d.highlightObject(c.curve);
    d.drawPointMarkers({c.polygon->firstPoint, c.polygon->lastPoint});
}

// Every end of a move comes through here, refused or done. The curve highlight and the point
// markers are put back last, on top of the regenerated scene.
void Redraw(const Change& c) {
    ModelState& m = model();
    FreePointChain(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    m.UndoSnapshotPending = 0;
    RegenerateScene(nullptr);
    ShowChange(c);
}

// The index of a picked vertex of the polygon, 0 after Esc.
long PickPolygonVertex(const Objektdaten* polygon, PointNode*& vertex) {
    const std::string prompt = CurrentText(PointPrompt) + CurrentText(PromptTexts[CancelEnding]);
    BeginPickMode();
    long index = 0;
    // A click that hits no vertex, or a vertex of some other object, simply asks again; the loop
    // is left by Esc or by a vertex found in this polygon.
    for (;;) {
        Objektdaten* object = nullptr;
        uint8_t ok = 0;
        uint16_t key = 0;
        vertex = nullptr;
        PickPoint(prompt, vertex, ok, object, key);
        if (key == PickEscKey) break;
        index = vertex ? IndexOf(vertex, polygon->firstPoint, polygon->lastPoint) : 0;
        if (index > 0) break;
    }
    EndPickMode();
    return index;
}

// Nothing when the constraint cannot be shown in the view or no vector was picked.
std::optional<MoveConstraint> ChooseConstraint(const PolygonChangeHooks& hooks, const Change& c, long index,
                                               const PointNode* point) {
    MovePointState& mp = movePoint();
    // With keep set, the window is not opened again and the mode chosen before applies to this
    // point too.
    if (!mp.keep && hooks.chooseMoveMode) hooks.chooseMoveMode();
    ConstraintRequest r;
    // A negative mode means that none was chosen and falls back to the polygon's own plane.
    r.mode = mp.mode < 0 ? MoveInOwnPlane : mp.mode;
    r.point = point->position;
    r.userSystem = model().ActiveUserSystem;
    r.inSpace = hooks.inSpace && hooks.inSpace();
    r.dialogPlane = splineDialog().plane;
    PointNode *previous = nullptr, *next = nullptr;
    // Fetched whatever the mode, though ConstraintFor reads the neighbours only when it needs the
    // polygon's own plane in space.
    PolygonPointNeighbours(c.polygon, static_cast<int32_t>(index), previous, next);
    r.previous = previous;
    r.next = next;
    if (r.mode == MoveAlongVector) {
        std::string x, y, z;
        if (!PickVectorIntoEdits(CurrentText(PromptTexts[ParallelToLine]), false, true, x, y, z, r.vector))
            return std::nullopt;
    }
    const MoveConstraint constraint = ConstraintFor(r, view().ViewDirection);
    if (!constraint.usable) return std::nullopt;
    return constraint;
}

std::optional<Vector3> DragToPosition(const Change& c, long index, PointNode* point, const MoveConstraint& constraint) {
    const std::string status = GetStatusText();
    SetStatusText(CurrentText(PositionPrompt));
    pick().PolylineInputActive = 1;
    const DragResult drag = DragPolygonPoint(c.polygon, static_cast<int32_t>(index), constraint.inPlane ? 1 : 0,
                                             point, constraint.direction);
    // Reset before the result is looked at, so that a cancelled drag does not leave the flag
    // raised or the prompt standing.
    pick().PolylineInputActive = 0;
    SetStatusText(status);
    if (!drag.ok) return std::nullopt;
    Vector3 target = drag.newPoint;
    // A snapped release already has a position in space; a free one has only pixels and must be
    // converted before the viewing ray can be laid through it.
    if (!drag.snapped) PixelToSpacePoint(drag.x, drag.y, target);
    return ConstrainedPosition(constraint, point->position, target, drag.snapped, movePoint().PointMoveLength,
                               view().ViewDirection);
}

// The order matters: the polygon is moved first, then the dialog shows its points, and only then
// is the curve computed, because FollowPolygon samples the polygon as it now stands.
void MoveOnePoint(const PolygonChangeHooks& hooks, Change& c, long index, PointNode* point) {
    const std::optional<MoveConstraint> constraint = ChooseConstraint(hooks, c, index, point);
    if (!constraint) return Redraw(c);  // a line picked for the direction goes with the refused move
    const std::optional<Vector3> position = DragToPosition(c, index, point, *constraint);
    if (!position) return Redraw(c);
    const bool closed = MovePolygonPoint(c.polygon, point, *position);
    if (hooks.showPoints) hooks.showPoints(c.polygon);
    // No request means that smoothing is off, and the curve stays where it is.
    if (c.curve && hooks.curveRequest)
        if (const std::optional<SplineCurveRequest> request = hooks.curveRequest())
            FollowPolygon(c.polygon, c.curve, *request, closed);
    // Reached only after a real move, so refused or cancelled drags alone never bring up the save
    // question.
    splineDialog().polygonModified = true;
    Redraw(c);
}

// Without modifications the question is skipped and only the clean-up at the end runs.
void EndChange(const PolygonChangeHooks& hooks, Change& c) {
    SplineDialogState& s = splineDialog();
    if (s.polygonModified && ConfirmYesNo(CurrentText(SaveQuestion)) != ConfirmYes) {
        DiscardPolygonChanges(c.polygon, c.curve);
        // The discard rebuilds the model and hands back new pointers through c; the dialog state
        // must take them over, since the old records are gone.
        s.polygon = c.polygon;
        s.curve = c.curve;
        s.polygonModified = false;
        if (c.polygon && hooks.showPoints) hooks.showPoints(c.polygon);
        // Leaves without regenerating, as DiscardPolygonChanges has already done that where there
        // is a protocol; pointListEdited also stays as it was.
        return;
    }
    if (s.polygonModified) {
        KeepPolygonChanges(c.polygon, c.curve);
        s.polygonModified = false;
    }
    s.pointListEdited = false;
    ModelState& m = model();
    FreePointChain(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    RegenerateScene(nullptr);
}

}  // namespace

void ChangePolygon(const PolygonChangeHooks& hooks) {
    ModelState& m = model();
    // Nothing can be picked when every object is hidden; an empty model, 0 against 0, ends here as
    // well.
    if (m.ObjectCount == m.HiddenObjectCount) return;
    FreePointChain(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    RegenerateScene(nullptr);
    Change c = SelectPolygonForEditing(hooks);
    if (!c.polygon) return;
    // Concerns a curve whose protocol text runs over several lines. FreezeUnderTempName is called
    // while the message is put together, so dropping the message would drop that call too.
    if (c.curve && c.curve->firstLine != c.curve->lastLine)
        ShowMessageNear(MessageText(225) + "\n" + FreezeUnderTempName(c.curve), 0, 0);
    const std::string status = GetStatusText();
    // Done once before the loop and not in it, so a mode the user keeps holds for the points that
    // follow.
    ResetMovePointChoice();
    splineDialog().polygonModified = false;
    ShowChange(c);
    // A refused move does not end the change; the next vertex is asked for.
    for (;;) {
        PointNode* point = nullptr;
        const long index = PickPolygonVertex(c.polygon, point);
        if (index == 0) break;
        MoveOnePoint(hooks, c, index, point);
    }
    EndChange(hooks, c);
    SetStatusText(status);
}

}  // namespace kiv
