#pragma once
// The state of a protocol run, shared with the DEF-line processor, the object
// builder and the catalogue while a run goes on.

#include <array>
#include <cstdint>
#include <string>

#include "core/outcome.h"
#include "core/vectors.h"

namespace kiv {

inline constexpr int RunValueSlots = 12;

struct RunState {
    std::string CurrentObjectName;  // the name field of the current header line
    std::string HeaderColour;       // lower case
    std::string HeaderGroupName;
    int32_t HeaderLineWidth = 1;
    std::string ObjectFileName;     // CurrentObjectName + ".dat"
    int32_t RunLineCounter = 0;     // lines taken so far in this run
    // The values of the current DEF or transformation line, value 1 first, with
    // the positions of the line's first "(" and last ")".
    std::array<Extended, RunValueSlots> Values{};
    int32_t OpenPos = 0;
    int32_t ClosePos = 0;
    // The last run was stopped by its control, with so many objects of its lines not built.
    bool Stopped = false;
    int32_t ObjectsNotBuilt = 0;
    // The tell of the run going on (its control's); empty outside a run.
    Tell RunTell;
};

RunState& runState();
void ResetRunState();

// What a run tells at once as it refuses a curve or goes on past a fault: a
// formed text, shown modally on the main window 100 from its top.
Failure RunNote(std::string text);

}  // namespace kiv
