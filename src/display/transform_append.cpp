/*
 * Records the current transformation line with the object, applies it to that object alone, then
 * clears the display list, which was built from the old points.
 */
#include "display/transform_append.h"

#include "display/display_list.h"
#include "platform/failure_window.h"
#include "protocol/protocol_append.h"
#include "protocol/transform_lines.h"

namespace kiv {

void AppendTransformToObject(Objektdaten* object, int32_t parameterCount) {
    if (!object) return;
    AppendObjectProtocolLine(object);
    ApplyTransformationLine(protocolComposition().CurrentLine, parameterCount, object, TellAtOnceKeepingText);
    ClearDisplayList();
}

}  // namespace kiv
