/*
 * Adds an object built from a named built-in template, optionally reshaped by a list of vertices.
 * The template is built at the tail of the object list, its points are overwritten in order, and
 * then a header line is appended to the protocol and tied to the object. Planes and bounds are
 * computed after that from the final positions, and the object is saved last. The shared model and
 * protocol state change along the way, so the order of the steps matters.
 */
#include "kernel/template_objects.h"

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/text_lines.h"
#include "geometry/face_planes.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/definition_lines.h"
#include "protocol/object_builder.h"
#include "protocol/object_store.h"
#include "protocol/project_management.h"
#include "protocol/protocol_append.h"
#include "protocol/save_object_text.h"

namespace kiv {

namespace {

// The template object at the tail gets the listed vertices; false, with the
// object removed, when their counts differ.
bool TakeVertices(Objektdaten* object, PointNode* head, PointNode* tail) {
    const long listed = head ? Length(head, tail) : 0;
    const long own = object->firstPoint ? Length(object->firstPoint, object->lastPoint) : 0;
    // Vertices are paired purely by order, so the counts must agree; equal counts also let the
    // loop below advance target without a null test.
    if (listed != own) {
        DeleteObject(0, object);
        return false;
    }
    if (!head) return true;
    PointNode* target = object->firstPoint;
    for (const PointNode* vertex : Walk(head, tail)) {
        target->position = vertex->position;
        // The projected position is copied too, so it matches the new position without being
        // computed again.
        target->projected = vertex->projected;
        target = target->next;
    }
    return true;
}

// The new template object at the tail of the object list, or the builder's failure.
Outcome<Objektdaten*> BuildTemplate(const std::string& templateName, const std::string& colour) {
    Objektdaten* before = model().ObjectListTail;
    Outcome<Objektdaten*> built = BuildNewObject(nullptr, 1, templateName + ".DAT", colour);
    // An unchanged tail means nothing new was built. Going on would overwrite or delete an object
    // that was already in the project.
    if (built && built.value() == before) return Fail(Fault::NoResult);
    return built;
}

Texte* AppendTemplateHeader(const std::string& templateName, int32_t group, int32_t lineWidth) {
    ModelState& m = model();
    const Preferences& p = prefs();
    const std::string colour = p.ColourNames.at(static_cast<size_t>(p.CurrentColourIndex));
    Texte* line = AppendTextLine(ObjectHeaderLine(templateName, colour, lineWidth, group),
                                 m.ProtocolHead, m.ProtocolTail);
    protocolComposition().LastAppendedLine = line;
    // The count is raised together with the append so that it stays in step with the protocol
    // list.
    ++m.ProtocolLineCount;
    m.ProjectModified = 1;
    return line;
}

void SettleTemplateObject(Objektdaten* object, Texte* line, const TemplateObject& request) {
    object->visible = 1;
    object->convex = 0;
    object->modelled = 0;
    // The single header line is both the first and the last protocol line of the object.
    object->firstLine = object->lastLine = line;
    object->insidePoint = request.innerPoint;
    FreeNode(object->textData);
    // Cleared after the freeing so that no pointer to the released text remains.
    object->textData = nullptr;
    object->lineWidth = request.lineWidth;
    object->group = request.group;
    // Needs the final vertices; a failure is reported through tell, but the object is kept.
    TellIfFailed(ComputeFacePlanes(object), request.tell);
    UpdateObjectBounds(object);
}

}  // namespace

Status AddTemplateObject(const TemplateObject& request, PointNode* head, PointNode* tail) {
    // An unknown template name is refused before anything is built.
    if (BuiltinObjectType(request.templateName) <= 0) return Fail(Fault::BadOperands);
    const Outcome<Objektdaten*> built = BuildTemplate(request.templateName, request.colour);
    if (!built) return built.failure();
    Objektdaten* object = built.value();
    // Comes before the header is appended, so a vertex mismatch leaves no protocol line without an
    // object.
    if (!TakeVertices(object, head, tail)) return Fail(Fault::BadOperands);
    SettleTemplateObject(object, AppendTemplateHeader(request.templateName, request.group, request.lineWidth),
                         request);
    protocolComposition().CurrentLine =
        request.objectFile.empty() ? TempObjectName(NewTempNumber()) : request.objectFile;
    SaveObjectAsDatFile(object, request.tell);
    return Done{};
}

}  // namespace kiv
