/*
 * Removes edges or faces with the mouse. A two-letter mode is split into what goes and how, a
 * working object is found where the way needs one, and passes repeat until one of them reports the
 * end. Each pass leaves through FinishPass, which ends the busy state, redraws, and stores the
 * object only if something of it was removed. Picking one by one takes its object from the pick
 * itself, while the drawn ways keep one object through the whole loop.
 */
#include "commands/edge_face_deletion_picks.h"

#include <vector>

#include "commands/command_framework.h"
#include "core/face_removal.h"
#include "core/failure_message.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "display/projection.h"
#include "display/regenerate.h"
#include "kernel/edge_face_removal.h"
#include "kernel/edge_face_selection.h"
#include "kernel/object_registration.h"
#include "kernel/plane_cut_routines.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "picking/plane_picker.h"
#include "picking/polygon_input.h"
#include "platform/failure_window.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"

namespace kiv {
namespace {

constexpr TextPair FacePrompt = {" DELETE FACET: ", " FLÄCHE ENTFERNEN: "};
constexpr TextPair EdgePrompt = {" DELETE EDGE: select edge", " KANTE ENTFERNEN: wähle Kante"};
constexpr TextPair EdgesBusy = {"DELETE EDGES ...", "KANTEN ENTFERNEN ..."};
constexpr TextPair FacesBusy = {"DELETE FACETS ...", "FLÄCHEN ENTFERNEN ..."};
constexpr TextPair NoFaces = {"The selected object has no facets", "Das gewählte Objekt hat keine Flächen"};
constexpr TextPair OneFace = {"DELETE FACET ...", "ENTFERNE FLÄCHE ..."};
constexpr TextPair OneEdge = {"DELETE EDGE ...", "ENTFERNE KANTE ..."};
constexpr TextPair AllFaces = {"DELETE FACETS ...", "ENTFERNE FLÄCHEN ..."};
constexpr TextPair LinePrompt = {"DEL.: draw line or polygon, close by hitting <ENTER>",
                                 "ENTF.: zeichne Linie(nzug), beende mit <ENTER>"};
constexpr TextPair WindowPrompt = {"DEL.: draw polygon (window), close it by hitting <ENTER>",
                                   "ENTF.: zeichne Fenster, schließe mit <ENTER>"};
constexpr TextPair EdgesInsert = {"EDGES ", "KANTEN "};
constexpr TextPair FacesInsert = {"FACETS ", "FLÄCHEN "};

void Message(int n) { ShowNumberedMessageNear(n, 0, 60); }

std::string Cancel() { return CurrentText(PromptTexts[10]); }

void Busy(const TextPair& status) {
    SetStatusText(CurrentText(status));
    ui().setBusy(true);
}

// Redraws, and records the object when something of it went.
void FinishPass(Objektdaten* object, bool removed) {
    ui().setBusy(false);
    RegenerateScene(nullptr);
    // The object is null after a pick that hit nothing, so both conditions are needed before
    // storing.
    if (removed && object != nullptr) ConvertToStoredObjectShown(1, object);
}

// A negative group number marks a locked object. Null counts as unlocked, so callers test for a
// missing object themselves.
bool Locked(const Objektdaten* object) { return object != nullptr && object->group < 0; }

// Leaves the busy state on; the caller's FinishPass switches it off.
bool RemoveAllFaces(Objektdaten* object) {
    Busy(AllFaces);
    return RemoveAllObjectFaces(object);
}

// Texts are passed over; null when no other object is visible.
Objektdaten* FirstVisibleObject() {
    for (Objektdaten* object : ListEnds<Objektdaten>{model().ObjectListHead, model().ObjectListTail})
        if (object->visible == 1 && !object->textData) return object;
    return nullptr;
}

int VisibleObjects() { return model().ObjectCount - model().HiddenObjectCount; }

// The working object of the drawn ways; nil ends the command.
Objektdaten* ChooseObject(bool faces) {
    // Comes round again only after a faceless object was chosen while at least two objects are
    // visible.
    for (;;) {
        Objektdaten* object = nullptr;
        if (VisibleObjects() >= 2) {
            uint8_t ok = 0;
            uint16_t key = 0;
            PickObject(false, CurrentText(PromptTexts[6]) + Cancel(), object, ok, key);
            // A locked object ends the command just as a failed pick does; Esc ends it without the
            // message.
            if (ok == 0 || Locked(object)) {
                if (key != EscKey) Message(77);
                RegenerateScene(nullptr);
                return nullptr;
            }
        } else {
            object = FirstVisibleObject();
        }
        // Edges set no condition on the object here. A null object leaves here too and ends the
        // command in the caller.
        if (object == nullptr || !faces || object->firstFace != nullptr) return object;
        ShowMessageNear(CurrentText(NoFaces), 0, 100);
        RegenerateScene(nullptr);
        // With a single visible object the next round would take the same faceless one without a
        // pick, and the loop would never end.
        if (VisibleObjects() < 2) return nullptr;
    }
}

// One face picked and removed; false once Esc ended the pick.
bool DeletePickedFace() {
    uint8_t ok = 0;
    uint16_t key = 0;
    Vector3 normal;
    Plane plane;
    Objektdaten* object = nullptr;
    FaceNode* face = nullptr;
    EdgeUseNode* use = nullptr;
    const std::string prompt = CurrentText(FacePrompt) + CurrentText(PromptTexts[5]) +
                               CurrentText(PromptTexts[4]) + Cancel();
    PickPlane(prompt, ok, normal, plane, object, face, use, key);
    bool removed = false;
    // The lock is tested before the face, so a locked object gets message 77 whether or not a face
    // was hit.
    if (ok != 0 && Locked(object)) {
        Message(77);
    } else if (ok == 0 || face == nullptr) {
        if (key != EscKey) Message(78);
    } else {
        Busy(OneFace);
        RemoveObjectFaces(object, face, removed);
    }
    FinishPass(object, removed);
    return key != EscKey;
}

// Works like DeletePickedFace: a miss or a refused edge still returns true, so the user can pick
// again, and only Esc ends the passes.
bool DeletePickedEdge() {
    PointNode *point1 = nullptr, *point2 = nullptr;
    EdgeNode* edge = nullptr;
    Objektdaten* object = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
    PickSegment(CurrentText(EdgePrompt) + Cancel(), point1, point2, edge, object, ok, key);
    bool removed = false;
    if (ok != 0 && Locked(object)) {
        Message(77);
    } else if (ok != 0 && edge != nullptr && object != nullptr) {
        // The last edge of an object is refused: with edgeCount 2 the removal runs, with 1 message
        // 135 appears and the object stays as it was.
        if (object->edgeCount > 1) {
            Busy(OneEdge);
            DeleteEdgeWithFaces(edge, object);
            removed = true;
        } else {
            Message(135);
        }
    } else if (ok != 0) {
        Message(26);
    } else if (key == EnterKey) {
        Message(78);
    }
    FinishPass(object, removed);
    return key != EscKey;
}

// Returns the drawn points in image coordinates, in drawing order, because the selection compares
// them with the object as it appears in the view. The point chain made by the drawing belongs to
// this function and is freed once projected.
std::vector<Vector2> DrawnImagePolyline(bool window, bool faces) {
    const TextPair& prompt = window ? WindowPrompt : LinePrompt;
    SetStatusText(CurrentText(prompt) + CurrentText(faces ? FacesInsert : EdgesInsert) + Cancel());
    PointNode *head = nullptr, *tail = nullptr;
    int32_t count = 0;
    uint8_t convex = 0;
    DrawPolygonByMouse(0, -1, prefs().CurrentColourIndex, head, tail, count, convex);
    std::vector<Vector2> image;
    for (PointNode* point : ListEnds<PointNode>{head, tail}) {
        Vector2 p;
        ProjectPoint(point->position, p);
        image.push_back(p);
    }
    FreePointChain(head, tail);
    return image;
}

// One drawn line or window; false when too few points end the command.
bool DeleteByDrawing(Objektdaten* object, bool faces, bool window) {
    const std::vector<Vector2> drawn = DrawnImagePolyline(window, faces);
    Busy(faces ? FacesBusy : EdgesBusy);
    // A window needs three points and a line two: two drawn points end the window way but pass as
    // a line. The busy state is already on here, so this exit needs FinishPass as well.
    if (drawn.size() < (window ? 3u : 2u)) {
        FinishPass(object, false);
        return false;
    }
    ListEnds<EdgeRefEntry> set;
    if (window)
        SelectEdgesInWindow(object, drawn, set);
    else
        SelectEdgesCrossedByLine(object, drawn, set);
    const Outcome<bool> removed = RemoveSelectedEdgesOrFaces(object, set, faces, window);
    // A failure is told but does not end the command; the user may draw again.
    if (!removed) ShowFailureNear(removed.failure(), 0, 60);
    FreeList(set);
    // The value is read only after success, so a failed removal never stores the object.
    FinishPass(object, removed && removed.value());
    return true;
}

void RunPasses(char way, bool faces, Objektdaten* object) {
    BeginPickMode();
    for (;;) {
        bool goOn = false;
        // The letter 'O' never arrives here, so what is neither 'E' nor 'F' is a drawn line.
        if (way == 'E')
            goOn = faces ? DeletePickedFace() : DeletePickedEdge();
        else
            goOn = DeleteByDrawing(object, faces, way == 'F');
        if (!goOn) break;
        BeginPickMode();
    }
    EndPickMode();
}

}  // namespace

void DeleteEdgesOrFaces(const std::string& mode) {
    // For example "KE" picks edges one by one and "FL" removes the faces crossed by a drawn line.
    if (mode.size() != 2) return;
    const bool faces = mode[0] == 'F';
    const char way = mode[1];
    if (faces && model().FaceCount == 0) return;
    Objektdaten* object = nullptr;
    // An object preset by the pop-up is used without asking and skips the edge count test below.
    const bool preset = prefs().SelectionPreset != 0 && pick().PickedObject != nullptr;
    if (preset) {
        object = pick().PickedObject;
    } else {
        if (!faces && model().EdgeCount < 2) return;
        // Picking one by one needs no object beforehand, so it stays null for that way.
        if (way != 'E') object = ChooseObject(faces);
        if (way != 'E' && object == nullptr) return;
    }
    // The way never changes inside, so this loop ends through its returns: after one preset
    // object, when fewer than two objects are visible, or when no further one is chosen.
    while (way == 'O') {
        const bool removed = RemoveAllFaces(object);
        FinishPass(object, removed);
        if (preset || VisibleObjects() < 2) return;
        object = ChooseObject(true);
        if (object == nullptr) return;
    }
    RunPasses(way, faces, object);
}

}  // namespace kiv
