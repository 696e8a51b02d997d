#pragma once
// The wait of a command for the user's next click or key in the drawing, and
// the bracket that marks a command as waiting for picks.

#include <cstdint>

namespace kiv {

// Waits for a click, Esc, Enter or Space (or, while ReportMouseMoves is set, a
// pointer move). With no object visible it returns at once and leaves the
// results as they were; otherwise button and key start at 0. button: 1 left,
// 2 middle, 3 right, 0 for a key or a move. With cross set, a left click gets
// a red cross of half-size 8 over the picture.
void WaitForDrawingClick(bool cross, int32_t& x, int32_t& y, int32_t& button, uint16_t& key);

// A short pause between two steps of a command.
void BusyDelay();

// PickActive set and the drawing marked as no longer clean; called before a
// command's first pick and again after every run of the protocol inside it.
void BeginPickMode();
void EndPickMode();

}  // namespace kiv
