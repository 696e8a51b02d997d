/*
 * Stores an object under the name in the shared composition line, which afterwards holds the file
 * name instead.
 */
#include "protocol/save_object_text.h"

#include <string>

#include "core/list.h"
#include "core/text_case.h"
#include "protocol/definition_lines.h"
#include "protocol/object_text_writer.h"
#include "protocol/protocol_append.h"

namespace kiv {

bool SaveObjectAsDatFile(Objektdaten* object, const Tell& tell) {
    if (!object || !object->firstLine) return false;
    std::string& current = protocolComposition().CurrentLine;
    // Copied first, because current refers to the shared line that the next statement overwrites,
    // and the header needs the bare name.
    const std::string name = Trim(current);
    current = name + ".DAT";
    object->firstLine->line = ObjectHeaderLine(name, object->colourName, object->lineWidth, object->group);
    FreeNode(object->textData);
    object->textData = nullptr;
    const Status written = WriteObjectText(current, object);
    TellIfFailed(written, tell);
    return written.ok();
}

}  // namespace kiv
