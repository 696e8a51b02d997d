#pragma once
// The interpreter of the definition language. A run walks a stretch of lines
// twice: pass 0 checks every line and caches the curves that surfaces are built
// from, pass 1 checks again and builds each object with its transformations.

#include <string>

#include "core/list.h"
#include "core/model_records.h"
#include "core/outcome.h"

namespace kiv {

// Runs the lines from first to last inclusive. True when no line failed; else
// model().ErrorText holds the message, and the objects built before stay.
// The control hears after each line how far the run has come, in percent. Its
// cancel request stops the run before an object's header or between the steps
// of its build: false then with ErrorText empty and no line changed, the
// objects built before kept whole, runState().Stopped set and
// runState().ObjectsNotBuilt counting the headers not built (in pass 0 all).
bool RunProtocol(const std::string& kind, int pass, ListEnds<Texte> lines, const RunControl& control = {});

// The form test of an object header line.
bool ValidateObjectLine(const std::string& line);

// The DEF line that belongs to a header, skipping empty and comment lines.
Texte* NextDefLine(ListEnds<Texte> lines);

// Frees every cached curve with its point chains.
void FreeProfileLists();

}  // namespace kiv
