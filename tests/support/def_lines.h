#pragma once
// DEF lines and the curve objects they name, as the protocol tests write them.

#include <string>
#include <vector>

#include "protocol/builtin_catalogue.h"

namespace kiv::test {

// The parameters as the DEF line of a protocol.
std::string DefLine(const std::string& params);

// The DEF line through its branch's checking pass and, with the cached curves
// rewound, its building pass; both must accept it.
void RunDefLineBothPasses(const std::string& letter, const std::string& params);

// The generator's input from what the building pass handed over.
GeneratorInput InputFromQuery(const std::string& keyword);

// Caches the object text of a curve through the points ("x y z" each), its
// edges joining them in order and, when closed, the last to the first.
void CacheCurve(const std::string& name, const std::vector<std::string>& pointLines, bool closed = false);

}  // namespace kiv::test
