/*
 * Switches edges between normal and auxiliary, either picked singly or crossed by a drawn
 * polyline. Both ways gather the changed objects in the shared selection, from which they are
 * converted to stored objects at the end. Crossing is judged on projected images, and that way is
 * refused in a layout of several views. When a command makes an edge auxiliary, it also turns on
 * outline drawing in the view. A closing main window ends either way early.
 */
#include "commands/edge_characteristic.h"

#include <vector>

#include "commands/command_framework.h"
#include "commands/command_loop.h"
#include "commands/command_prompts.h"
#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/object_searches.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/axes.h"
#include "display/display_list.h"
#include "display/projection.h"
#include "display/regenerate.h"
#include "display/view_state.h"
#include "kernel/object_registration.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "picking/polygon_input.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr size_t EdgePrompt = 26;
constexpr int LockedObjectMessage = 77;
constexpr int SingleViewOnlyMessage = 75;
constexpr TextPair DrawPolylinePrompt = {"change characteristic: draw line or polygon, close by hitting <ENTER>",
                                         "Merkmal ändern: zeichne Linie(nzug), beende mit <ENTER>"};

bool Closing() { return pick().MainWindowClosing != 0; }

// Only ever sets the flag, so one flag can gather the result over many edges.
void Toggle(EdgeNode* edge, bool& madeAuxiliary) {
    edge->kind = ToggledEdgeKind(edge->kind);
    if (edge->kind == EdgeAuxiliary) madeAuxiliary = true;
}

void Select(Objektdaten* object) {
    ModelState& m = model();
    AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
}

// The changed objects keep their kinds in object texts of their own.
void StoreSelectedObjects() {
    ModelState& m = model();
    if (m.SelectionHead)
        for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail))
            if (entry->object) ConvertToStoredObjectShown(1, entry->object);
    ClearSelection();
}

void ShowToggled(bool madeAuxiliary) {
    // Auxiliary edges show only as contours, so the view must draw them so.
    if (madeAuxiliary) view().OutlineOnly = 1;
    ClearDisplayList();
    RegenerateScene(nullptr);
}

// Edges picked one by one until Esc.
void ChangeSingleEdges() {
    BeginPickMode();
    uint16_t key = 0;
    while (!Closing()) {
        PointNode *first = nullptr, *second = nullptr;
        EdgeNode* edge = nullptr;
        Objektdaten* object = nullptr;
        uint8_t ok = 0;
        PickSegment(CommandPrompt(CommandPromptsA[EdgePrompt]), first, second, edge, object, ok, key);
        if (key == PickEscKey) break;
        if (!ok || !object || !edge) continue;
        if (object->group < 0) {
            AfterInvalidPick(key, LockedObjectMessage);
            continue;
        }
        ShowToggled(ToggleCoincidentEdges(object, edge));
        Select(object);
        BeginPickMode();
    }
    // The conversion waits until the picking is over and runs even when the window is closing;
    // only the pick clean-up is skipped then.
    StoreSelectedObjects();
    if (Closing()) return;
    EndPickMode();
    EndPickAndRedraw();
}

std::vector<Vector2> DrawnImagePolyline() {
    PointNode* head = nullptr;
    PointNode* tail = nullptr;
    int32_t count = 0;
    uint8_t convex = 0;
    SetStatusText(CurrentText(DrawPolylinePrompt));
    pick().PolylineInputActive = 1;
    DrawPolygonByMouse(0, -1, prefs().CurrentColourIndex, head, tail, count, convex);
    pick().PolylineInputActive = 0;
    std::vector<Vector2> images;
    if (head)
        for (const PointNode* p : Walk(head, tail)) {
            Vector2 image;
            ProjectPoint(p->position, image);
            images.push_back(image);
        }
    // The polyline lives on only as image coordinates, so its point list can be freed here.
    FreeList(head, tail);
    return images;
}

// False when the command ends.
bool ChangeCrossedEdges() {
    const std::vector<Vector2> polyline = DrawnImagePolyline();
    if (Closing()) return false;
    // Fewer than two points make no segment, and that is how the user leaves the repeating
    // polyline mode.
    if (polyline.size() < 2) {
        EndPickMode();
        EndPickAndRedraw();
        return false;
    }
    ToggleEdgesCrossedBy(polyline);
    // False, because ToggleEdgesCrossedBy has already turned on OutlineOnly where needed.
    ShowToggled(false);
    StoreSelectedObjects();
    return true;
}

// Strict bounds leave out mere touching. For (0,0)-(4,0) and (1,-1)-(1,3) both parameters are
// 0.25, a crossing; with (1,0) as the second segment's start one parameter is 0, so it does not
// count.
bool Crosses(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
    Extended s = 0, t = 0;
    Vector2 x;
    int32_t parallel = 0;
    Line2LineIntersection(a, b, c, d, s, t, x, parallel);
    return parallel == 0 && s > 0 && s < 1 && t > 0 && t < 1;
}

bool CrossesPolyline(const Vector2& a, const Vector2& b, const std::vector<Vector2>& polyline) {
    // Adding to i, rather than subtracting from size(), keeps an empty polyline from wrapping the
    // unsigned count.
    for (size_t i = 0; i + 1 < polyline.size(); ++i)
        if (Crosses(a, b, polyline[i], polyline[i + 1])) return true;
    return false;
}

}  // namespace

// A kind other than these two is lost: two toggles turn it into auxiliary, not back.
uint8_t ToggledEdgeKind(uint8_t kind) { return kind == EdgeNormal ? EdgeAuxiliary : EdgeNormal; }

bool ToggleCoincidentEdges(Objektdaten* object, EdgeNode* edge) {
    if (!object || !edge) return false;
    EdgeRefEntry* head = nullptr;
    EdgeRefEntry* tail = nullptr;
    CollectCoincidentEdges(object, edge, head, tail);
    bool madeAuxiliary = false;
    // Each edge flips from its own kind, so a normal and an auxiliary edge in the same place swap
    // kinds.
    if (head)
        for (EdgeRefEntry* entry : Walk(head, tail)) Toggle(entry->edge, madeAuxiliary);
    FreeList(head, tail);
    return madeAuxiliary;
}

int ToggleEdgesCrossedBy(const std::vector<Vector2>& polyline) {
    ModelState& m = model();
    int toggled = 0;
    if (!m.ObjectListHead) return 0;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (object->visible != 1 || object->group < 0 || !object->firstEdge) continue;
        // The crossing test reads the projected points, so they are brought up to date first.
        ProjectObject(object);
        bool changed = false, madeAuxiliary = false;
        for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
            // One hit is enough, so an edge crossed several times is still toggled once.
            if (!CrossesPolyline(edge->startPoint->projected, edge->endPoint->projected, polyline)) continue;
            Toggle(edge, madeAuxiliary);
            changed = true;
            ++toggled;
        }
        if (madeAuxiliary) view().OutlineOnly = 1;
        if (changed) Select(object);
    }
    return toggled;
}

// Single-edge mode leaves after one pass; the polyline mode returns to the question until
// ChangeCrossedEdges reports the end.
void CmdChangeEdgeCharacteristic(const std::function<std::optional<int>()>& askMode) {
    for (;;) {
        const std::optional<int> mode = askMode();
        if (!mode) return;
        if (*mode == SingleEdges) {
            ChangeSingleEdges();
            return;
        }
        if (IsMultiViewLayout()) {
            ShowNumberedMessageNear(SingleViewOnlyMessage, 0, 0);
            return;
        }
        if (!ChangeCrossedEdges()) return;
    }
}

}  // namespace kiv
