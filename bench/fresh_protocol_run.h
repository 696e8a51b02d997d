#pragma once
// A fresh start of the model, then the lines run in both passes of the
// protocol, as a project's objects are built. Building is set-up, not timed.

#include <string>
#include <vector>

#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "core/text_lines.h"
#include "protocol/protocol_run.h"
#include "start/start_up.h"

namespace kiv::bench {

// A fresh start with the lines as the protocol, not yet run; object texts to
// cache first, for lines that name them.
inline void StartFreshProtocol(const std::vector<std::string>& lines, const std::vector<StringList>& texts = {}) {
    InitialiseAll();
    for (const StringList& text : texts) CacheObjectFile(text);
    ModelState& m = model();
    for (const std::string& line : lines) {
        AppendTextLine(line, m.ProtocolHead, m.ProtocolTail);
        ++m.ProtocolLineCount;
    }
}

// Both passes of the protocol as it stands.
inline bool RunBothPasses() {
    ModelState& m = model();
    return RunProtocol("kvp", 0, {m.ProtocolHead, m.ProtocolTail}) &&
           RunProtocol("kvp", 1, {m.ProtocolHead, m.ProtocolTail});
}

inline bool RunFreshProtocol(const std::vector<std::string>& lines, const std::vector<StringList>& texts = {}) {
    StartFreshProtocol(lines, texts);
    return RunBothPasses();
}

}  // namespace kiv::bench
