/*
 * Runs the interactive edit of a support grid: a grid point is picked, dragged under a chosen
 * constraint, and handed to MoveSupportPoint, which reshapes the surface. EditSupportPoints loops
 * over MoveOnePoint, which settles the constraint from the point's old position, lets the user
 * drag, and turns the release into a target. The constraint must stand before the drag, because
 * the drag is given its plane. An abandoned move goes back to picking, while a refused net ends
 * the loop; both Esc and a refusal lead to FinishSupportEdit. The pick of the surface itself
 * stands apart at the end.
 */
#include <cmath>

#include "commands/freeform_support_edit.h"
#include "core/grid_sizes.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/user_systems.h"
#include "dialogs/move_point_dialog.h"
#include "display/display_list.h"
#include "display/pixel_conversion.h"
#include "display/view_questions.h"
#include "display/view_redraw.h"
#include "display/view_state.h"
#include "picking/pick_wait.h"
#include "picking/picked_vector.h"
#include "picking/pickers.h"
#include "picking/polygon_input.h"
#include "platform/message_window.h"
#include "platform/ui.h"

namespace kiv {

namespace {

const std::string& InLanguage(const std::string& german, const std::string& english) {
    return prefs().CurrentLanguage == 1 ? german : english;
}

// The plane or direction the mode holds the point to; false skips the move.
struct Constraint {
    Plane plane;
    Vector3 direction;
};

// The parallel modes count from 1 and take the normals z, x, y in that order. For mode 1 and v =
// (2, 3, 5) without a user system, the normal is (0, 0, 1) and d becomes 5. d is computed after a
// user system may have replaced the plane, so the plane passes through v either way. A plane seen
// nearly edge-on is refused, since the sight line would hardly meet it.
bool PlaneOfMode(int32_t mode, const Vector3& v, Plane& plane) {
    const Vector3 normals[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    plane.normal = normals[mode - 1];
    if (model().ActiveUserSystem && !movePoint().worldSystem) UserCoordinatePlane(mode - 1, plane);
    plane.d = VecDot(plane.normal, v);
    return !IsPlaneNearlyEdgeOn(plane);
}

bool DirectionOfMode(int32_t mode, Vector3& d) {
    if (mode == MoveAlongVector) {
        std::string x, y, z;
        if (!PickVectorIntoEdits(InLanguage("verschieben parallel zu Gerade: wähle GERADE oder 1.PUNKT der GERADEN",
                                            "move parallel to LINE: select LINE or 1.POINT of the LINE"),
                                 false, true, x, y, z, d))
            return false;
    } else {
        const Vector3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        d = axes[mode - MoveAlongX];
        if (model().ActiveUserSystem && !movePoint().worldSystem) UserToWorldVector(axes[mode - MoveAlongX], d);
    }
    // The cosine between direction and sight must keep clear of 1 and -1: along the line of sight,
    // a drag on the screen fixes no distance. The length test comes first, so a zero vector is
    // refused before the division.
    const Vector3& view = kiv::view().ViewDirection;
    const Extended lengths = VecLength(d) * VecLength(view);
    return lengths > Epsilon && std::fabs(std::fabs(VecDot(d, view)) / lengths - 1) >= Epsilon;
}

// A mode in neither range passes with c untouched; TargetOf answers MoveOntoPoint without reading
// c.
bool Prepare(int32_t mode, const Vector3& v, Constraint& c) {
    if (mode >= MoveParallelXY && mode <= MoveParallelZX) return PlaneOfMode(mode, v, c.plane);
    if (mode >= MoveAlongX && mode <= MoveAlongVector) {
        if (!DirectionOfMode(mode, c.direction)) return false;
        c.plane.normal = c.direction;
    }
    return true;
}

// Where the drag's release puts the point, if anywhere.
bool TargetOf(int32_t mode, const Vector3& v, const Constraint& c, const DragResult& drag, Vector3& target) {
    Vector3 h = drag.newPoint;
    if (!drag.snapped) PixelToSpacePoint(drag.x, drag.y, h);
    const Vector3& sight = view().ViewDirection;
    int32_t parallel = 0;
    Extended s = 0, t = 0;
    if (mode == MoveOntoPoint) {
        target = h;
        return drag.snapped;  // not on a vertex: no move
    }
    // The release stands for a whole sight line through h, not for one point in space. The target
    // is where that line meets the constraint's line through v, or its plane; a parallel pair
    // gives no target.
    if (mode >= MoveAlongX && mode <= MoveAlongVector)
        LineLineIntersectionDir(v, c.direction, h, sight, s, t, target, parallel);
    else
        LinePlaneIntersection(h, sight, c.plane, t, target, parallel);
    if (parallel == 1) return false;
    // A preset length keeps the direction and replaces the distance: from v = (0, 0, 0) with
    // target (3, 4, 0) and length 10, away is 5 and the target becomes (6, 8, 0). A target at v
    // has no direction and stays as it is, which also avoids a division by zero.
    const Extended length = movePoint().PointMoveLength;
    const Extended away = VecLength(target - v);
    if (length > 0 && away > Epsilon) target = v + (length / away) * (target - v);
    return true;
}

// Gives the 1-based place in the grid's list, 0 when no grid point lies there. Positions are
// compared, not nodes, so a vertex picked on another object at the same place counts too; of
// coinciding grid points the first wins.
long GridIndexOf(const Objektdaten* grid, const Vector3& position) {
    long index = 0;
    for (const PointNode* p : Walk(grid->firstPoint, grid->lastPoint)) {
        ++index;
        if (PointsEqual(p->position, position)) return index;
    }
    return 0;
}

// The move of one point is over: its marks (the pick's cross, the line picked
// for its direction) go before the next pick; once the point has moved, the
// marks from before no longer fit the surface either.
bool MoveOver(const PickMarkEnds& before, bool moved) {
    if (moved) FreePickMarks();
    else FreePickMarksAfter(before);
    RedrawAsShown();
    // True in both cases, so that the caller can return it directly and the edit goes on.
    return true;
}

// One support point moved; false when the net failed (shown, the edit ends).
// before: the marks made before the point was picked.
bool MoveOnePoint(SupportEdit& edit, PointNode* vertex, const SupportEditWindows& windows,
                  const PickMarkEnds& before) {
    Objektdaten* grid = edit.found.grid;
    const long index = GridIndexOf(grid, vertex->position);
    if (index == 0) return true;  // not a support point: pick again
    if (!movePoint().keep && windows.askMoveMode) windows.askMoveMode();
    const int32_t mode = std::max(movePoint().mode, 0);
    PointNode* point = At(index, grid->firstPoint, grid->lastPoint);
    const Vector3 v = point->position;
    Constraint c;
    if (!Prepare(mode, v, c)) return MoveOver(before, false);
    int32_t columns = 0, rows = 0;
    MeshGridSize(grid, columns, rows);
    const std::string status = GetStatusText();
    SetStatusText(InLanguage("wähle neue Position", "select new position"));
    const DragResult drag =
        DragFreeformControlPoint(grid, columns, rows, static_cast<int32_t>(index), mode, point, c.plane);
    SetStatusText(status);
    Vector3 target;
    if (!drag.ok || !TargetOf(mode, v, c, drag, target)) return MoveOver(before, false);
    std::string error;
    if (!MoveSupportPoint(edit, static_cast<int32_t>(index), target, error)) {
        if (windows.showError) windows.showError(error);
        return false;
    }
    ClearDisplayList();
    return MoveOver(before, true);
}

}  // namespace

void EditSupportPoints(SupportEdit& edit, const SupportEditWindows& windows) {
    ResetMovePointChoice();
    const std::string prompt = InLanguage("wähle Punkt des Stützpolygons, abbrechen <esc>",
                                          "select point of the master polygon, cancel <esc>");
    for (;;) {
        PointNode* vertex = nullptr;
        Objektdaten* object = nullptr;
        uint8_t ok = 0;
        uint16_t key = 0;
        // Taken anew before each pick, so that an abandoned move removes its own marks and leaves
        // the older ones.
        const PickMarkEnds before = CurrentPickMarkEnds();
        BeginPickMode();
        PickPoint(prompt, vertex, ok, object, key);
        EndPickMode();
        if (key == 27) break;
        if (ok && vertex && !MoveOnePoint(edit, vertex, windows, before)) break;
    }
    // The question is put after at least one successful move, and also when a refused net ended
    // the loop. Without a confirmSave callback the moves are dropped.
    FinishSupportEdit(edit, edit.changed && windows.confirmSave && windows.confirmSave());
}

}  // namespace kiv

namespace kiv {

Objektdaten* PickFreeFormSurface(bool negativeGroups) {
    Preferences& p = prefs();
    // Both preferences are changed for the duration of the pick and must be put back on the way
    // out, Esc included.
    const uint8_t texts = p.TextObjectsPickable;
    const uint8_t negative = p.NegativeGroupsPickable;
    p.TextObjectsPickable = 0;
    if (negativeGroups) p.NegativeGroupsPickable = 1;
    Objektdaten* surface = nullptr;
    BeginPickMode();
    for (;;) {
        uint8_t ok = 0;
        uint16_t key = 0;
        surface = nullptr;
        PickObject(false, MessageText(285), surface, ok, key);
        if ((ok && surface) || key == 27) break;
        // A pick that took nothing and reports no key brings the message; a key other than Esc
        // just repeats the question.
        if (key == 0) ui().showMessage(MessageRequest{MessageText(77)});  // modal, centred
    }
    EndPickMode();
    p.TextObjectsPickable = texts;
    p.NegativeGroupsPickable = negative;
    return surface;
}

}  // namespace kiv
