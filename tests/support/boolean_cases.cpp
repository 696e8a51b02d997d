// The engine run the way the Boolean command drives it, without the picks,
// the fading and the protocol.

#include "support/boolean_cases.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "commands/boolean_commands.h"
#include "core/failure_message.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_lists.h"
#include "core/object_operations.h"
#include "geometry/face_planes.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_operation.h"
#include "protocol/object_store.h"
#include "protocol/orient_faces.h"
#include "support/protocol_lines.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

// ErrorText is emptied too, because NotBuilt quotes it and would otherwise report the message of
// an earlier case.
void StartEmpty() {
    ClearModel();
    ClearProtocolAndHistory();
    ClearSelection();
    ResetBooleanEngineState();
    ModelState& m = model();
    m.ErrorCode = 0;
    m.ErrorText.clear();
    m.LastKey = 0;
    m.BooleanMode = 0;
}

// Builds the object and gives its volume; nil when its lines fail.
Objektdaten* Build(const ObjectLines& lines, Extended& volume) {
    // The new object is taken to be the last in the list. Lines that run without making an object
    // thus give back the object that was last before, which is why callers compare the two
    // operands for equality.
    if (!RunProtocolLines(lines)) return nullptr;
    Objektdaten* object = model().ObjectListTail;
    volume = object ? OrientedLoopVolume(*object) : 0;
    return object;
}

// The constant false lets a caller write "condition || NotBuilt(out)" and record the failure only
// when the condition does not hold.
bool NotBuilt(BooleanOutcome& out) {
    out.errorCode = -1;
    out.errorText = "operands not built: " + model().ErrorText;
    return false;
}

// A cancelled run keeps its codes but gets no text.
void KeepFailure(const Failure& failure, BooleanOutcome& out) {
    out.errorCode = BooleanErrorCode(failure);
    if (failure.fault != Fault::Cancelled) out.errorText = FailureText(failure);
    out.checkCode = BooleanCheckCodeOf(failure);
}

// Takes the outcome by value with the operands' volumes already in it and returns it completed, so
// the volumes survive a failed run as well. The result inherits colour, line width and group from
// the first operand.
BooleanOutcome RunCommandOn(Objektdaten* first, Objektdaten* second, int mode, BooleanOutcome out) {
    ModelState& m = model();
    if (const Status chosen = SelectOperands(first, second, static_cast<uint8_t>(mode), {}); !chosen) {
        KeepFailure(chosen.failure(), out);
        return out;
    }
    const Outcome<BooleanRecord> done =
        RunBooleanOnSelection({mode, first->colourName, first->lineWidth, first->group}, {});
    // Cleared before the outcome is looked at, so a failed run leaves no sections, selection or
    // mode behind either.
    FreeSectionLists();
    ClearSelection();
    m.BooleanMode = 0;
    if (!done) {
        KeepFailure(done.failure(), out);
        return out;
    }
    // A successful run can still carry a warning, so a text in errorText alone does not mean
    // failure; errorCode stays 0. The flush contact is recognised by comparing that warning with
    // its catalogue message.
    out.errorText = done.value().warning;
    out.flushContact = out.errorText == MessageText(BooleanFlushContactMessage);
    out.result = done.value().result;
    return out;
}

// Makes the operand beside what the model holds and gives its volume; nil
// when it cannot be made.
Objektdaten* Make(const OperandSource& source, Extended& volume) {
    // Without a mode the operand is simply its lines. With one, both solids are built and combined
    // first, and the volume is measured on the stored result, not worked out from the two parts.
    if (source.mode == 0) return Build(source.lines, volume);
    Extended unused = 0;
    Objektdaten* a = Build(source.lines, unused);
    Objektdaten* b = Build(source.other, unused);
    if (!a || !b || a == b) return nullptr;
    const BooleanOutcome earlier = RunCommandOn(a, b, source.mode, {});
    if (!earlier.result) return nullptr;
    volume = OrientedLoopVolume(*earlier.result);
    return earlier.result;
}

// Both operands made in an empty model, the first first unless
// `secondFirst`; false, with the outcome saying why, when one cannot be made.
bool MakeOperands(const OperandSource& operand1, const OperandSource& operand2, bool secondFirst,
                  BooleanOutcome& out, Objektdaten*& a, Objektdaten*& b) {
    StartEmpty();
    // Just one of the two lines for b runs. The order of making changes, but volume1 stays with
    // operand 1 and volume2 with operand 2.
    if (secondFirst) b = Make(operand2, out.volume2);
    a = Make(operand1, out.volume1);
    if (!secondFirst) b = Make(operand2, out.volume2);
    return (a && b && a != b) || NotBuilt(out);
}

// Both operands built in an empty model; false, with the outcome saying why,
// when their lines fail.
bool BuildOperands(const ObjectLines& operand1, const ObjectLines& operand2, BooleanOutcome& out, Objektdaten*& a,
                   Objektdaten*& b) {
    return MakeOperands(operand1, operand2, false, out, a, b);
}

// What reading the stored result back would give: planes from the loops,
// turned outwards, and the bounds.
void RefreshResult(Objektdaten* result) {
    EXPECT_TRUE(ComputeFacePlanes(result).ok());
    if (!result->convex) OrientFacesOutward(result);
}

}  // namespace

std::string TransformLine(const std::string& code, const Vector3& v) {
    return "  " + code + "(" + FormatFixed(0, 12, v.x) + "," + FormatFixed(0, 12, v.y) + "," +
           FormatFixed(0, 12, v.z) + ")";
}

Vector3 TransformValues(const std::string& line) {
    // For "  T(1,2,3)" reading starts at the 1; strtold stops at each comma and end + 1 steps over
    // it. The line must hold three values with a single character between them.
    const char* text = line.c_str() + line.find('(') + 1;
    char* end = nullptr;
    Vector3 v;
    v.x = std::strtold(text, &end);
    v.y = std::strtold(end + 1, &end);
    v.z = std::strtold(end + 1, &end);
    return v;
}

// "W rot,1,Projekt" and "  T(1,2,3)" give "W rot,1,Projekt / T(1,2,3)". Each line needs a
// character other than a blank: otherwise the search gives npos and substr throws.
std::string OneLine(const ObjectLines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : " / ") + line.substr(line.find_first_not_of(' '));
    return text;
}

ObjectLines BoxLines(const Vector3& low, const Vector3& size) {
    // the cube of the catalogue has its centre at the origin
    const Vector3 centre{low.x + size.x / 2, low.y + size.y / 2, low.z + size.z / 2};
    // Scaling must come before moving. For low (0,0,0) and size (2,4,6) the centre is (1,2,3);
    // moved first, the cube would have its centre scaled away to (2,8,18).
    return {"W rot,1,Projekt", TransformLine("S", size), TransformLine("T", centre)};
}

BooleanOutcome RunBooleanCase(const ObjectLines& operand1, const ObjectLines& operand2, int mode,
                              bool settleContacts) {
    BooleanOutcome out;
    Objektdaten *a = nullptr, *b = nullptr;
    if (!BuildOperands(operand1, operand2, out, a, b)) return out;
    ModelState& m = model();
    ClearProtocolAndHistory();  // the command takes the operands' lines out
    ClearSelection();
    // The order of selection sets the roles: a is operand 1, from which mode 4 takes b away.
    AppendSelectionEntry(a, m.SelectionHead, m.SelectionTail);
    AppendSelectionEntry(b, m.SelectionHead, m.SelectionTail);
    m.BooleanMode = mode;
    const Outcome<BooleanRunResult> run = RunBooleanEngine({mode, m.BooleanFactor, settleContacts});
    if (run) {
        out.flushContact = run.value().flushContact;
        if (out.flushContact) out.errorText = MessageText(BooleanFlushContactMessage);
    } else {
        KeepFailure(run.failure(), out);
    }
    if (run) {
        BuildBooleanResultObject(mode);
        out.result = m.ObjectListTail;
        // Brings the result back from the engine's scale to user units; a factor of 100 would mean
        // scaling by 0.01. The planes are refreshed afterwards, since their distances depend on
        // the size.
        ScaleObject(out.result, 1 / m.BooleanFactor);
        RefreshResult(out.result);
    }
    // Only the mode is reset. The selection stands until the next StartEmpty or the fixture's
    // TearDown clears it.
    m.BooleanMode = 0;
    return out;
}

BooleanOutcome RunBooleanCommandCase(const OperandSource& operand1, const OperandSource& operand2, int mode,
                                     bool secondMadeFirst) {
    BooleanOutcome out;
    Objektdaten *a = nullptr, *b = nullptr;
    if (!MakeOperands(operand1, operand2, secondMadeFirst, out, a, b)) return out;
    return RunCommandOn(a, b, mode, out);
}

Objektdaten* MakeOperandAlone(const OperandSource& source) {
    StartEmpty();
    Extended volume = 0;
    return Make(source, volume);
}

// Does not empty the model, because the earlier result must still stand in it. The other operand
// is built beside it.
BooleanOutcome RunBooleanCommandOnResult(Objektdaten* result, const ObjectLines& other, int mode, bool resultFirst) {
    BooleanOutcome out;
    // The volume goes to the slot of the operand's place in the command, so volume1 is always that
    // of the first one chosen.
    Objektdaten* operand = Build(other, resultFirst ? out.volume2 : out.volume1);
    if (!operand || operand == result) {
        NotBuilt(out);
        return out;
    }
    (resultFirst ? out.volume1 : out.volume2) = OrientedLoopVolume(*result);
    // The order matters for mode 4, where the second operand is taken from the first.
    return resultFirst ? RunCommandOn(result, operand, mode, out) : RunCommandOn(operand, result, mode, out);
}

void StartEmptyModel() { StartEmpty(); }

Objektdaten* BuildObject(const ObjectLines& lines) {
    Extended volume = 0;
    return Build(lines, volume);
}

// Both objects must exist, as their volumes are measured before the command runs.
BooleanOutcome RunBooleanCommandOn(Objektdaten* first, Objektdaten* second, int mode) {
    BooleanOutcome out;
    out.volume1 = OrientedLoopVolume(*first);
    out.volume2 = OrientedLoopVolume(*second);
    return RunCommandOn(first, second, mode, out);
}

ShapeCounts CountsOf(const Objektdaten& object) {
    ShapeCounts c;
    // An object without points, edges or faces has a null first node; the walk is skipped and that
    // count stays 0.
    if (object.firstPoint)
        for ([[maybe_unused]] const PointNode* p : Walk(object.firstPoint, object.lastPoint)) ++c.points;
    if (object.firstEdge)
        for ([[maybe_unused]] const EdgeNode* e : Walk(object.firstEdge, object.lastEdge)) ++c.edges;
    if (object.firstFace)
        for ([[maybe_unused]] const FaceNode* f : Walk(object.firstFace, object.lastFace)) ++c.faces;
    return c;
}

}  // namespace kiv::test
