// One Boolean operation on the selection, recorded as a stored object.

#include "kernel/boolean_operation.h"

#include <string>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_bounds.h"
#include "core/model_chains.h"
#include "core/model_state.h"
#include "core/object_line_removal.h"
#include "core/object_lists.h"
#include "core/object_operations.h"
#include "core/text_case.h"
#include "geometry/face_planes.h"
#include "kernel/boolean_run.h"
#include "kernel/boolean_visible_part.h"
#include "kernel/merged_result.h"
#include "protocol/definition_lines.h"
#include "protocol/object_fades.h"
#include "protocol/object_store.h"
#include "protocol/orient_faces.h"
#include "protocol/point_in_solid.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/save_object_text.h"

namespace kiv {

namespace {

constexpr int32_t TooLittleResultMessage = 91;
constexpr int32_t LockedOrNoSolidMessage = 20;
constexpr int32_t ChosenTwiceMessage = 79;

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

// The operands and the rest of the model apart: the engine sees nothing else.
DetachedObjects SetOperandsApart(int operation) {
    ModelState& m = model();
    DeleteSelectedObjectLines(m.SelectionHead, m.SelectionTail);
    if (m.ObjectCount - m.HiddenObjectCount > 0) FadeOutBySelection(false, {m.SelectionHead, m.SelectionTail});
    DetachedObjects detached = CutToVisiblePart();
    if (operation == BooleanDifference) PutMinuendFirst();
    m.ReinterpretPending = 0;
    m.BooleanMode = operation;
    return detached;
}

bool Runnable() {
    const ModelState& m = model();
    if (m.ObjectCount <= 1) return false;
    return m.BooleanMode == BooleanAllIntersections ||
           (m.FaceCount > 1 && m.BooleanMode >= BooleanUnion && m.BooleanMode <= BooleanDifference);
}

Outcome<BooleanRunResult> RunEngine(const BooleanCalls& calls) {
    ModelState& m = model();
    if (calls.prepareViews && !calls.prepareViews()) return Fail(Fault::BadOperands);
    if (!Runnable()) return Fail(Fault::NoResult);
    const BooleanOptions options{m.BooleanMode, m.BooleanFactor};
    Outcome<BooleanRunResult> run =
        calls.runEngine ? calls.runEngine(options) : RunBooleanEngine(options, calls.control);
    if (!run) return run;
    if (m.PointCount < 2 || m.EdgeCount < 1) return Fail(Fault::NoResult, TooLittleResultMessage);
    m.LastKey = 0;
    return run;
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
bool RepairFlushEdge(Objektdaten* result, const BooleanRunResult& run, const Tell& tell) {
    if (!run.flushContact) return false;
    EdgeNode* edge = FindEdgeOffFacePlanes(result);
    if (!edge) return false;
    TellIfFailed(ComputeFacePlanes(result), tell);
    FaceNode* face = FindFaceForEdge(edge, result);
    if (!face) return false;
    AppendEdgeUse(face, edge, UseBoundary);
    return true;
}

// The first operand's inside point may lie in what the operation took away (a
// cavity, a cut-off part); faces turned by it would then face inwards when the
// stored object is read again. A point just behind a face is taken instead. A
// union takes nothing away.
void KeepInsidePointInMaterial(Objektdaten* result, int operation) {
    if (operation == BooleanUnion || PointInSolid(result, result->insidePoint) == 1) return;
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

bool FinishMerge(Objektdaten* result, const BooleanCalls& calls) {
    const std::function<bool()> noFace = [] { return false; };
    const MergedResultFinish finish =
        FinishMergedResult(result, calls.noSolidOperands, calls.acceptFace ? calls.acceptFace : noFace, calls.tell);
    if (finish.message && calls.tell) calls.tell(Fail(Fault::NoResult, 0, MessageText(finish.message)));
    return finish.changed;
}

void FadeOutAgain(const OwnedList<SelectionEntry>& faded) {
    ShowAllObjects();
    for (SelectionEntry* entry : faded) FadeOutObject(entry->object);
}

// Builds and stores the result; false when it could not be stored.
bool RecordResult(const BooleanRequest& look, const BooleanRunResult& run, DetachedObjects& detached,
                  const OwnedList<SelectionEntry>& faded, int32_t hiddenBefore, const BooleanCalls& calls,
                  BooleanRecord& record) {
    ModelState& m = model();
    const int operation = look.operation;
    AppendResultHeader(look);
    BuildBooleanResultObject(operation, calls.tell);
    Objektdaten* result = m.ObjectListTail;
    ScaleObject(result, 1 / m.BooleanFactor);
    JoinInFront(detached);
    record.repaired = RepairFlushEdge(result, run, calls.tell);
    FadeOutAgain(faded);
    result->colourName = look.colour;
    result->lineWidth = look.lineWidth;
    result->group = look.group;
    m.HiddenObjectCount = hiddenBefore;
    // Cavity walls come out of the engine facing any way.
    if (operation != BooleanAllIntersections) {
        // A convex result's planes were turned by its inside point, which a
        // thin one may not hold clear inside: its sealed shell tells better.
        // Otherwise the engine's check found which way the faces of its
        // shells face; an edge put back since may have changed that.
        if (result->convex) TurnSealedShellOutward(result);
        else OrientFacesOutward(result, record.repaired ? std::vector<uint8_t>{} : run.faceTurns);
        KeepInsidePointInMaterial(result, operation);
    }
    bool stored = SaveObjectAsDatFile(result, calls.tell);
    if (stored && operation == BooleanAllIntersections && FinishMerge(result, calls)) {
        protocolComposition().CurrentLine = Trim(TempObjectName(NewTempNumber()));
        stored = SaveObjectAsDatFile(result, calls.tell);
    }
    return stored;
}

Failure Failed(const Failure& failure, const BooleanCalls& calls) {
    if (calls.failed) calls.failed(failure);
    return failure;
}

}  // namespace

Outcome<BooleanRecord> RunBooleanOnSelection(const BooleanRequest& request, const BooleanCalls& calls) {
    ModelState& m = model();
    // A failure goes back to the last snapshot: there must be one of the state before.
    if (calls.snapshotBefore) calls.snapshotBefore();
    m.LastKey = 0;
    const int32_t hiddenBefore = m.HiddenObjectCount;
    OwnedList<SelectionEntry> faded = FadedObjects();
    DetachedObjects detached = SetOperandsApart(request.operation);
    const Outcome<BooleanRunResult> run = RunEngine(calls);
    if (!run) {
        Failed(run.failure(), calls);
        FreeDetached(detached);  // a restore builds the model anew without them
        return run.failure();
    }
    // The engine's warning of flush faces comes with a result; a redraw would clear it.
    BooleanRecord record;
    record.warning = run.value().flushContact ? MessageText(BooleanFlushContactMessage) : m.ErrorText;
    if (!RecordResult(request, run.value(), detached, faded, hiddenBefore, calls, record))
        return Failed(Fail(Fault::OutOfMemory, BooleanMemoryMessage), calls);
    m.ReinterpretPending = 0;
    record.result = m.ObjectListTail;
    if (calls.recorded) calls.recorded(request, record);
    return record;
}

int32_t AppendOperand(Objektdaten* object, uint8_t kind) {
    ModelState& m = model();
    const bool usable = kind <= 1 || object->convex || object->modelled;
    if (!usable || object->group <= 0) return LockedOrNoSolidMessage;
    if (!AppendSelectionEntry(object, m.SelectionHead, m.SelectionTail)) return ChosenTwiceMessage;
    return 0;
}

Status SelectOperands(Objektdaten* first, Objektdaten* second, uint8_t kind, const BooleanCalls& calls) {
    ClearSelection();
    for (Objektdaten* operand : {first, second}) {
        if (const int32_t refusal = AppendOperand(operand, kind)) {
            const Failure failure = Fail(Fault::BadOperands, refusal);
            if (calls.tell) calls.tell(failure);
            ClearSelection();
            return failure;
        }
    }
    return Done{};
}

}  // namespace kiv
