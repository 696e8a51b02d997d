// One Boolean operation on the selection, recorded as a stored object.

#include <string>

#include "commands/object_fading.h"
#include "commands/visible_objects.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "platform/message_window.h"
#include "core/model_bounds.h"
#include "core/model_chains.h"
#include "core/model_state.h"
#include "core/object_line_removal.h"
#include "core/object_lists.h"
#include "core/object_operations.h"
#include "core/text_case.h"
#include "display/display_list.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "geometry/face_planes.h"
#include "commands/boolean_commands.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_run.h"
#include "kernel/boolean_visible_part.h"
#include "kernel/merged_result.h"
#include "platform/display_services.h"
#include "protocol/definition_lines.h"
#include "protocol/object_store.h"
#include "protocol/orient_faces.h"
#include "protocol/point_in_solid.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/save_object_text.h"

namespace kiv {

namespace {

// The objects faded out before the operation, to fade out again after it.
OwnedList<SelectionEntry> FadedObjects() {
    ModelState& m = model();
    OwnedList<SelectionEntry> faded;
    if (m.HiddenObjectCount + m.HiddenTextObjectCount == 0) return faded;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (object->visible == 0) AppendSelectionEntry(object, faded.ends().head, faded.ends().tail);
    return faded;
}

// A difference takes the first chosen operand as the minuend.
void PutMinuendFirst() {
    ModelState& m = model();
    if (!m.SelectionHead || m.SelectionHead->object != m.ObjectListTail) return;
    SwapObjectOrder(m.ObjectListHead, m.ObjectListTail);
}

void AppendResultHeader(const BooleanRequest& look) {
    ProtocolComposition& c = protocolComposition();
    const std::string name = Trim(TempObjectName(NewTempNumber()));
    c.CurrentLine = ObjectHeaderLine(name, look.colour, look.lineWidth, look.group);
    AppendProtocolLine();
    c.NewObjectFirstLine = c.LastAppendedLine;
    c.CurrentLine = name;
}

// Flush faces can leave an edge that closes a face but is no part of it.
bool RepairFlushEdge(Objektdaten* result, const BooleanRunResult& run) {
    if (!run.flushContact) return false;
    EdgeNode* edge = FindEdgeOffFacePlanes(result);
    if (!edge) return false;
    ComputeFacePlanes(result);
    FaceNode* face = FindFaceForEdge(edge, result);
    if (!face) return false;
    AppendEdgeUse(face, edge, UseBoundary);
    return true;
}

// The first operand's inside point may lie in what the operation took away (a
// cavity, a cut-off part); faces turned by it would then face inwards when the
// stored object is read again. A point just behind a face is taken instead.
void KeepInsidePointInMaterial(Objektdaten* result) {
    if (PointInSolid(result, result->insidePoint) == 1) return;
    const Vector3 size{result->xMax - result->xMin, result->yMax - result->yMin, result->zMax - result->zMin};
    const Extended step = 1e-3L * VecLength(size);
    for (FaceNode* face : Walk(result->firstFace, result->lastFace)) {
        Vector3 onFace;
        if (!PointInsideFace(result, face, onFace)) continue;
        const Vector3 behind = onFace - (step / VecLength(face->plane.normal)) * face->plane.normal;
        if (PointInSolid(result, behind) != 1) continue;
        result->insidePoint = behind;
        return;
    }
}

// The merge's question and its news go to the user here.
bool FinishMerge(Objektdaten* result) {
    const MergedResultFinish finish =
        FinishMergedResult(result, booleanCommands().NoSolidOperands != 0,
                           [] { return ConfirmYesNo(MessageText(250)) == ConfirmYes; });
    if (finish.message) ShowMessageNear(MessageText(finish.message), 0, 0);
    return finish.changed;
}

void FadeOutAgain(const OwnedList<SelectionEntry>& faded) {
    ShowAllObjects();
    for (SelectionEntry* entry : faded) FadeOutObject(entry->object);
}

// Builds and stores the result; true when it had to be repaired.
bool RecordResult(const BooleanRequest& look, const BooleanRunResult& run, DetachedObjects& detached, bool& stored,
                  const OwnedList<SelectionEntry>& faded, int32_t hiddenBefore) {
    ModelState& m = model();
    const int operation = look.operation;
    AppendResultHeader(look);
    BuildBooleanResultObject(operation);
    Objektdaten* result = m.ObjectListTail;
    ScaleObject(result, 1 / m.BooleanFactor);
    JoinInFront(detached);
    const bool repaired = RepairFlushEdge(result, run);
    FadeOutAgain(faded);
    result->colourName = look.colour;
    result->lineWidth = look.lineWidth;
    result->group = look.group;
    m.HiddenObjectCount = hiddenBefore;
    // Cavity walls come out of the engine facing any way.
    if (operation != BooleanAllIntersections) {
        OrientFacesOutward(result);
        KeepInsidePointInMaterial(result);
    }
    stored = SaveObjectAsDatFile(result);
    if (stored && operation == BooleanAllIntersections && FinishMerge(result)) {
        protocolComposition().CurrentLine = Trim(TempObjectName(NewTempNumber()));
        stored = SaveObjectAsDatFile(result);
    }
    return repaired;
}

// The header names an object text that could not be kept: a replay could not
// build the result, and the operands' lines are gone. Back to the state before.
Failure UndoUnstoredResult() {
    ModelState& m = model();
    m.BooleanMode = 0;
    ShowNumberedMessageNear(BooleanMemoryMessage, 0, 0);
    RestoreSnapshot(m.CurrentSnapshot);
    m.ErrorCode = MemoryErrorCode;
    return Fail(Fault::OutOfMemory, BooleanMemoryMessage);
}

}  // namespace

Outcome<BooleanRecord> ApplyBooleanOperation(const BooleanRequest& request) {
    ModelState& m = model();
    const int operation = request.operation;
    const bool interactive = request.interactive;
    m.LastKey = 0;
    const int32_t hiddenBefore = m.HiddenObjectCount;
    OwnedList<SelectionEntry> faded = FadedObjects();
    DeleteSelectedObjectLines(m.SelectionHead, m.SelectionTail);
    if (VisibleObjectCount() > 0) FadeOutBySelection(false, {m.SelectionHead, m.SelectionTail});
    DetachedObjects detached = CutToVisiblePart();
    if (operation == BooleanDifference) PutMinuendFirst();
    m.ReinterpretPending = 0;
    m.BooleanMode = operation;
    regenerate().BooleanResultPending = 0;
    const Outcome<BooleanRunResult> run = RunBooleanOperation();
    if (!run || m.ErrorCode != 0 || m.LastKey != 0 || !regenerate().BooleanResultPending) {
        FreeDetached(detached);  // the restore has built the model anew
        return run ? Fail(Fault::NoResult) : run.failure();
    }
    // The engine's warning of flush faces comes with a result; the redraw below would clear it.
    BooleanRecord record;
    record.warning = m.ErrorText;
    bool stored = false;
    const bool repaired = RecordResult(request, run.value(), detached, stored, faded, hiddenBefore);
    if (!stored) return UndoUnstoredResult();
    m.ReinterpretPending = 0;
    displayServices().updateMenuState();
    if (!interactive) {
        if (!booleanCommands().PlaneCutRunning) {  // else the cut's final redraw records the snapshot
            SaveUndoSnapshot();
            regenerate().BooleanResultPending = 0;  // recorded: the caller's redraw need not record it again
        }
        m.ErrorText = record.warning;  // for the caller to show
        record.result = m.ObjectListTail;
        return record;
    }
    if (repaired && booleanCommands().DeferReplay) booleanCommands().ReplayPending = 1;
    if (!repaired || booleanCommands().DeferReplay) RegenerateScene(nullptr);
    else ReplayWholeProtocol();
    ShowMessageNear(record.warning, 0, 0);
    record.result = m.ObjectListTail;  // a replay has built it anew
    return record;
}

void PerformBooleanOperation(int operation, const std::string& colourName, int32_t lineWidth, int32_t group,
                             bool interactive) {
    (void)ApplyBooleanOperation({operation, colourName, lineWidth, group, interactive});
}

void ReplayWholeProtocol() {
    ModelState& m = model();
    ClearModel();
    ClearDisplayList();
    m.ReinterpretPending = 1;
    RegenerateScene(m.ProtocolHead);
}

}  // namespace kiv
