/*
 * Runs two pick loops over faces. Copying builds a new object at each pick. Colouring first
 * changes faces in the model only and notes their objects in the model's selection list. After Esc
 * each listed object is rebuilt from its own protocol lines and stored with the new colours, the
 * old lines are deleted, and the whole protocol is run again. The selection list joins the two
 * halves: whatever it holds when picking ends is stored anew.
 */
#include "modelling/facet_copies.h"

#include <string>
#include <vector>

#include "commands/object_fading.h"
#include "constructions/attribute_commands.h"
#include "constructions/command_loop.h"
#include "core/groups.h"
#include "core/list.h"
#include "core/message_window.h"
#include "core/model_state.h"
#include "core/object_line_removal.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "core/text_case.h"
#include "core/wait_cursor.h"
#include "display/regenerate.h"
#include "modelling/polyline_objects.h"
#include "picking/pick_wait.h"
#include "picking/plane_picker.h"
#include "platform/display_services.h"
#include "platform/pick_state.h"
#include "protocol/object_store.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/protocol_run.h"
#include "protocol/save_object_text.h"

namespace kiv {

namespace {

constexpr int InvalidPlaneMessage = 78, NotStoredMessage = 180;
constexpr size_t LineOrPointEnding = 4, SelectPlaneEnding = 5, CancelEnding = 10;
constexpr TextPair CopyTitle = {" Copy facet of an objekt: ", " Seitenfläche duplizieren: "};
constexpr TextPair ColourTitle = {" Change color of FACET: ", " FLÄCHENFARBE ÄNDERN: "};

std::string FacePrompt(const TextPair& title) {
    return CurrentText(title) + CurrentText(PromptTexts[SelectPlaneEnding]) +
           CurrentText(PromptTexts[LineOrPointEnding]) + CurrentText(PromptTexts[CancelEnding]);
}

// The outcome of one pick. Object and face can be null whatever ok says, so HasFace tests all
// three before either pointer is used.
struct FacePick {
    Objektdaten* object = nullptr;
    FaceNode* face = nullptr;
    uint8_t ok = 0;
    uint16_t key = 0;
};

FacePick PickFace(const std::string& prompt) {
    FacePick pick;
    Vector3 normal;
    Plane plane;
    EdgeUseNode* edgeUse = nullptr;
    PickPlane(prompt, pick.ok, normal, plane, pick.object, pick.face, edgeUse, pick.key);
    return pick;
}

// Locked groups have negative numbers; their objects are left alone.
bool Unlocked(const FacePick& pick) { return !pick.object || pick.object->group >= 0; }

bool HasFace(const FacePick& pick) { return pick.ok && pick.object && pick.face; }

CommandStep CopyOneFace(const std::string& prompt) {
    const FacePick picked = PickFace(prompt);
    // Esc is tested first, because a pick ended by Esc need not have a face and would otherwise be
    // treated as an invalid pick.
    if (picked.key == PickEscKey) {
        model().UndoSnapshotPending = 0;
        FreeMarkedSegments();
        return CommandStep::Stop;
    }
    // A pick on a locked group is passed over without a message, and the next pick follows.
    if (!Unlocked(picked)) return CommandStep::Again;
    if (!HasFace(picked)) return AfterInvalidPick(picked.key, InvalidPlaneMessage);
    const Objektdaten& object = *picked.object;
    FaceToObject(object.lineWidth, GroupName(object.group), *picked.face);
    model().UndoSnapshotPending = 1;
    return CommandStep::Built;
}

void ColourPickedFace(const FacePick& picked, int32_t rgb) {
    SetWaitCursor(HourglassCursor);
    ColourObjectFace(picked.object, picked.face, rgb);
    // Shading is requested for this one regeneration only and is taken back directly after it.
    regenerate().ShadingRequested = 1;
    RegenerateScene(nullptr);
    regenerate().ShadingRequested = 0;
    model().ProjectModified = 1;
    BeginPickMode();
    SetWaitCursor(ArrowCursor);
}

// Picks faces until Esc; false when the main window closes meanwhile.
bool ColourPickedFaces(int32_t rgb) {
    const std::string prompt = FacePrompt(ColourTitle);
    for (;;) {
        const FacePick picked = PickFace(prompt);
        // The closing window is tested before the key, so that it is never taken for Esc, which
        // would go on to store objects and rebuild the protocol.
        if (pick().MainWindowClosing) return false;
        if (picked.key == PickEscKey) return true;
        if (Unlocked(picked)) {
            if (HasFace(picked)) ColourPickedFace(picked, rgb);
            else ShowNumberedMessageNear(InvalidPlaneMessage, 0, 0);
        }
        FreeMarkedSegments();
    }
}

void EndColouring() {
    pick().FaceColouringActive = 0;
    EndPickMode();
    regenerate().ShadingRequested = 0;
}

// The text travels through the shared CurrentLine, and the new node is read back from
// LastAppendedLine. Callers keep the node to mark where their lines begin.
Texte* AppendLine(const std::string& text) {
    protocolComposition().CurrentLine = text;
    AppendProtocolLine();
    return protocolComposition().LastAppendedLine;
}

// Finds DEF anywhere in the line and in either case, so "def a=5" counts as a parameter line.
bool IsParameterLine(const std::string& line) { return UpperCase(line).find("DEF") != std::string::npos; }

void RemoveProtocolLine(Texte* line) {
    ModelState& m = model();
    ProtocolComposition& c = protocolComposition();
    // The composition state may still point at this line. Both pointers are cleared before the
    // node is freed, or they would dangle.
    if (c.LastAppendedLine == line) c.LastAppendedLine = nullptr;
    if (c.NewObjectFirstLine == line) c.NewObjectFirstLine = nullptr;
    // A line that is not in the protocol is neither freed nor counted off.
    if (!Unlink(line, m.ProtocolHead, m.ProtocolTail)) return;
    FreeNode(line);
    --m.ProtocolLineCount;
}

// Takes the lines from the header to the protocol's end off again.
void DropLinesFrom(Texte* header) {
    for (bool last = false; !last && model().ProtocolTail;) {
        Texte* line = model().ProtocolTail;
        // Compared before the removal, since the node is gone afterwards. The header must be in
        // the protocol: if it were not, the loop would run on until the protocol is empty.
        last = line == header;
        RemoveProtocolLine(line);
    }
}

// Objects that a failed attempt built go again; the model is as before.
void DropObjectsAfter(Objektdaten* last) {
    // Deletes from the tail back to the object that was last before the attempt. Null stands for a
    // list that was empty then, so in that case every object goes.
    ModelState& m = model();
    while (m.ObjectListTail && m.ObjectListTail != last) DeleteObject(0, m.ObjectListTail);
}

// The new object named and its text stored with the face colours; the
// parameters are not needed any more.
bool StoreWithColours(const Objektdaten& old, Objektdaten* made) {
    // The colours are copied before the save so that the stored text can carry them, and the
    // generated name must stand in CurrentLine by then.
    CopyFaceColours(old, *made);
    protocolComposition().CurrentLine = TempObjectName(NewTempNumber());
    if (!SaveObjectAsDatFile(made)) return false;
    if (made->lastLine != made->firstLine && IsParameterLine(made->lastLine->line)) {
        RemoveProtocolLine(made->lastLine);
        // The object's line range is drawn back to the header, because its old last line has just
        // been freed.
        made->lastLine = made->firstLine;
    }
    return true;
}

// The object rebuilt untransformed from its header (and parameter line),
// stored with the new colours under a generated name, its transformation
// lines following the new header. False, and protocol and model as they
// were, when the object cannot be rebuilt or stored.
bool StoreRecolouredObject(const Objektdaten& old) {
    std::vector<std::string> lines;
    // The texts are copied first, so what follows does not depend on the old nodes while the
    // protocol grows and is run.
    for (const Texte* line : Walk(old.firstLine, old.lastLine)) lines.push_back(line->line);
    if (lines.empty()) return false;
    ModelState& m = model();
    size_t next = 0;
    Texte* header = AppendLine(lines[next++]);
    // Afterwards next is the index of the first transformation line: 2 for header, parameter line
    // and transformations, 1 when there is no parameter line. The loop at the end goes on from
    // there.
    if (next < lines.size() && IsParameterLine(lines[next])) AppendLine(lines[next++]);
    Objektdaten* const before = m.ObjectListTail;
    // Only the lines just appended are run, which leaves the object untransformed. A run that
    // reports success but leaves the list's tail as it was has built nothing and counts as failed.
    const bool built = RunProtocol("kvp", 1, {header, m.ProtocolTail}) && m.ObjectListTail != before;
    if (!built || !StoreWithColours(old, m.ObjectListTail)) {
        // The objects go before the lines, because an object points at its first and last line.
        DropObjectsAfter(before);
        DropLinesFrom(header);
        return false;
    }
    for (; next < lines.size(); ++next) AppendLine(lines[next]);
    return true;
}

}  // namespace

void ColourObjectFace(Objektdaten* object, FaceNode* face, int32_t rgb) {
    for (FaceNode* f : Walk(object->firstFace, object->lastFace))
        if (f == face) f->colour = rgb;
    ModelState& m = model();
    // The object is listed even when the face was not found in it and no colour changed.
    AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail);
}

int StoreRecolouredObjects() {
    ModelState& m = model();
    std::vector<SelectionEntry*> recoloured;
    // The entries are gathered first, because failed ones are unlinked and freed in the loop
    // below, which would break a walk along the list itself.
    for (SelectionEntry* entry : Walk(m.SelectionHead, m.SelectionTail)) recoloured.push_back(entry);
    int stored = 0;
    for (SelectionEntry* entry : recoloured) {
        if (StoreRecolouredObject(*entry->object)) {
            ++stored;
            continue;
        }
        // Taking a failed object off the list is what saves its old lines from the deletion below.
        // With three objects and one failure, two lose their old lines, 2 is returned and the
        // message appears.
        Unlink(entry, m.SelectionHead, m.SelectionTail);
        FreeNode(entry);
    }
    // The old lines may go only now, since StoreRecolouredObject reads them.
    DeleteSelectedObjectLines(m.SelectionHead, m.SelectionTail);
    FreeList(m.SelectionHead, m.SelectionTail);
    if (stored < static_cast<int>(recoloured.size())) ShowNumberedMessageNear(NotStoredMessage, 0, 0);
    return stored;
}

void RebuildWholeProtocol(bool changed) {
    ModelState& m = model();
    displayServices().clearDrawingImage();
    // Hidden objects are shown again before the model is cleared, while they still exist.
    if (m.HiddenObjectCount > 0) ShowAllObjects();
    ClearModel();
    m.LastKey = 0;
    // The run records the one undo step, and only for a change.
    m.UndoSnapshotPending = changed ? 1 : 0;
    RegenerateScene(m.ProtocolHead);
    m.ProjectModified = 1;
    regenerate().ProtocolEditorModified = 0;
}

void CopyFacesCommand() {
    const std::string prompt = FacePrompt(CopyTitle);
    RunRepeatingCommand([&] { return CopyOneFace(prompt); });
}

void ColourFacesCommand(int32_t colourIndex) {
    const auto& colours = prefs().ColourValues;
    // An index outside the colour table returns before pick mode begins, so nothing has to be
    // undone.
    if (colourIndex < 0 || colourIndex >= static_cast<int32_t>(colours.size())) return;
    BeginPickMode();
    pick().FaceColouringActive = 1;
    if (!ColourPickedFaces(colours[static_cast<size_t>(colourIndex)])) return;
    SetStatusText(ModelStatusText());
    EndColouring();
    const int stored = StoreRecolouredObjects();
    EndColouring();
    // The rebuild also runs when nothing was stored, because the model may still show colours that
    // no object text holds. In that case it records no undo step.
    RebuildWholeProtocol(stored > 0);
}

}  // namespace kiv
