#pragma once
// Solids with openings as the user makes them: a box less bars, each cut by
// the difference command in turn, seen in a frame; the operations of two such
// solids in both orders, and what the cells of their boxes say each leaves.

#include <string>
#include <vector>

#include "support/boolean_cases.h"
#include "support/box_cells.h"
#include "support/contact_scenes.h"

namespace kiv::test {

// A solid of the catalogue placed by its lines, and the box it fills.
struct Piece {
    ObjectLines lines;
    CellBox cell;
};

// The first piece less each further one.
using CutSolid = std::vector<Piece>;

// The unit cube "EW" scaled to the size, its low corner moved to `low`.
Piece BoxPiece(const char* colour, const Vector3& size, const Vector3& low);

BoxSolid BoxesOf(const CutSolid& solid);
// Of the pieces' boxes: the scale of the volumes' tolerance.
Extended AreaOf(const CutSolid& solid);

// Union, intersection and the difference, each in both orders.
extern const std::vector<Operation> OperationsBothOrders;

// Built in the model as it stands, each piece's lines followed by the frame's,
// the cuts made by the difference command; nil, with the reason in `why`,
// when a line or a cut fails.
Objektdaten* BuildCutSolid(const CutSolid& solid, const ObjectLines& frame, std::string& why);

// What is wrong with the solid built alone: not closed, not the volume or the
// Euler characteristic of its cells; empty when it is right.
std::string OperandFault(const CutSolid& solid, const ObjectLines& frame);

// The operation as the command runs it on the two solids, built anew in an
// empty model; error code -1 when an operand was not made.
BooleanOutcome RunCutSolids(const CutSolid& first, const CutSolid& second, const ObjectLines& frame,
                            const Operation& op);

CellAnswer CellsOf(const CutSolid& first, const CutSolid& second, const Operation& op);

// A number as the lines write it: the shortest text that reads back the
// same, written out without an exponent.
std::string LineNumber(Extended x);

}  // namespace kiv::test
