#pragma once
// Storing a newly made object under its own name: the header line that the
// protocol holds for it and the object text that a run builds it from again.

#include "core/model_records.h"
#include "core/outcome.h"

namespace kiv {

// The object takes the name in CurrentLine (blanks trimmed; CurrentLine then
// holds the name with ".DAT"): its header line becomes the name, its colour,
// line width and group name, its text-object data goes, and its object text is
// stored under the ".DAT" name. False when the object has no header line or
// the text could not be stored; that failure is told at once.
bool SaveObjectAsDatFile(Objektdaten* object, const Tell& tell = {});

}  // namespace kiv
