/*
 * Sets the view direction or the principal point from something picked in the drawing. The three
 * side-view commands run inside RunSidePick, which puts the pick between BeginPickMode and
 * EndPickMode and redraws at the end. The picked direction becomes a longitude and latitude
 * through DirectionToViewAngles and enters the view state through SetAxonometricAngles.
 * AxoLongitude and AxoLatitude are only read here, as the angles to fall back on.
 * PickPrincipalPoint hands its point back as texts.
 */
#include "commands/view_by_picking.h"

#include "commands/command_framework.h"
#include "commands/command_loop.h"
#include "commands/command_prompts.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/projection.h"
#include "display/regenerate.h"
#include "display/view_angles.h"
#include "display/view_state.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "picking/plane_picker.h"
#include "picking/snap_dialog_picks.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr size_t AlongSegmentPrompt = 33, NormalToSegmentPrompt = 34, NormalToPlanePrompt = 35;
constexpr size_t SelectLineEnding = 4, CancelEnding = 10;
constexpr TextPair SelectWord = {"select", "wähle"};
constexpr int AllEdgesArePointsMessage = 12;
constexpr int ModalMessage = 0;

std::string PromptWithEnding(size_t entry, bool selectLine) {
    std::string prompt = CurrentText(CommandPromptsA[entry]);
    if (selectLine) prompt += CurrentText(PromptTexts[SelectLineEnding]);
    return prompt + CurrentText(PromptTexts[CancelEnding]);
}

// The two ends of a picked segment; false for an invalid or cancelled pick.
bool PickSegmentEnds(const std::string& prompt, Vector3& first, Vector3& second) {
    PointNode *p1 = nullptr, *p2 = nullptr;
    EdgeNode* edge = nullptr;
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    PickSegmentWithSnap(prompt, p1, p2, edge, object, ok, key);
    // Two equal nodes are refused because their difference, which the caller uses as the view
    // direction, would be the zero vector.
    if (!ok || key != 0 || !p1 || !p2 || p1 == p2) return false;
    first = p1->position;
    second = p2->position;
    return true;
}

bool PickPlaneNormal(const std::string& prompt, Vector3& normal) {
    uint8_t ok = 0;
    uint16_t key = 0;
    Plane plane;
    Objektdaten* object = nullptr;
    // The snap dialog route gets the bare prompt text without the endings, so the prompt parameter
    // serves only the direct pick.
    if (prefs().ExtendedSnap) {
        PickPlaneBySnapDialog(CurrentText(CommandPromptsA[NormalToPlanePrompt]), plane, normal, object, ok, key);
    } else {
        FaceNode* face = nullptr;
        EdgeUseNode* use = nullptr;
        PickPlane(prompt, ok, normal, plane, object, face, use, key);
    }
    return ok && key == 0;
}

// The values must be in the view state before SetUpProjection is called, which takes no arguments.
void SetAxonometricAngles(Extended longitude, Extended latitude) {
    ViewState& v = view();
    v.ProjectionType = ProjectionAxonometric;
    v.PrincipalDistanceSquared = 0;
    v.ViewLongitude = longitude;
    v.ViewLatitude = latitude;
    SetUpProjection();
}

// The view along the direction drawn, under the axonometry's button; the
// axonometry keeps its own angles, so that its button shows it again. When
// every edge shows as a point, the axonometry comes back after message 12.
void ShowSideView(Extended longitude, Extended latitude) {
    ViewState& v = view();
    ResetViewSelection(v.ViewAxonometric);
    SetAxonometricAngles(longitude, latitude);
    RegenerateScene(nullptr);
    // The display list tells whether anything was drawn, so this test has to follow the redraw.
    // After the fallback no redraw is needed here, as RunSidePick does one.
    if (model().DisplayListCount != 0) return;
    ShowNumberedMessageNear(AllEdgesArePointsMessage, ModalMessage, ModalMessage);
    SetAxonometricAngles(v.AxoLongitude, v.AxoLatitude);
}

// The pick runs in pick mode; the drawing is built anew in every case.
template <typename Pick>
void RunSidePick(Pick&& pickAndShow) {
    BeginPickMode();
    // A cancelled pick returns from the callable only, so pick mode is still ended and the scene
    // redrawn.
    pickAndShow();
    EndPickMode();
    RegenerateScene(nullptr);
}

void SideViewOfSegment(size_t prompt, bool selectLine, bool normal) {
    RunSidePick([&] {
        Vector3 first, second;
        if (!PickSegmentEnds(PromptWithEnding(prompt, selectLine), first, second)) return;
        Extended L = 0, B = 0;
        DirectionToViewAngles(first - second, L, B);
        if (normal) {
            // Turns the direction a quarter circle towards zero: 120 becomes 30 and -120 becomes
            // -30. Angles from -180 to 180 thus end between -90 and 90. The latitude of 0 makes
            // the view horizontal even for a sloping segment.
            L = L >= 0 ? L - 90 : L + 90;
            B = 0;
        }
        ShowSideView(L, B);
        regenerate().ViewByDirection = 1;
    });
}

}  // namespace

void CmdSideViewAlongSegment() { SideViewOfSegment(AlongSegmentPrompt, false, false); }

void CmdSideViewNormalToSegment() { SideViewOfSegment(NormalToSegmentPrompt, true, true); }

void CmdSideViewNormalToPlane() {
    RunSidePick([] {
        Vector3 normal;
        if (!PickPlaneNormal(PromptWithEnding(NormalToPlanePrompt, true), normal)) return;
        Extended L = 0, B = 0;
        DirectionToViewAngles(normal, L, B);
        // Unlike ShowSideView, this neither draws nor looks for an empty display list; the drawing
        // comes from RunSidePick.
        ResetViewSelection(view().ViewAxonometric);
        SetAxonometricAngles(L, B);
        regenerate().ViewByDirection = 1;
    });
}

bool PickPrincipalPoint(std::string& x, std::string& y, std::string& z) {
    const std::string prompt = CurrentText(SelectWord) + CurrentText(PromptTexts[CancelEnding]);
    PickState& p = pick();
    if (prefs().ExtendedSnap) {
        SetStatusText(prompt);
        const SnapDialogChoice choice = ui().chooseSnapMode();
        // A cancelled dialog keeps the last snap choice and does not end the routine: the pick
        // below still runs and sees SnapDialogConfirmed as 0.
        p.SnapDialogConfirmed = choice.ok ? 1 : 0;
        if (choice.ok) p.LastSnapChoice = choice;
        SetStatusText("");
    }
    BeginPickMode();
    // The result is held back until pick mode has ended and the redraw is done, so both happen for
    // a cancelled pick too.
    const bool taken = PickPointIntoEdits(prompt, -1, false, x, y, z);
    EndPickMode();
    EndPickAndRedraw();
    return taken;
}

}  // namespace kiv
