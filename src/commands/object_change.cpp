/*
 * Applies a scaling or a shear to the first selected object by writing a line into its protocol
 * text. ChangeChosenObject puts that line into the shared CurrentLine, from where the helpers take
 * it. Since the change can replace objects, they are found again by their position in the object
 * list.
 */
#include "commands/object_change.h"

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/text_lines.h"
#include "core/variables.h"
#include "display/transform_append.h"
#include "display/undo_history.h"
#include "kernel/transform_lines.h"
#include "protocol/definition_replacement.h"
#include "protocol/object_text_writer.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/variable_definitions.h"

namespace kiv {

namespace {

constexpr int ParameterCount = 3;

bool IsSolid(const Objektdaten* object) { return object && (object->convex || object->modelled); }

// Counts from 0, as PositionOf does; a position outside the list, such as its -1 for an object not
// found, gives null.
Objektdaten* ObjectAt(int position) {
    ModelState& m = model();
    int i = 0;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (i++ == position) return object;
    return nullptr;
}

int PositionOf(const Objektdaten* object) {
    ModelState& m = model();
    int i = 0;
    for (Objektdaten* o : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (o == object) return i;
        ++i;
    }
    return -1;
}

void InsertScaling(Objektdaten* object) {
    ModelState& m = model();
    Texte* before = FindTransformationLine({object->firstLine, object->lastLine});
    // With no transformation line to go before, the scaling can simply be appended.
    if (!before) return AppendTransformToObject(object, ParameterCount);
    InsertTextLineBefore(protocolComposition().CurrentLine, before, m.ProtocolHead, m.ProtocolTail);
    m.ProtocolLineCount += 1;
    m.ProjectModified = 1;
    // The snapshot is taken with the new line already in the protocol, so restoring the current
    // snapshot below brings in the scaled object.
    SaveUndoSnapshot();
    FreePointList(m.MarkedSegmentsHead, m.MarkedSegmentsTail);
    RestoreSnapshot(m.CurrentSnapshot);
}

void FreezeAndShear(Objektdaten* object) {
    ProtocolComposition& c = protocolComposition();
    // Saved because CurrentLine is used for the file name in between, while the append at the end
    // needs the change line again.
    const std::string line = c.CurrentLine;
    const int position = PositionOf(object);
    // A definition of one line stays as it is; a longer one is first replaced by a reference to a
    // file.
    if (object->firstLine != object->lastLine) {
        c.CurrentLine = TempObjectName(NewTempNumber()) + ".DAT";
        const std::string file = c.CurrentLine;
        ReplaceDefinitionByFileReference(object, object->colourName);
        WriteObjectFile(file, object);
        c.CurrentLine = line;
    }
    // Looked up by position, because the object pointer may no longer be valid after the
    // replacement.
    AppendTransformToObject(ObjectAt(position), ParameterCount);
}

}  // namespace

ObjectChangeOutcome ChangeChosenObject(ObjectChange change, const DialogEntries& entries, bool animate) {
    ModelState& m = model();
    Objektdaten* object = m.SelectionHead ? m.SelectionHead->object : nullptr;
    if (!object) return {};
    const bool wasSolid = IsSolid(object);
    const int position = PositionOf(object);
    protocolComposition().CurrentLine = ObjectChangeLine(change, entries, animate ? AnimationVariableName() : "");
    if (change == ObjectChange::Shear) FreezeAndShear(object);
    else InsertScaling(object);
    // Reported for ScaleXy alone, when the object was a solid before and the one now at its
    // position is not; null counts as not solid.
    const bool lost = change == ObjectChange::ScaleXy && wasSolid && !IsSolid(ObjectAt(position));
    ClearSelection();
    FreeList(m.MadeObjectsHead, m.MadeObjectsTail);
    return {true, lost};
}

}  // namespace kiv
