#pragma once
// Contacts within the program's point tolerance made exact before a Boolean
// run: a corner of one operand that lies that close to the other's surface is
// moved onto it, so that every later step of the run sees a touch.

#include "core/model_records.h"

namespace kiv {

struct BooleanRun;
class OperandBackup;

// Moves each operand's corners that lie near the other operand's surface, but
// not on it, onto the nearest point that lies on every face of it they are
// near; a face lying nearly flush on a face of the other moves onto it whole.
// Where that would bend a face, the operand moves as a whole if its corners
// moved alike, and not at all otherwise. `unsettled`, when given, takes the
// operands as they were before the first corner moves.
void SettleContacts(BooleanRun& run, Extended tolerance, OperandBackup* unsettled);

}  // namespace kiv
