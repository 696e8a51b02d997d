// The engine run the way the Boolean command drives it, without the picks,
// the fading and the protocol.

#include "support/boolean_cases.h"

#include <gtest/gtest.h>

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
#include "protocol/object_store.h"
#include "protocol/orient_faces.h"
#include "support/protocol_lines.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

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
    if (!RunProtocolLines(lines)) return nullptr;
    Objektdaten* object = model().ObjectListTail;
    volume = object ? OrientedLoopVolume(*object) : 0;
    return object;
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

ObjectLines BoxLines(const Vector3& low, const Vector3& size) {
    // the cube of the catalogue has its centre at the origin
    const Vector3 centre{low.x + size.x / 2, low.y + size.y / 2, low.z + size.z / 2};
    return {"W rot,1,Projekt", TransformLine("S", size), TransformLine("T", centre)};
}

BooleanOutcome RunBooleanCase(const ObjectLines& operand1, const ObjectLines& operand2, int mode,
                              bool settleContacts) {
    StartEmpty();
    BooleanOutcome out;
    Objektdaten* a = Build(operand1, out.volume1);
    Objektdaten* b = Build(operand2, out.volume2);
    ModelState& m = model();
    if (!a || !b || a == b) {
        out.errorCode = -1;
        out.errorText = "operands not built: " + m.ErrorText;
        return out;
    }
    ClearProtocolAndHistory();  // the command takes the operands' lines out
    ClearSelection();
    AppendSelectionEntry(a, m.SelectionHead, m.SelectionTail);
    AppendSelectionEntry(b, m.SelectionHead, m.SelectionTail);
    m.BooleanMode = mode;
    const Outcome<BooleanRunResult> run = RunBooleanEngine({mode, m.BooleanFactor, settleContacts});
    if (run) {
        out.flushContact = run.value().flushContact;
        if (out.flushContact) out.errorText = MessageText(BooleanFlushContactMessage);
    } else {
        out.errorCode = BooleanErrorCode(run.failure());
        if (run.failure().fault != Fault::Cancelled) out.errorText = FailureText(run.failure());
        out.checkCode = BooleanCheckCodeOf(run.failure());
    }
    if (run) {
        BuildBooleanResultObject(mode);
        out.result = m.ObjectListTail;
        ScaleObject(out.result, 1 / m.BooleanFactor);
        RefreshResult(out.result);
    }
    m.BooleanMode = 0;
    return out;
}

ShapeCounts CountsOf(const Objektdaten& object) {
    ShapeCounts c;
    if (object.firstPoint)
        for ([[maybe_unused]] const PointNode* p : Walk(object.firstPoint, object.lastPoint)) ++c.points;
    if (object.firstEdge)
        for ([[maybe_unused]] const EdgeNode* e : Walk(object.firstEdge, object.lastEdge)) ++c.edges;
    if (object.firstFace)
        for ([[maybe_unused]] const FaceNode* f : Walk(object.firstFace, object.lastFace)) ++c.faces;
    return c;
}

}  // namespace kiv::test
