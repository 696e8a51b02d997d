/*
 * Turns a full object definition into one header line that names a file, working in the shared
 * protocol list. The header is rewritten in place first; the lines behind it are then unlinked and
 * freed one by one, with the protocol's tail, line count and remembered line pointers kept in
 * step.
 */
#include "protocol/definition_replacement.h"

#include "core/list.h"
#include "core/model_state.h"
#include "protocol/definition_lines.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

// The lines after the header up to the object's last line go; the run ends at
// the protocol's tail whatever the object claims.
void DropLinesAfterHeader(Objektdaten* object) {
    ModelState& m = model();
    Texte* header = object->firstLine;
    ProtocolComposition& c = protocolComposition();
    if (!object->lastLine) object->lastLine = header;
    while (object->lastLine != header && header != m.ProtocolTail) {
        Texte* line = header->next;
        header->next = line->next;
        if (line == m.ProtocolTail) m.ProtocolTail = header;
        if (line == object->lastLine) object->lastLine = header;
        // Remembered pointers to this line are cleared before it is freed, as they would dangle
        // otherwise.
        if (c.LastAppendedLine == line) c.LastAppendedLine = nullptr;
        if (c.NewObjectFirstLine == line) c.NewObjectFirstLine = nullptr;
        FreeNode(line);
        m.ProtocolLineCount -= 1;
    }
    object->lastLine = header;
}

}  // namespace

void ReplaceDefinitionByFileReference(Objektdaten* object, const std::string& colour) {
    if (!object || !object->firstLine) return;
    std::string name = FileNamePart(protocolComposition().CurrentLine);
    // Only a dot exactly four characters from the end is cut: a.txt becomes a, while a.html stays
    // whole.
    if (name.size() >= 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
    object->firstLine->line = ObjectHeaderLine(name, colour, object->lineWidth, object->group);
    DropLinesAfterHeader(object);
}

}  // namespace kiv
