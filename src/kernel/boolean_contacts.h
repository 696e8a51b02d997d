#pragma once
// Contacts within the program's point tolerance made exact before a Boolean
// run: a corner of one operand that lies that close to the other's surface is
// moved onto it, so that every later step of the run sees a touch.

#include <cstddef>
#include <cstdint>

#include "core/model_records.h"

namespace kiv {

struct BooleanRun;
class OperandBackup;

// The ways the settling may move an operand's corners onto the other's
// surface, as bits of a set: each corner onto its own rest, or the whole
// operand shifted, or turned a little and shifted.
enum ContactWay : uint8_t { CornerByCorner = 1, Shifted = 2, Turned = 4 };
using ContactWays = uint8_t;
inline constexpr ContactWays EveryContactWay = CornerByCorner | Shifted | Turned;

// -1 where a is the smaller of two operands, 1 where b is, 0 where they are
// alike: the one of fewer corners, of as many the one of the smaller box.
int CompareSizes(const Objektdaten* a, const Objektdaten* b);

// Of two operands, 0 or 1: the one that settles first, whichever comes first:
// the smaller, of two alike the one lower in x, then y, then z.
size_t SettlesFirst(const Objektdaten* a, const Objektdaten* b);

// Moves each operand's corners that lie near the other operand's surface, but
// not on all of it they are near, onto the nearest point that lies on every
// face of it they are near; a face lying nearly flush on a face of the other
// moves onto it whole. Where that would bend a face, the operand moves as a
// whole: shifted, or, where one of its edges rests along a face of the other,
// turned a little and shifted; not at all when neither fits. Only the ways
// allowed are taken. What moved is searched again, a few rounds at most.
// `unsettled`, when given, takes the operands as they were before the first
// move that stands. Gives the ways taken.
ContactWays SettleContacts(BooleanRun& run, Extended tolerance, ContactWays allowed, OperandBackup* unsettled);

}  // namespace kiv
