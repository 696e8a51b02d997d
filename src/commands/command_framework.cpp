/*
 * Supplies the interactive commands with point picks and turns their results into protocol lines
 * or stored objects. A construction pick runs through edge snapping or the snap dialog, and both
 * report by the same point, key, ok and created values. Segments and point markers are only
 * written as lines here, with NewObjectFirstLine kept for the run that follows, while template
 * objects are built at once. Outcomes also travel through shared state: the protocol composition,
 * the pick state and the model's error fields.
 */
#include "commands/command_framework.h"

#include "commands/point_size_text.h"
#include "commands/point_texts.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "core/text_case.h"
#include "core/text_lines.h"
#include "display/regenerate.h"
#include "geometry/face_planes.h"
#include "kernel/new_objects.h"
#include "kernel/object_registration.h"
#include "kernel/template_objects.h"
#include "picking/pickers.h"
#include "picking/snap_dialog_picks.h"
#include "platform/display_services.h"
#include "platform/failure_window.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/definition_lines.h"
#include "protocol/object_builder.h"
#include "protocol/object_store.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/save_object_text.h"

namespace kiv {

// One instance for the whole program, made on the first call. PointObjectCreated therefore keeps
// its value after AppendPointObject returns, and the command loop reads it there.
CommandState& commandState() {
    static CommandState instance;
    return instance;
}

namespace {

std::string NumberText(Extended x) { return FormatNumber(NumberDecimals, x); }

std::string CoordinateTexts(const Vector3& p) {
    return NumberText(p.x) + "," + NumberText(p.y) + "," + NumberText(p.z);
}

// The text is handed over in CurrentLine, so whatever stood there is overwritten.
void AppendLine(const std::string& text) {
    protocolComposition().CurrentLine = text;
    AppendProtocolLine();
}

void AppendHeaderLine(const std::string& text) {
    AppendLine(text);
    ProtocolComposition& c = protocolComposition();
    // Taken before further lines are appended: LastAppendedLine moves on with the next one, and a
    // run from there would miss the header.
    c.NewObjectFirstLine = c.LastAppendedLine;
}

bool IsPointMarkerAt(const Objektdaten* object, const Vector3& point) {
    // An object without a protocol line is ruled out first, as the line is read next. The position
    // test uses PointsEqual on the inside point, not the numbers in the object's text.
    return object->firstLine && Trim(object->firstLine->line).starts_with("PUNKT") &&
           PointsEqual(object->insidePoint, point);
}

bool PointMarkerStandsAt(const Vector3& point) {
    const ModelState& m = model();
    if (!m.ObjectListHead) return false;
    for (const Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail))
        if (IsPointMarkerAt(object, point)) return true;
    return false;
}

// Edge snapping holds for this one pick. SnapEdge is cleared before it, so that an edge from an
// earlier pick cannot be taken for this one's, and again after it; SnapToEdges ends at 0 whatever
// it was on entry.
void PickPointWithEdgeSnap(const std::string& prompt, PointNode*& point, Objektdaten*& object, uint16_t& key,
                           uint8_t& ok) {
    PickState& p = pick();
    p.SnapToEdges = 1;
    p.SnapEdge = nullptr;
    PickPoint(prompt, point, ok, object, key);
    p.SnapToEdges = 0;
    p.SnapEdge = nullptr;
}

void PickPointBySnapDialog(const std::string& prompt, PointNode*& point, uint16_t& key, uint8_t& ok,
                           uint8_t& created) {
    PickState& p = pick();
    SetStatusText(prompt);
    const SnapDialogChoice choice = ui().chooseSnapMode();
    p.SnapDialogConfirmed = choice.ok ? 1 : 0;
    if (!choice.ok) {
        // A cancelled dialog is reported as Esc, which AfterInvalidPick turns into the end of the
        // command.
        key = PickEscKey;
        return;
    }
    p.LastSnapChoice = choice;
    // Cleared before the pick, because its value afterwards is what tells Enter from Esc.
    p.SnapPointSkipped = 0;
    std::string x, y, z;
    if (!PickPointIntoEdits(prompt, -1, false, x, y, z)) {
        // The pick ended with a key: Enter skips the point, Esc ends the command.
        key = p.SnapPointSkipped ? PickEnterKey : PickEscKey;
        return;
    }
    // The node is made only once a pick has succeeded. created is set before the texts are read,
    // so when they give no position the result is ok 0, key 0 and created 1, and the caller still
    // has a node to free.
    point = NewNode<PointNode>();
    created = 1;
    ok = PointFromTexts(x, y, z, point->position) ? 1 : 0;
    key = 0;
}

}  // namespace

// Order matters: the overlay and the old image go first, then the display list, texts and axes are
// drawn onto the cleared drawing.
void EndPickAndRedraw() {
    pick().PickActive = 0;
    regenerate().DrawingUpToDate = 1;
    DisplayServices& display = displayServices();
    display.setOverlay({});
    display.clearDrawingImage();
    FreePickMarks();
    // With an empty display list the drawing stays cleared and the status text keeps its last
    // value.
    if (!model().DisplayListHead) return;
    display.drawDisplayList();
    display.drawTextObjects();
    display.drawCoordinateAxes();
    SetStatusText(ModelStatusText());
}

// ok, created and object are reset here, but point and key are not. Callers start them at null and
// 0, as PickConstructionPosition does, so that a pick that sets neither leaves no stale value
// behind.
void PickConstructionPoint(const std::string& prompt, PointNode*& point, Objektdaten*& object, uint16_t& key,
                           uint8_t& ok, uint8_t& created) {
    ok = created = 0;
    object = nullptr;
    if (prefs().ExtendedSnap) PickPointBySnapDialog(prompt, point, key, ok, created);
    else PickPointWithEdgeSnap(prompt, point, object, key, ok);
    pick().SnapDialogConfirmed = 0;
}

bool PickConstructionPosition(const std::string& prompt, Vector3& position, uint16_t& key) {
    PointNode* node = nullptr;
    Objektdaten* object = nullptr;
    uint8_t ok = 0, created = 0;
    key = 0;
    PickConstructionPoint(prompt, node, object, key, ok, created);
    // Both are tested, since a node may exist without a valid position. position is written only
    // on success, so the caller's earlier value survives a failed pick.
    const bool taken = ok && node;
    if (taken) position = node->position;
    // Frees a node made by the snap dialog, also when its texts could not be read. A node from the
    // edge snap pick has created 0 and is left alone, as it was not made for this call.
    if (created && node) FreeNode(node);
    return taken;
}

void AppendSegmentObject(const Vector3& start, const Vector3& end, const std::string& colour, int32_t group,
                         int32_t lineWidth) {
    // The header goes first because it sets NewObjectFirstLine; the DEF line then holds six
    // numbers, the start point's three before the end point's.
    AppendHeaderLine(ObjectHeaderLine("STRECKE", colour, lineWidth, group));
    AppendLine("  DEF(" + CoordinateTexts(start) + "," + CoordinateTexts(end) + ")");
    FreePickMarks();
}

void AppendPointObject(const Vector3& point, const std::string& colour) {
    CommandState& state = commandState();
    // Reset before the test, so a point that already has a marker reports 0 and appends no line.
    // NewObjectFirstLine then still has its earlier value, which is why the command loop clears it
    // in that case.
    state.PointObjectCreated = 0;
    if (!PointMarkerStandsAt(point)) {
        state.PointObjectCreated = 1;
        // The size is stored as typed and made usable here, at each new marker. Its one text fills
        // all three places of the S line, so the marker is scaled alike in each direction.
        const std::string s = UsablePointSizeText(state.PointSizeText);
        AppendHeaderLine("PUNKT " + colour + ",1," + prefs().ActiveGroupName);
        AppendLine("  S(" + s + "," + s + "," + s + ")");
        AppendLine("  T(" + CoordinateTexts(point) + ")");
    }
    FreePickMarks();
}

void AddObjectFromTemplate(const std::string& objectFile, const std::string& templateName, const std::string& colour,
                           bool freeVertices, PointNode*& head, PointNode*& tail, const Vector3& innerPoint,
                           int32_t group, int32_t lineWidth) {
    const TemplateObject request{objectFile, templateName, colour, innerPoint, group, lineWidth, TellAtOnce};
    // The builder's outcome goes into the error fields, as the protocol run's
    // builds leave theirs; a wrong template or vertex count is a data error.
    ModelState& m = model();
    // For a built-in template the error fields start empty, so what they hold afterwards comes
    // from this build. For another name the earlier values stay unless the build fails below.
    if (BuiltinObjectType(templateName) > 0) {
        m.ErrorCode = 0;
        m.ErrorText.clear();
    }
    const Status added = AddTemplateObject(request, head, tail);
    // A failure with a text sets both code and text. One without a text sets only the code, and
    // only for BadOperands; other silent failures leave both fields as they were.
    if (!added && !added.failure().text.empty()) {
        m.ErrorCode = BuildErrorCode(added.failure());
        m.ErrorText = added.failure().text;
    } else if (!added && added.failure().fault == Fault::BadOperands) {
        m.ErrorCode = DataErrorCode;
    }
    // Done whether or not the object was added. A caller that passes true must not use the
    // vertices afterwards; one that passes false still has to free them.
    if (freeVertices) FreePointList(head, tail);
    FreePickMarks();
}

void ConvertToStoredObjectShown(int32_t mode, Objektdaten* object) {
    // Null is passed over, so callers can hand on an object pointer without testing it.
    if (!object) return;
    ConvertToStoredObject(mode, object, TellAtOnce);
    // Only the text is cleared; ErrorCode is not touched here.
    model().ErrorText.clear();
}

void RegisterNewObjectShown(Objektdaten* object) {
    RegisterNewObject(object, TellAtOnce);
    model().ErrorText.clear();
}

bool ComputeFacePlanesShown(Objektdaten* object) {
    const Status planes = ComputeFacePlanes(object);
    TellIfFailed(planes, TellAtOnceKeepingText);
    return planes.ok();
}

}  // namespace kiv
