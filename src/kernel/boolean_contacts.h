#pragma once
// Contacts within the program's point tolerance made exact before a Boolean
// run: a corner of one operand that lies that close to the other's surface is
// moved onto it, so that every later step of the run sees a touch.

#include "core/model_records.h"

namespace kiv {

struct BooleanRun;

// Moves each operand's corners near the other operand onto its nearest
// corner, else onto its nearest edge, else onto the face plane below it; the
// faces at a moved corner keep their normals and take the plane that lies
// midway between their corners. Refiles the faces of an operand that moved.
void SettleContacts(BooleanRun& run, Extended tolerance);

}  // namespace kiv
