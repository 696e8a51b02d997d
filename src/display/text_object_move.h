#pragma once
// Dragging a picked text object: the pan of the drawing moves the text
// instead, and its definition line is written at the new place.

namespace kiv {

// Moves the picked text object by the current pan offset (the caller sets the
// offset back to 0): its anchor goes where the offset takes its pixel, the DEF
// line gets the new position, and its transformation lines go unless they use
// range variables. Nothing for another object, for a position given by
// formulas, or for one that uses variables.
void MoveTextObjectByPan();

}  // namespace kiv
