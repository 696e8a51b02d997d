/*
 * Builds a new object in steps and registers it. A builder starts the empty object, adds points,
 * then the edges that join them, and registers last, since the bounds and the stored text are made
 * from what the object holds by then. Registration and restoring share one ending: the new name
 * goes into the composition's CurrentLine before the object is saved. A copy skips these steps and
 * is picked up from the list tail.
 */
#include "kernel/new_objects.h"

#include "core/groups.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/object_editing.h"
#include "core/preferences.h"
#include "core/stretch.h"
#include "core/text_case.h"
#include "core/text_lines.h"
#include "kernel/transform_lines.h"
#include "platform/view_services.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/save_object_text.h"

namespace kiv {

namespace {

// At most six digits, so std::stoi cannot overflow on accepted text; a sign or an inner blank is
// refused.
bool IsDigitText(const std::string& text) {
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

int32_t GroupOfText(const std::string& group) {
    const std::string name = Trim(group);
    // A name match wins over a number: the text "12" is first looked up as a group's name, and
    // means group 12 only if that fails and group 12 has a name. Anything else falls to the active
    // group, and to 1 when that is not positive.
    if (const int n = GroupNumber(name); n > 0) return n;
    if (IsDigitText(name) && !GroupName(std::stoi(name)).empty()) return std::stoi(name);
    const Preferences& p = prefs();
    if (const int n = GroupNumber(p.ActiveGroupName); n > 0) return n;
    return p.ActiveGroup > 0 ? p.ActiveGroup : 1;
}

Objektdaten* StartNewObject(const std::string& colour, int32_t lineWidth, const std::string& group) {
    ModelState& m = model();
    Objektdaten* object = NewNode<Objektdaten>();
    object->visible = 1;
    object->colourName = colour;
    object->lineWidth = lineWidth;
    object->group = GroupOfText(group);
    Append(object, m.ObjectListHead, m.ObjectListTail);
    ++m.ObjectCount;
    return object;
}

PointNode* AddNewPoint(Objektdaten* object, const Vector3& position) {
    PointNode* point = NewNode<PointNode>();
    point->position = position;
    // Read before the point joins the object: with three points there, the new one gets 4.
    // AddNewEdge reads its count after the edge is made, so it adds nothing.
    point->number = object->pointCount + 1;
    viewServices().projectPoint(position, point->projected);
    AddPointToStretch(point, object);
    return point;
}

EdgeNode* AddNewEdge(Objektdaten* object, PointNode* start, PointNode* end) {
    EdgeNode* edge = CreateObjectEdge(start, end, object, EdgeNormal, UseBoundary, nullptr, nullptr);
    if (edge) edge->number = object->edgeCount;
    return edge;
}

void RegisterNewObject(Objektdaten* object, const Tell& tell) {
    ModelState& m = model();
    ProtocolComposition& c = protocolComposition();
    // The object exists already: its line is appended without a new run.
    Texte* line = AppendTextLine(std::string(), m.ProtocolHead, m.ProtocolTail);
    ++m.ProtocolLineCount;
    c.LastAppendedLine = line;
    m.ProjectModified = 1;
    object->firstLine = object->lastLine = line;
    StoreUnderNewName(object, tell);
}

void StoreUnderNewName(Objektdaten* object, const Tell& tell) {
    UpdateObjectBounds(object);
    protocolComposition().CurrentLine = Trim(TempObjectName(NewTempNumber()));
    SaveObjectAsDatFile(object, tell);
}

Objektdaten* CopyOfObject(const Objektdaten& object) {
    ModelState& m = model();
    // The tail is compared as well as the result, so an old object is not returned as the copy
    // when nothing was appended.
    Objektdaten* before = m.ObjectListTail;
    if (!AppendChainedCopies(object, "", "", 1) || m.ObjectListTail == before) return nullptr;
    return m.ObjectListTail;
}

}  // namespace kiv
