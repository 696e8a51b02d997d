/*
 * Picks points, segments and planes, with an optional dialog that chooses how each point is
 * constructed. With the dialog, the segment and plane picks ask for their points one at a time:
 * the choice is stored in the shared pick state, PickPointIntoEdits picks by it and writes texts,
 * and the texts are read back as numbers. Enter can stand for the last point, which is then
 * derived from the view. SnapDialogConfirmed and SnapPointSkipped carry the state between these
 * steps, and the dialog picks reset both when they finish.
 */
#include "picking/snap_dialog_picks.h"

#include <optional>

#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "core/user_systems.h"
#include "display/view_state.h"
#include "picking/pick_steps.h"
#include "picking/pickers.h"
#include "picking/plane_picker.h"
#include "picking/snap_modes.h"
#include "picking/snap_points.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr int InvalidPickMessage = 78;
constexpr int32_t AllCoordinates = -1, OnlyX = 1, OnlyY = 2;

struct PointPick {
    // Empty when the pick failed or no point could be constructed.
    std::optional<Vector3> point;
    Objektdaten* object = nullptr;
};

// A vertex, or the crossing of two edges near the click.
PointPick PickPointWithSnap(const std::string& prompt) {
    PickState& p = pick();
    p.SnapToEdges = 1;
    // Cleared before and after the pick, so that no edge from one pick carries over into another.
    p.SnapEdge = nullptr;
    PointPick result;
    PointNode* vertex = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    PickPoint(prompt, vertex, ok, result.object, key);
    // Tells Enter apart from a miss. PickDialogPoint reads it after the texts have come back
    // unfilled.
    p.SnapPointSkipped = key == PickEnterKey;
    // Success without a vertex means a crossing of edges, whose position is in SnapPoint rather
    // than in a node.
    if (ok) result.point = vertex ? vertex->position : p.SnapPoint;
    p.SnapToEdges = 0;
    p.SnapEdge = nullptr;
    return result;
}

// Modes 1 to 4: a point constructed on a picked segment.
PointPick PickPointOnSegment(int32_t mode, const SnapDialogChoice& choice) {
    PickState& p = pick();
    const std::string prompt =
        std::string(SnapModeText(mode, prefs().CurrentLanguage)) + ": " + PromptText(SegmentPrompt);
    PointPick result;
    PointNode *point1 = nullptr, *point2 = nullptr;
    EdgeNode* edge = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    p.SnapToEdges = 1;
    PickSegment(prompt, point1, point2, edge, result.object, ok, key);
    p.SnapToEdges = 0;
    p.SnapEdge = nullptr;
    // A failed pick returns quietly; the message below is kept for a pick that succeeded but gives
    // no point.
    if (!ok) return result;
    const SnapValues values = ReadSnapValues(choice.ratio1, choice.ratio2, choice.distance);
    // Enter after one point leaves no segment to construct on.
    if (point1 && point2)
        result.point = SnapPointOnSegment(mode, point1->position, point2->position, values.ratio1, values.ratio2,
                                          values.distance);
    if (!result.point) ShowPickMessage(InvalidPickMessage);
    return result;
}

PointPick PickObjectCentre() {
    const std::string prompt =
        std::string(SnapModeText(SnapObjectCentre, prefs().CurrentLanguage)) + ":" + PromptText(ObjectPrompt);
    PointPick result;
    uint8_t ok = 0;
    uint16_t key = 0;
    PickObject(false, prompt, result.object, ok, key);
    // The object's stored inside point serves as its centre.
    if (ok && result.object) result.point = result.object->insidePoint;
    return result;
}

PointPick PickByDialogMode(const std::string& prompt) {
    const SnapDialogChoice& choice = pick().LastSnapChoice;
    switch (choice.mode) {
    case SnapMidpoint:
    case SnapInnerDivision:
    case SnapOuterDivision:
    case SnapAtDistance: return PickPointOnSegment(choice.mode, choice);
    case SnapObjectCentre: return PickObjectCentre();
    default: return PickPointWithSnap(prompt);
    }
}

// The dialog's answer is kept for the point pick and for the dialog's next showing.
bool AskSnapMode(const std::string& status) {
    SetStatusText(status);
    PickState& p = pick();
    const SnapDialogChoice choice = ui().chooseSnapMode();
    // Cancelling keeps the earlier choice for the next showing, but the cleared flag stops
    // PickPointIntoEdits from using it.
    if (choice.ok) p.LastSnapChoice = choice;
    p.SnapDialogConfirmed = choice.ok ? 1 : 0;
    return choice.ok;
}

// Cancelled means the dialog was refused, Skipped that Enter was pressed in the point pick, and
// Missed that the pick gave no point for another reason. Only Skipped lets a caller derive the
// point.
enum class DialogPoint { Taken, Skipped, Cancelled, Missed };

// One point through the dialog, read back from its texts as an edit would be.
DialogPoint PickDialogPoint(const std::string& status, Vector3& point) {
    if (!AskSnapMode(status)) return DialogPoint::Cancelled;
    // The strings are local, so the caller's edit fields are not touched. The point takes on the
    // precision of the formatted texts, not that of the pick.
    std::string x, y, z;
    if (!PickPointIntoEdits(status, AllCoordinates, false, x, y, z))
        return pick().SnapPointSkipped ? DialogPoint::Skipped : DialogPoint::Missed;
    point = Vector3{};
    TryParseNumber(x, point.x);
    TryParseNumber(y, point.y);
    TryParseNumber(z, point.z);
    return DialogPoint::Taken;
}

std::string NumberedPrompt(const std::string& prompt, size_t pointPrompt) {
    return prompt + PromptText(pointPrompt) + PromptText(CancelPrompt);
}

void WriteCoordinates(const Vector3& point, int32_t which, std::string& xText, std::string& yText,
                      std::string& zText) {
    if (which == AllCoordinates) {
        xText = FormatNumber(NumberDecimals, point.x);
        yText = FormatNumber(NumberDecimals, point.y);
        zText = FormatNumber(NumberDecimals, point.z);
    } else {
        // A single coordinate goes into zText whichever axis it belongs to, and the other two
        // texts stay as they are. For the point (1,2,3), OnlyY writes the 2 there.
        zText = FormatNumber(NumberDecimals, which == OnlyX ? point.x : which == OnlyY ? point.y : point.z);
    }
}

}  // namespace

bool PickPointIntoEdits(const std::string& prompt, int32_t which, bool inUserSystem, std::string& xText,
                        std::string& yText, std::string& zText) {
    PickState& p = pick();
    // Reset first, so that a skip left from an earlier pick is not taken for one in this pick.
    p.SnapPointSkipped = 0;
    // Both are needed: the preference alone, without a confirmed dialog, still gives the ordinary
    // snap pick.
    const bool byDialog = prefs().ExtendedSnap && p.SnapDialogConfirmed;
    const PointPick picked = byDialog ? PickByDialogMode(prompt) : PickPointWithSnap(prompt);
    if (!picked.point) return false;
    Vector3 point = *picked.point;
    // The marks are set while point is still in world coordinates; the change to the user system
    // below affects only the texts.
    MarkPointCross(point);
    if (byDialog) AppendMarkedPoint(point);
    if (inUserSystem) WorldToUserCoords(*picked.point, point);
    WriteCoordinates(point, which, xText, yText, zText);
    // Picking a single coordinate leaves the object remembered from before in place.
    if (which == AllCoordinates) p.PickedObject = picked.object;
    return true;
}

// Chooses between the dialog and a direct pick. Only the direct pick can deliver an edge and an
// object; the dialog sets both to null.
void PickSegmentWithSnap(const std::string& prompt, PointNode*& point1, PointNode*& point2, EdgeNode*& edge,
                         Objektdaten*& object, uint8_t& ok, uint16_t& key) {
    if (prefs().ExtendedSnap) return PickSegmentBySnapDialog(prompt, point1, point2, edge, object, ok, key);
    PickState& p = pick();
    p.SnapToEdges = 1;
    p.SnapEdge = nullptr;
    PickSegment(prompt, point1, point2, edge, object, ok, key);
    p.SnapToEdges = 0;
    p.SnapEdge = nullptr;
}

// The points returned are scratch nodes kept in the model, shared with PickPlaneBySnapDialog. A
// later dialog pick overwrites them, so a caller that needs them longer must copy the positions.
// If the second point fails, point1 is already set while ok is 0, so ok has to be tested first.
void PickSegmentBySnapDialog(const std::string& prompt, PointNode*& point1, PointNode*& point2, EdgeNode*& edge,
                             Objektdaten*& object, uint8_t& ok, uint16_t& key) {
    point1 = point2 = nullptr;
    edge = nullptr;
    object = nullptr;
    ok = 0;
    // With the preference off, key keeps the value the caller passed in.
    if (!prefs().ExtendedSnap) return;
    ModelState& m = model();
    PickState& p = pick();
    Vector3 first, second;
    key = PickEscKey;
    if (PickDialogPoint(NumberedPrompt(prompt, FirstPointPrompt), first) == DialogPoint::Taken) {
        point1 = FillScratchNode(m.SnapDialogPoints[0], first);
        const DialogPoint end = PickDialogPoint(NumberedPrompt(prompt, SecondPointPrompt), second);
        if (end == DialogPoint::Taken) {
            point2 = FillScratchNode(m.SnapDialogPoints[1], second);
            ok = 1;
            key = 0;
        } else if (end == DialogPoint::Skipped) {
            // Enter for the second point gives a segment along the line of sight through the
            // first. From (0,0,0) with the view direction (0,0,-1) the end is (0,0,1).
            point2 = FillScratchNode(m.SnapDialogPoints[1], first - view().ViewDirection);
            ok = 1;
            key = PickEnterKey;
        }
    }
    // Without this a later PickPointIntoEdits would still pick by the dialog's last mode.
    p.SnapDialogConfirmed = 0;
    p.SnapPointSkipped = 0;
    SetStatusText("");
}

// Collects up to three points and builds the plane from them. plane and normal are meaningful only
// when ok is set.
void PickPlaneBySnapDialog(const std::string& prompt, Plane& plane, Vector3& normal, Objektdaten*& object,
                           uint8_t& ok, uint16_t& key) {
    object = nullptr;
    ok = 0;
    if (!prefs().ExtendedSnap) return;
    ModelState& m = model();
    PickState& p = pick();
    const size_t prompts[3] = {FirstPointPrompt, SecondPointPrompt, ThirdPointPrompt};
    Vector3 points[3];
    DialogPoint last = DialogPoint::Missed;
    size_t count = 0;
    // count ends as the number of points taken, because a failed pick leaves the loop before the
    // increment.
    for (; count < 3; ++count) {
        last = PickDialogPoint(NumberedPrompt(prompt, prompts[count]), points[count]);
        if (last != DialogPoint::Taken) break;
    }
    // Enter is a point only at the third pick.
    const bool derived = count == 2 && last == DialogPoint::Skipped;
    if (derived) points[2] = PointTowardsViewer(points[0]);
    key = PickEscKey;
    if (count == 3 || derived) {
        for (size_t i = 0; i < 3; ++i) FillScratchNode(m.SnapDialogPoints[i], points[i]);
        // Three points need not define a plane. If they do not, ok becomes 0 and key keeps the Esc
        // set above.
        ok = PlaneFromPickedPoints(m.SnapDialogPoints[0], m.SnapDialogPoints[1], m.SnapDialogPoints[2], plane,
                                   normal);
        if (ok) key = derived ? PickEnterKey : 0;
    }
    p.SnapDialogConfirmed = 0;
    p.SnapPointSkipped = 0;
    SetStatusText("");
}

PickedPlane PickPlaneWithSnap(const std::string& prompt) {
    PickedPlane p;
    // Saved because the dialog pick overwrites the status text and clears it at its end; it is put
    // back after either way of picking.
    const std::string status = GetStatusText();
    if (prefs().ExtendedSnap) {
        PickPlaneBySnapDialog("", p.plane, p.normal, p.object, p.ok, p.key);
    } else {
        FaceNode* face = nullptr;
        EdgeUseNode* edgeUse = nullptr;
        PickPlane(prompt, p.ok, p.normal, p.plane, p.object, face, edgeUse, p.key);
    }
    SetStatusText(status);
    return p;
}

}  // namespace kiv
