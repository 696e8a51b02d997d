/*
 * Creates, shows and removes the object that faces are unfolded into. The object, its one empty
 * face and its protocol line are made together, and removal takes the object out while leaving the
 * undo request as it stood.
 */
#include "kernel/net_objects.h"

#include <algorithm>

#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/stretch.h"
#include "core/text_case.h"
#include "core/text_lines.h"
#include "kernel/new_objects.h"
#include "protocol/object_store.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

// The colour table entry of the index, the index clamped to the table.
int32_t NetColourIndex(int32_t colourIndex) {
    // With 16 colours, -1 gives entry 0 and 20 gives entry 15. The table must not be empty, since
    // clamp needs a low bound no greater than the high one.
    return std::clamp(colourIndex, 0, static_cast<int32_t>(prefs().ColourValues.size()) - 1);
}

}  // namespace

Objektdaten* StartNetObject(const Plane& plane, int32_t colourIndex) {
    const Preferences& p = prefs();
    const auto c = static_cast<size_t>(NetColourIndex(colourIndex));
    Objektdaten* net = StartNewObject(p.ColourNames[c], p.CurrentLineWidth, "");
    net->derived = 1;
    // Hidden through the function, so that the net enters the hidden count.
    SetNetVisible(net, false);
    FaceNode* face = NewNode<FaceNode>();
    face->plane = plane;
    face->colour = p.ColourValues[c];
    AddFaceToStretch(face, net);
    ModelState& m = model();
    ProtocolComposition& composition = protocolComposition();
    composition.CurrentLine = Trim(TempObjectName(NewTempNumber()));
    Texte* line = AppendTextLine(composition.CurrentLine, m.ProtocolHead, m.ProtocolTail);
    ++m.ProtocolLineCount;
    composition.LastAppendedLine = line;
    net->firstLine = net->lastLine = line;
    return net;
}

void SetNetVisible(Objektdaten* net, bool visible) {
    // Laying a face shows the net each time; without this return the count would fall again at
    // every call.
    if ((net->visible != 0) == visible) return;
    net->visible = visible ? 1 : 0;
    model().HiddenObjectCount += visible ? -1 : 1;
}

void RemoveNetObject(Objektdaten* net) {
    ModelState& m = model();
    // Put back after the deletion, so that nothing DeleteObject does to the flag lasts.
    const uint8_t undoPending = m.UndoSnapshotPending;
    DeleteObject(1, net);
    m.UndoSnapshotPending = undoPending;
}

}  // namespace kiv
