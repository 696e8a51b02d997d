#include "protocol/save_object_text.h"

#include <cstdlib>
#include <string>

#include "core/groups.h"
#include "core/list.h"
#include "core/number_format.h"
#include "core/text_case.h"
#include "protocol/object_text_writer.h"
#include "protocol/protocol_append.h"

namespace kiv {

bool SaveObjectAsDatFile(Objektdaten* object) {
    if (!object || !object->firstLine) return false;
    std::string& current = protocolComposition().CurrentLine;
    const std::string name = Trim(current);
    current = name + ".DAT";
    object->firstLine->line = name + " " + object->colourName + "," + IntToText(object->lineWidth) + "," +
                              GroupName(std::abs(object->group));
    FreeNode(object->textData);
    object->textData = nullptr;
    return WriteObjectFile(current, object);
}

}  // namespace kiv
