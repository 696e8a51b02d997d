// Picking the edge to chamfer or round, and the face its first distance is
// measured in.

#include "commands/edge_chamfer_command.h"

#include <cmath>
#include <string>

#include "commands/boolean_commands.h"
#include "commands/command_framework.h"
#include "core/edge_face_lists.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "dialogs/corner_edge_dialog.h"
#include "display/regenerate.h"
#include "kernel/edge_chamfer.h"
#include "picking/click_search.h"
#include "picking/pick_wait.h"
#include "picking/pickers.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/ui.h"

namespace kiv {

namespace {

constexpr uint8_t Highlighted = 2;

bool German() { return prefs().CurrentLanguage == 1; }

std::string EdgePrompt(bool rounding) {
    if (rounding) return German() ? " KANTE ABRUNDEN: wähle Objektkante..." : " ROUND an EDGE: select an EDGE...";
    return German() ? " KANTE FASEN: wähle Objektkante..." : " CUT away an EDGE: select an EDGE...";
}

std::string CancelText() { return German() ? ", abbrechen <esc>" : ", cancel <esc>"; }

struct PickedEdge {
    EdgeNode* edge = nullptr;
    Objektdaten* object = nullptr;
    bool swap = false;  // the first distance belongs to face2
};

// The edge of a solid that may be changed; false on Esc.
bool PickEdge(bool rounding, PickedEdge& picked) {
    // Repeats until an allowed edge is taken or Esc is pressed; picked is filled only on success.
    for (;;) {
        PointNode *p1 = nullptr, *p2 = nullptr;
        EdgeNode* edge = nullptr;
        Objektdaten* object = nullptr;
        uint8_t ok = 0;
        uint16_t key = 0;
        BeginPickMode();
        PickSegment(EdgePrompt(rounding) + CancelText(), p1, p2, edge, object, ok, key);
        if (key == PickEscKey) return false;
        int message = 0;
        // A pick without a hit gets a message only when Enter was pressed; otherwise the loop asks
        // again silently.
        if (!ok) message = key == PickEnterKey ? 78 : 0;
        else if (!edge || !object) message = 37;
        else if (object->group < 0) message = 77;
        else if (!object->convex && !object->modelled) message = 25;
        if (ok && message == 0) {
            picked.edge = edge;
            picked.object = object;
            // Kept while the face is asked for; the redraw at the command's end takes it away.
            displayServices().drawEdgeInAllViews(edge->startPoint->position, edge->endPoint->position, Highlighted,
                                                 true);
            return true;
        }
        if (message) ShowNumberedMessageNear(message, 0, 60);
    }
}

// 0 face1, 1 face2, else the message that refuses the click.
int FaceOfVertex(const EdgeNode* edge, const PointNode* vertex) {
    // The edge's own ends belong to both faces, so they cannot tell which one is meant.
    if (vertex == edge->startPoint || vertex == edge->endPoint) return 38;
    // Compared by position, so a separate point record at the same place counts as well. face1 is
    // tried first and wins if the vertex touches both faces.
    if (edge->face1 && EdgeUsesTouchPoint(vertex->position, {edge->face1->firstEdgeUse, edge->face1->lastEdgeUse}))
        return 0;
    if (edge->face2 && EdgeUsesTouchPoint(vertex->position, {edge->face2->firstEdgeUse, edge->face2->lastEdgeUse}))
        return 1;
    return 40;
}

// The same result scheme as FaceOfVertex. The chamfered edge itself is refused because it borders
// both faces, and an edge of neither face gives 43.
int FaceOfEdge(const EdgeNode* edge, const EdgeNode* other) {
    if (!other) return 78;
    if (other == edge) return 41;
    if (edge->face1 && EdgeUsesContainEdge(other, {edge->face1->firstEdgeUse, edge->face1->lastEdgeUse})) return 0;
    if (edge->face2 && EdgeUsesContainEdge(other, {edge->face2->firstEdgeUse, edge->face2->lastEdgeUse})) return 1;
    return 43;
}

// The user clicks a vertex or an edge of the face the first distance is
// measured in; false on Esc.
bool PickFirstDistanceFace(Extended a1, PickedEdge& picked) {
    const std::string prompt = German() ? "Ergänze zu Seitenfläche (1. Abstand = " : "Complete facet (1. distance = ";
    for (;;) {
        BeginPickMode();
        SetStatusText(prompt + FormatNumberDefault(a1) + ")");
        int32_t x = 0, y = 0, button = 0;
        uint16_t key = 0;
        PointNode* vertex = nullptr;
        Objektdaten* object = picked.object;
        // This call waits for the click; a vertex found there takes precedence over an edge.
        PickVertexAtClick(WaitForClick, x, y, button, vertex, object, key);
        if (key == PickEscKey) return false;
        if (key != 0) continue;
        int face = 0;
        if (vertex) {
            face = FaceOfVertex(picked.edge, vertex);
        } else {
            EdgeNode* other = nullptr;
            PointNode *nearEnd = nullptr, *farEnd = nullptr;
            object = picked.object;
            // Searches again at the pixel already clicked, so the user need not click twice.
            // object is set anew above, since the vertex search may have changed it.
            PickEdgeAtClick(SearchAtPixel, x, y, button, other, nearEnd, farEnd, object, key);
            face = FaceOfEdge(picked.edge, other);
        }
        // face holds either a side, 0 or 1, or a message number; the messages start at 38, so the
        // two cannot clash.
        if (face <= 1) {
            picked.swap = face == 1;
            return true;
        }
        ShowNumberedMessageNear(face, 0, 60);
    }
}

// Zero and negative codes show nothing; message 293 is shown as plain text at its own place.
void ShowRefusal(int32_t code) {
    if (code == 293) ShowMessageNear(MessageText(293), 100, 100);
    else if (code > 0) ShowNumberedMessageNear(code, 0, 60);
}

}  // namespace

// The sign of b selects the operation. With a2 = 3 and b = 5 the shape is {5, 3, 0, 0}, or {3, 5,
// 0, 0} when the first distance belongs to face2; b = -4 with 6 segments gives {0, 0, 4, 6}.
void ChamferOrRoundEdge(Extended a2, Extended b, int32_t segments) {
    const bool rounding = b < 0;
    PickedEdge picked;
    bool chosen = PickEdge(rounding, picked);
    // Equal distances, within Epsilon, make the two faces interchangeable, so the second question
    // is left out.
    if (chosen && !rounding && std::fabs(b - a2) > Epsilon) chosen = PickFirstDistanceFace(b, picked);
    // Runs after Esc as well, because the picking functions return without ending the pick mode
    // they began.
    EndPickMode();
    EndPickAndRedraw();
    if (!chosen) return;
    EdgeChamferShape shape{std::fabs(b), a2, 0, 0};
    if (picked.swap) shape = {a2, std::fabs(b), 0, 0};
    if (rounding) shape = {0, 0, -b, segments};
    if (rounding) SetStatusText(German() ? "ABRUNDEN einer KANTE ..." : "ROUND an EDGE ...");
    else SetStatusText(German() ? "FASEN einer KANTE ..." : "CUTTING away an EDGE ...");
    const int32_t code = ChamferOrRoundSolidEdge(picked.object, picked.edge, shape, BooleanWindowCalls(false));
    SetStatusText("");
    ShowRefusal(code);
    RegenerateScene(nullptr);
}

void CmdChamferEdge() {
    CornerEdgeDialogState& dialog = cornerEdgeDialog();
    dialog.mode = CornerEdgeMode::Edge;
    // Stored in the dialog's state and called later, on OK; it captures nothing, so no local
    // variable need outlive this function.
    dialog.actions.chamferOrRoundEdge = [](Extended a2, Extended b, int segments) {
        ChamferOrRoundEdge(a2, b, segments);
    };
}

}  // namespace kiv
