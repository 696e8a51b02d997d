#include "kernel/face_colours.h"

#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_line_removal.h"
#include "core/object_lists.h"
#include "core/text_case.h"
#include "protocol/object_store.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/protocol_run.h"
#include "protocol/save_object_text.h"

namespace kiv {

namespace {

constexpr int32_t NotStoredMessage = 180;

Texte* AppendLine(const std::string& text) {
    protocolComposition().CurrentLine = text;
    AppendProtocolLine();
    return protocolComposition().LastAppendedLine;
}

bool IsParameterLine(const std::string& line) { return UpperCase(line).find("DEF") != std::string::npos; }

void RemoveProtocolLine(Texte* line) {
    ModelState& m = model();
    ProtocolComposition& c = protocolComposition();
    if (c.LastAppendedLine == line) c.LastAppendedLine = nullptr;
    if (c.NewObjectFirstLine == line) c.NewObjectFirstLine = nullptr;
    if (!Unlink(line, m.ProtocolHead, m.ProtocolTail)) return;
    FreeNode(line);
    --m.ProtocolLineCount;
}

// Takes the lines from the header to the protocol's end off again.
void DropLinesFrom(Texte* header) {
    for (bool last = false; !last && model().ProtocolTail;) {
        Texte* line = model().ProtocolTail;
        last = line == header;
        RemoveProtocolLine(line);
    }
}

// Objects that a failed attempt built go again; the model is as before.
void DropObjectsAfter(Objektdaten* last) {
    ModelState& m = model();
    while (m.ObjectListTail && m.ObjectListTail != last) DeleteObject(0, m.ObjectListTail);
}

// The new object named and its text stored with the face colours; the
// parameters are not needed any more.
bool StoreWithColours(const Objektdaten& old, Objektdaten* made, const Tell& tell) {
    CopyFaceColours(old, *made);
    protocolComposition().CurrentLine = TempObjectName(NewTempNumber());
    if (!SaveObjectAsDatFile(made, tell)) return false;
    if (made->lastLine != made->firstLine && IsParameterLine(made->lastLine->line)) {
        RemoveProtocolLine(made->lastLine);
        made->lastLine = made->firstLine;
    }
    return true;
}

// The object rebuilt untransformed from its header (and parameter line),
// stored with the new colours under a generated name, its transformation
// lines following the new header. False, and protocol and model as they
// were, when the object cannot be rebuilt or stored.
bool StoreRecolouredObject(const Objektdaten& old, const Tell& tell) {
    std::vector<std::string> lines;
    for (const Texte* line : Walk(old.firstLine, old.lastLine)) lines.push_back(line->line);
    if (lines.empty()) return false;
    ModelState& m = model();
    size_t next = 0;
    Texte* header = AppendLine(lines[next++]);
    if (next < lines.size() && IsParameterLine(lines[next])) AppendLine(lines[next++]);
    Objektdaten* const before = m.ObjectListTail;
    RunControl control;
    control.tell = tell;
    const bool built = RunProtocol("kvp", 1, {header, m.ProtocolTail}, control) && m.ObjectListTail != before;
    if (!built || !StoreWithColours(old, m.ObjectListTail, tell)) {
        DropObjectsAfter(before);
        DropLinesFrom(header);
        return false;
    }
    for (; next < lines.size(); ++next) AppendLine(lines[next]);
    return true;
}

}  // namespace

void CopyFaceColours(const Objektdaten& from, Objektdaten& to) {
    const FaceNode* source = from.firstFace;
    FaceNode* target = to.firstFace;
    while (source && target) {
        target->colour = source->colour;
        if (source == from.lastFace || target == to.lastFace) break;
        source = source->next;
        target = target->next;
    }
}

void ColourObjectFace(Objektdaten* object, FaceNode* face, int32_t rgb) {
    for (FaceNode* f : Walk(object->firstFace, object->lastFace))
        if (f == face) f->colour = rgb;
    ModelState& m = model();
    AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
}

RecolouredStore StoreRecolouredObjects(const Tell& tell) {
    ModelState& m = model();
    std::vector<SelectionEntry*> recoloured;
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail)) recoloured.push_back(entry);
    int stored = 0;
    for (SelectionEntry* entry : recoloured) {
        if (StoreRecolouredObject(*entry->object, tell)) {
            ++stored;
            continue;
        }
        Unlink(entry, m.SelectionHead, m.SelectionTail);
        FreeNode(entry);
    }
    DeleteSelectedObjectLines(m.SelectionHead, m.SelectionTail);
    FreeList(m.SelectionHead, m.SelectionTail);
    RecolouredStore store{stored, Done{}};
    if (stored < static_cast<int>(recoloured.size())) store.lost = Fail(Fault::NoResult, NotStoredMessage);
    return store;
}

}  // namespace kiv
