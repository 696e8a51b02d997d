/*
 * Swaps an object's lines in the protocol for a single reference line, and builds or removes the
 * one face of a polygon. Conversion runs in a fixed order: old lines out, new name set, reference
 * line in, object pointed at it, text saved, step services told. Both ways of making a face end in
 * the same builder and differ in where the colour comes from: the object's own colour name or the
 * current preference.
 */
#include "kernel/object_registration.h"

#include <algorithm>

#include "core/colour_text.h"
#include "core/face_removal.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_line_removal.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/stretch.h"
#include "core/text_case.h"
#include "geometry/curve_chains.h"
#include "platform/step_services.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/save_object_text.h"

namespace kiv {

namespace {

// One face over every edge of the object in its order, each edge naming only it.
FaceNode* BuildPolygonFace(Objektdaten* object, const Plane& plane, int32_t colour) {
    FaceNode* face = NewNode<FaceNode>();
    face->colour = colour;
    face->plane = plane;
    if (object->firstEdge) {
        for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
            EdgeUseNode* use = NewNode<EdgeUseNode>();
            use->edge = edge;
            use->orientation = UseBoundary;
            Append(use, face->firstEdgeUse, face->lastEdgeUse);
            ++face->edgeCount;
            // Both face slots are overwritten, so the object must have no face yet; an older one
            // would still list edges that no longer name it.
            edge->face1 = face;
            edge->face2 = nullptr;
        }
    }
    AddFaceToStretch(face, object);
    return face;
}

// The lines go before the protocol loses them, so no composition pointer is
// left on a freed line.
void ForgetObjectLines(const Objektdaten* object) {
    ProtocolComposition& c = protocolComposition();
    if (!object->firstLine) return;
    // An object without a last line is taken to have just its first.
    for (Texte* line : Walk(object->firstLine, object->lastLine ? object->lastLine : object->firstLine)) {
        if (c.NewObjectFirstLine == line) c.NewObjectFirstLine = nullptr;
        if (c.LastAppendedLine == line) c.LastAppendedLine = nullptr;
    }
}

// The removal takes a selection list, so one holding this object alone is made for the call.
// Freeing it drops the entry, while the object lives on and gets its new line from the caller.
void RemoveDefinitionLines(Objektdaten* object) {
    SelectionEntry* head = nullptr;
    SelectionEntry* tail = nullptr;
    AppendSelectionEntry(object, head, tail);
    ForgetObjectLines(object);
    DeleteSelectedObjectLines(head, tail);
    FreeList(head, tail);
}

// The reference line stands first, so that a run builds the object before
// anything that may refer to it.
Texte* InsertReferenceLineAtHead(const std::string& text) {
    ModelState& m = model();
    Texte* line = NewNode<Texte>();
    line->line = text;
    line->next = m.ProtocolHead;
    m.ProtocolHead = line;
    // In an empty protocol the new line is the tail as well as the head.
    if (!m.ProtocolTail) m.ProtocolTail = line;
    ++m.ProtocolLineCount;
    // The tail, not the line just inserted, counts as last appended, because this one went in at
    // the front. This also refills the pointer if ForgetObjectLines cleared it.
    protocolComposition().LastAppendedLine = m.ProtocolTail;
    m.ProjectModified = 1;
    return line;
}

}  // namespace

void ConvertToStoredObject(int32_t mode, Objektdaten* object, const Tell& tell) {
    if (!object) return;
    RemoveDefinitionLines(object);
    // A reference to the shared composition text: assigning it sets the name for the save below,
    // which is handed no name itself.
    std::string& current = protocolComposition().CurrentLine;
    current = Trim(TempObjectName(NewTempNumber()));
    Texte* line = InsertReferenceLineAtHead(current);
    object->firstLine = object->lastLine = line;
    SaveObjectAsDatFile(object, tell);
    stepServices().objectStored(mode == 1);
}

// Failure is assumed until a plane is found. A square with one corner lifted out of its plane
// loses its single face; with the corner put back it has none, so a new one is built. Objects of
// two or more faces are left alone.
void SyncPolygonFace(Objektdaten* object) {
    if (!object || !object->firstPoint) return;
    Plane plane;
    int32_t failed = 1;
    PlaneOfPointList({object->firstPoint, object->lastPoint}, plane, failed);
    const bool planar = failed == 0;
    if (!planar && object->faceCount == 1) {
        bool done = false;
        RemoveObjectFaces(object, nullptr, done);
    } else if (planar && object->faceCount == 0 && object->edgeCount > 0) {
        BuildPolygonFace(object, plane, ColourFromText(object->colourName));
    }
}

FaceNode* AddPolygonFace(Objektdaten* object, const Plane& plane) {
    if (!object) return nullptr;
    const Preferences& p = prefs();
    // An index outside the table takes the nearest entry: with 16 colours, 20 becomes 15 and -3
    // becomes 0. The table must hold at least one colour.
    const int index = std::clamp(p.CurrentColourIndex, 0, static_cast<int>(p.ColourValues.size()) - 1);
    return BuildPolygonFace(object, plane, p.ColourValues[static_cast<size_t>(index)]);
}

}  // namespace kiv
