#pragma once
// A walk of the whole model that checks what the stretch routines promise:
// each object's points, edges and faces lie in one piece of the global list,
// the pieces follow the object order, counts agree, and (when asked) the
// global lists hold nothing but the objects' pieces.

#include <string>

namespace kiv::test {

enum class StrayNodes { Refused, Allowed };

// One readable line per fault; empty when the model is sound.
std::string StretchFaults(StrayNodes strays = StrayNodes::Refused);

}  // namespace kiv::test
