#pragma once
// How a command on several objects lets the user choose them: picks that add
// to the selection or take an object out again, Enter for all, Esc to cancel;
// and the choice of the two operands of a Boolean operation.

#include <cstdint>
#include <string>

#include "core/model_records.h"

namespace kiv {

// Fills the selection by picks. The prompt's text up to its first ":" names the
// command in the status line once something is chosen. A lone visible object
// is taken without asking. Enter with nothing chosen takes every visible object
// that passes the filters, except for a fade-out command (its prompt holds
// "FADE OUT" or "AUSBLENDEN"), where it cancels. ok 1 when the selection holds
// the choice; key is the key that ended it (0 for the lone object).
void SelectObjects(const std::string& prompt, uint8_t& ok, uint16_t& key);
// The objects a pop-up was opened on when that set the preset, else SelectObjects.
void SelectObjectsUnlessPreset(const std::string& prompt, uint8_t& ok, uint16_t& key);
// A second pick of a chosen object takes it out again; the marks are redrawn.
void DeselectObject(Objektdaten* object);

// The support curves of a free-form surface, in the order picked and all
// running from the picked end: a curve picked nearer its last point is
// reversed (replaced by a new object). A point grid is taken only as the first
// and only choice; an unsorted polyline is stored and sorted first, and one
// that cannot be sorted, or an odd one picked at its middle point, is refused
// on the status line. Enter with nothing chosen takes every visible curve; ok
// is then 1 only when each is a segment or a sorted polyline. Esc empties the
// selection.
void SelectSupportCurves(const std::string& prompt, uint8_t& ok, uint16_t& key);

// Appends the candidates of the kind (1 any non-point object, 2 and 3 solids),
// visible and not locked, until a third is found: true for exactly two. With
// three or more the three stay in the selection.
bool AutoSelectTwoObjects(uint8_t kind);
// 1 when the object was added as an operand; a locked object, or one that is no
// solid for kinds above 1, and an object chosen twice are refused with a message.
uint8_t AddOperandToSelection(Objektdaten* object, uint8_t kind);
// Every selected object is a single segment or a sorted polyline; false for an
// empty selection.
bool AllSelectedAreChains();

}  // namespace kiv
