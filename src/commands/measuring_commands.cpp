/*
 * Each command picks its elements in a repeating loop, has the text computed and shows it below
 * the last click. An invalid pick at any stage drops the whole round and asks for the first
 * element again, while Esc ends the loop. The point and segment commands first look for an element
 * that is already picked; if there is one they show its information once, reset the pick state and
 * do not loop. The distance and angle commands also highlight lines and feet in the views as a
 * round proceeds.
 */
#include "commands/measuring_commands.h"

#include <algorithm>

#include "commands/command_framework.h"
#include "commands/command_loop.h"
#include "commands/command_prompts.h"
#include "commands/info_texts.h"
#include "commands/measurement_texts.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "picking/pickers.h"
#include "picking/snap_dialog_picks.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr int32_t BelowClick = 15;
constexpr uint8_t Highlighted = 2;
// Entries of the prompt table.
constexpr size_t PointPrompt = 24, SegmentPrompt = 25, PointLinePrompts = 39, PointPlanePrompts = 41,
                 LineLinePrompts = 43, AnglePrompts = 45, PlanePlanePrompts = 47, LinePlanePrompts = 49;

// How one pick ended: an element taken, an invalid pick (asked again), or Esc.
enum class Picked { Taken, Invalid, Esc };
// Called for picks that were not Taken; only Esc stops the loop.
CommandStep StepAfter(Picked picked) { return picked == Picked::Esc ? CommandStep::Stop : CommandStep::Again; }

std::string Prompt(size_t entry) { return CommandPrompt(CommandPromptsA[entry]); }

// Centred under the last click, a little below it, beside the picks that go on.
void ShowBelowClick(const std::string& text) {
    // The click is held in drawing pixels and is converted to screen pixels in place. x is then
    // kept at 1 or more: a click that lands on screen at (0, 200) puts the message at (1, 215).
    int32_t x = pick().LastClick.x, y = pick().LastClick.y;
    ui().drawingPixelOnScreen(x, y);
    ShowMessageNear(text, std::max(x, 1), y + BelowClick);
}

struct PickedLine {
    Vector3 a, b;
    EdgeNode* edge = nullptr;
    PointNode *p1 = nullptr, *p2 = nullptr;
};

// A segment: an edge or two points; with snap also crossings of edges. Esc
// gives Stop; any other invalid pick Again.
Picked PickLine(size_t entry, bool second, PickedLine& line, bool snap = true) {
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    // Set for this one pick and cleared before the first return below, so no outcome leaves the
    // next pick using the second nodes.
    pick().UseSecondSnapNodes = second ? 1 : 0;
    // Extended snap overrides a caller that asked for no snap, so even CmdMeasureSegment goes
    // through the snapping picker then.
    if (snap || prefs().ExtendedSnap) PickSegmentWithSnap(Prompt(entry), line.p1, line.p2, line.edge, object, ok, key);
    else PickSegment(Prompt(entry), line.p1, line.p2, line.edge, object, ok, key);
    pick().UseSecondSnapNodes = 0;
    // Esc is tested first because the next line treats every nonzero key as an invalid pick, which
    // would keep the loop running. That line also makes sure both nodes exist before they are
    // read; an edge is not required, since two points make a segment as well.
    if (key == PickEscKey) return Picked::Esc;
    if (!ok || key != 0 || !line.p1 || !line.p2) return Picked::Invalid;
    // The positions are copied, so the geometry of a first line no longer depends on its nodes
    // while the second is being picked.
    line.a = line.p1->position;
    line.b = line.p2->position;
    return Picked::Taken;
}

Picked PickMeasuredPoint(size_t entry, Vector3& point) {
    uint16_t key = 0;
    // The key is compared only after the call has filled it in. A position that comes with a key
    // does not count as taken.
    const bool taken = PickConstructionPosition(Prompt(entry), point, key) && key == 0;
    if (key == PickEscKey) return Picked::Esc;
    return taken ? Picked::Taken : Picked::Invalid;
}

Picked PickMeasuredPlane(size_t entry, Plane& plane) {
    const PickedPlane picked = PickPlaneWithSnap(Prompt(entry));
    // Esc has to be told from a failed pick before ok is looked at, or it would only restart the
    // round.
    if (picked.key == PickEscKey) return Picked::Esc;
    if (!picked.ok) return Picked::Invalid;
    plane = picked.plane;
    return Picked::Taken;
}

void DrawSegment(const Vector3& a, const Vector3& b) {
    displayServices().drawEdgeInAllViews(a, b, Highlighted, true);
}

}  // namespace

void CmdMeasurePoint() {
    PickState& p = pick();
    // A point picked before the command started is answered at once, without a prompt.
    if (p.PickedPoint) {
        ShowPointInfo(p.PickedPoint);
        ResetPickState();
        return;
    }
    RunWithEdgeSnap([] {
        Vector3 point;
        const Picked step = PickMeasuredPoint(PointPrompt, point);
        if (step != Picked::Taken) return StepAfter(step);
        // The string world is used twice: it first carries the text in the active user system,
        // which is moved into text, and is then overwritten with the world text. The user system's
        // part therefore stands first.
        std::string text = "$", world;
        if (model().ActiveUserSystem) {
            PointInfoTextInUserSystem(point, world);
            text += world + "\n";
        }
        PointInfoText(point, world);
        ShowBelowClick(text + world);
        return CommandStep::Again;
    });
    ResetPickState();
}

void CmdMeasureSegment() {
    PickState& p = pick();
    if (p.PickedEdge) {
        ShowSegmentInfo(p.PickedEdge);
        ResetPickState();
        return;
    }
    // Edge snapping is off here, and the pick below also asks for no snap, so crossings of edges
    // are offered only under extended snap.
    p.SnapToEdges = 0;
    RunRepeatingCommand([] {
        PickedLine line;
        const Picked step = PickLine(SegmentPrompt, false, line, false);
        if (step != Picked::Taken) return StepAfter(step);
        std::string text = "$", world;
        if (model().ActiveUserSystem) {
            // The edge may be null after a two-point pick, so both nodes are passed with it.
            SegmentInfoTextInUserSystem(line.edge, line.p1, line.p2, world);
            text += world + "\n\n";
        }
        SegmentInfoText(line.edge, line.p1, line.p2, world);
        ShowBelowClick(text + world);
        return CommandStep::Again;
    });
    ResetPickState();
}

void CmdDistancePointLine() {
    RunWithEdgeSnap([] {
        Vector3 point;
        PickedLine line;
        Picked step = PickMeasuredPoint(PointLinePrompts, point);
        if (step == Picked::Taken) step = PickLine(PointLinePrompts + 1, false, line);
        if (step != Picked::Taken) return StepAfter(step);
        Vector3 foot;
        const std::string text = DistancePointLineText(point, line.a, line.b, foot);
        // An empty text means the two line points coincide and there is no foot. Leaving here
        // keeps the unset foot from being marked or drawn.
        if (text.empty()) return CommandStep::Again;
        displayServices().markSpacePoint(foot);
        DrawSegment(point, foot);
        DrawSegment(line.a, line.b);
        ShowBelowClick(text);
        return CommandStep::Again;
    });
}

void CmdDistancePointPlane() {
    RunWithEdgeSnap([] {
        Vector3 point;
        Plane plane;
        Picked step = PickMeasuredPoint(PointPlanePrompts, point);
        if (step == Picked::Taken) step = PickMeasuredPlane(PointPlanePrompts + 1, plane);
        if (step != Picked::Taken) return StepAfter(step);
        Vector3 foot;
        const std::string text = DistancePointPlaneText(point, plane, foot);
        // Without a usable normal there is no foot to draw to.
        if (text.empty()) return CommandStep::Again;
        DrawSegment(point, foot);
        ShowBelowClick(text);
        return CommandStep::Again;
    });
}

void CmdDistanceLineLine() {
    RunWithEdgeSnap([] {
        PickedLine first, second;
        Picked step = PickLine(LineLinePrompts, false, first);
        if (step == Picked::Taken) {
            // The first line is highlighted at once, so the user sees it while picking the second.
            // It is drawn even if the second pick then fails.
            DrawSegment(first.a, first.b);
            // Passing true makes this pick use the second snap nodes.
            step = PickLine(LineLinePrompts + 1, true, second);
        }
        if (step != Picked::Taken) return StepAfter(step);
        DrawSegment(second.a, second.b);
        Vector3 foot1, foot2;
        bool perpendicular = false;
        const std::string text = DistanceLineLineText(first.a, first.b, second.a, second.b, foot1, foot2,
                                                      perpendicular);
        // Crossing, identical and parallel lines leave the flag false, so no connecting segment is
        // drawn for them. Their text is never empty, so it needs no check.
        if (perpendicular) DrawSegment(foot1, foot2);
        ShowBelowClick(text);
        return CommandStep::Again;
    });
}

void CmdAngleLineLine() {
    RunWithEdgeSnap([] {
        PickedLine first, second;
        Picked step = PickLine(AnglePrompts, false, first);
        if (step == Picked::Taken) {
            DrawSegment(first.a, first.b);
            step = PickLine(AnglePrompts + 1, true, second);
        }
        if (step != Picked::Taken) return StepAfter(step);
        DrawSegment(second.a, second.b);
        ShowBelowClick(AngleText(AngleBetweenSegments(first.a, first.b, second.a, second.b)));
        return CommandStep::Again;
    });
}

void CmdAnglePlanePlane() {
    // Only planes are picked, so the loop runs without the edge snap wrapper.
    RunRepeatingCommand([] {
        Plane first, second;
        Picked step = PickMeasuredPlane(PlanePlanePrompts, first);
        if (step == Picked::Taken) step = PickMeasuredPlane(PlanePlanePrompts + 1, second);
        if (step != Picked::Taken) return StepAfter(step);
        ShowBelowClick(AngleText(AngleBetweenPlanes(first, second)));
        return CommandStep::Again;
    });
}

void CmdAngleLinePlane() {
    RunRepeatingCommand([] {
        PickedLine line;
        Plane plane;
        // Edge snapping is on for the line pick alone. It goes off before the result is looked at,
        // so the plane pick runs without it and Esc cannot leave it on.
        pick().SnapToEdges = 1;
        Picked step = PickLine(LinePlanePrompts, false, line);
        pick().SnapToEdges = 0;
        if (step == Picked::Taken) {
            DrawSegment(line.a, line.b);
            step = PickMeasuredPlane(LinePlanePrompts + 1, plane);
        }
        if (step != Picked::Taken) return StepAfter(step);
        ShowBelowClick(AngleText(AngleLinePlane(line.a, line.b, plane)));
        return CommandStep::Again;
    });
}

}  // namespace kiv
