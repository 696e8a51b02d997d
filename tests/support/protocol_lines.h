#pragma once
// Appending lines to the protocol and running them in both passes, as the
// regenerate driver runs newly appended lines.

#include <string>
#include <vector>

#include "core/model_records.h"

namespace kiv::test {

// Appends the lines to the protocol; the first of them, nil for none.
Texte* AppendProtocolLines(const std::vector<std::string>& lines);
// Appends the lines and runs them in pass 0, then pass 1.
bool RunProtocolLines(const std::vector<std::string>& lines);

}  // namespace kiv::test
