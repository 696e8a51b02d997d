/*
 * Adds lines at the end of the shared model's protocol, counts them there and runs only that
 * stretch.
 */
#include "support/protocol_lines.h"

#include "core/model_state.h"
#include "core/text_lines.h"
#include "protocol/protocol_run.h"

namespace kiv::test {

Texte* AppendProtocolLines(const std::vector<std::string>& lines) {
    ModelState& m = model();
    Texte* first = nullptr;
    for (const std::string& text : lines) {
        Texte* line = AppendTextLine(text, m.ProtocolHead, m.ProtocolTail);
        ++m.ProtocolLineCount;
        if (!first) first = line;
    }
    return first;
}

bool RunProtocolLines(const std::vector<std::string>& lines) {
    Texte* first = AppendProtocolLines(lines);
    // Read after appending, so the range ends at the last new line. Pass 1 is skipped when pass 0
    // fails.
    Texte* last = model().ProtocolTail;
    return RunProtocol("kvp", 0, {first, last}) && RunProtocol("kvp", 1, {first, last});
}

}  // namespace kiv::test
