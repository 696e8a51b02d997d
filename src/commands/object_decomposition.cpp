/*
 * Replaces an object by one segment per edge or one plane figure per face. The menu commands share
 * a runner that takes a lone visible object at once or else loops over picks, while the pop-up
 * entry works on an object already picked. Segments are appended as protocol lines that a run must
 * still build, so the first new header travels back to the caller; faces are built at once and
 * need just a redraw. Both routines set the caller's pointer to nil once the object is deleted.
 */
#include "commands/object_decomposition.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "commands/command_framework.h"
#include "commands/command_loop.h"
#include "commands/command_prompts.h"
#include "commands/visible_objects.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/status_texts.h"
#include "core/text_case.h"
#include "display/regenerate.h"
#include "kernel/polyline_objects.h"
#include "picking/pickers.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/wait_cursor.h"
#include "protocol/object_store.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr Extended ShortestSegment = 0.001L;
constexpr size_t EdgesPrompt = 31, FacesPrompt = 32;
constexpr size_t SelectObjectEnding = 6, CancelEnding = 10;
constexpr int MissedObjectMessage = 77;
constexpr TextPair EdgesStatus = {"Object will be decomposed in edges...", "Objekt wird in Kanten zerlegt..."};
constexpr TextPair FacesStatus = {"Object will be decomposed in facets...", "Objekt wird in Flächen zerlegt..."};

// The word alone does not decide: the counts of 9 points, 8 edges and no face must match as well,
// so another object with PUNKT in its first line can still be taken apart.
bool IsPointMarker(const Objektdaten& object) {
    return object.firstLine && UpperCase(object.firstLine->line).find("PUNKT") != std::string::npos &&
           object.pointCount == 9 && object.edgeCount == 8 && object.faceCount == 0;
}

bool IsSingleSegment(const Objektdaten& object) { return object.pointCount == 2 && object.edgeCount == 1; }

Objektdaten* LoneVisibleObject() {
    if (VisibleObjectCount() != 1) return nullptr;
    const ModelState& m = model();
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (object->visible) return object;
    return nullptr;
}

// Decomposes the lone visible object at once, else the objects picked one by
// one until Esc.
template <typename Decompose>
void RunDecomposition(size_t prompt, const TextPair& status, int missMessage, Decompose&& decompose) {
    const auto apart = [&](Objektdaten* object) {
        SetStatusText(CurrentText(status));
        SetWaitCursor(HourglassCursor);
        const CommandStep outcome = decompose(object);
        SetWaitCursor(ArrowCursor);
        return outcome;
    };
    if (Objektdaten* lone = LoneVisibleObject()) {
        const CommandStep outcome = apart(lone);
        // Appended means that lines wait to be run from the first new header; after any other
        // outcome nil is passed and the scene is just redrawn.
        RegenerateScene(outcome == CommandStep::Appended ? protocolComposition().NewObjectFirstLine : nullptr);
        return;
    }
    const std::string text = CurrentText(CommandPromptsA[prompt]) + CurrentText(PromptTexts[SelectObjectEnding]) +
                             CurrentText(PromptTexts[CancelEnding]);
    RunRepeatingCommand([&] {
        Objektdaten* object = nullptr;
        uint8_t ok = 0;
        uint16_t key = 0;
        PickObject(false, text, object, ok, key);
        // A failed pick, a key and a click on nothing all end here; AfterInvalidPick turns the key
        // and the message number into the loop's next step.
        if (!ok || key != 0 || !object) return AfterInvalidPick(key, missMessage);
        return apart(object);
    });
}

}  // namespace

void DecomposeIntoSegments(Objektdaten*& object, Texte*& firstNewLine) {
    firstNewLine = nullptr;
    if (!object || IsSingleSegment(*object) || object->textData || IsPointMarker(*object)) return;
    const std::string colour = object->colourName;
    const int32_t width = object->lineWidth, group = object->group;
    // The end positions are copied by value because the edge and point nodes belong to the object,
    // which is deleted before the first segment is appended. Colour, width and group are saved
    // above for the same reason.
    std::vector<std::pair<Vector3, Vector3>> ends;
    if (object->firstEdge)
        for (const EdgeNode* edge : Walk(object->firstEdge, object->lastEdge))
            ends.emplace_back(edge->startPoint->position, edge->endPoint->position);
    DeleteObject(1, object);
    object = nullptr;
    for (const auto& [start, end] : ends) {
        // An edge of exactly 0.001 is dropped too. With edges of 0.0005, 2 and 3 the first is
        // skipped, two segments are appended, and firstNewLine is the header of the one of length
        // 2.
        if (PointDistance(start, end) <= ShortestSegment) continue;
        AppendSegmentObject(start, end, colour, group, width);
        if (!firstNewLine) firstNewLine = protocolComposition().NewObjectFirstLine;
    }
    // Set back to the first header so that a run from there covers every new segment, not just the
    // last. It becomes nil when each edge was too short.
    protocolComposition().NewObjectFirstLine = firstNewLine;
}

void DecomposeIntoFaces(Objektdaten*& object, uint8_t bothSides) {
    if (!object || object->group < 0 || object->textData || !object->firstFace) return;
    const std::string group = GroupName(object->group);
    // The figures are made from the live face nodes, so the object may be deleted only after this
    // loop, the reverse of the order used for segments.
    for (const FaceNode* face : Walk(object->firstFace, object->lastFace)) {
        FaceToObject(object->lineWidth, group, *face);
        if (bothSides) ReversedFaceToObject(object->lineWidth, group, *face);
    }
    DeleteObject(1, object);
    object = nullptr;
}

void CmdDecomposeIntoEdges() {
    RunDecomposition(EdgesPrompt, EdgesStatus, MissedObjectMessage, [](Objektdaten* object) {
        Texte* first = nullptr;
        DecomposeIntoSegments(object, first);
        return first ? CommandStep::Appended : CommandStep::Built;
    });
}

void CmdDecomposeIntoFaces() {
    RunDecomposition(FacesPrompt, FacesStatus, 0, [](Objektdaten* object) {
        DecomposeIntoFaces(object);
        return CommandStep::Built;
    });
}

void DecomposePickedObject(bool intoFaces) {
    Objektdaten* object = pick().PickedObject;
    // Cleared before the object is taken apart, so that the pick state keeps no pointer to a
    // deleted object.
    pick().PickedObject = nullptr;
    Texte* first = nullptr;
    if (intoFaces) DecomposeIntoFaces(object);
    else DecomposeIntoSegments(object, first);
    RegenerateScene(first);
}

}  // namespace kiv
