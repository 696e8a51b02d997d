/*
 * Makes box-shaped solids with cuts through the engine's own difference command, and works out
 * from the same boxes what they and their combinations must give. Each piece carries both its
 * lines, which BuildCutSolid turns into objects, and its box, which CellsOf and AreaOf use.
 * OperandFault checks one such solid alone, while RunCutSolids builds two and runs an operation on
 * them. Both start with an empty model, so objects made earlier do not survive a call.
 */
#include "support/cut_solids.h"

#include <charconv>

#include "kernel/boolean_engine.h"

namespace kiv::test {
namespace {

std::string LineOf(const char* code, const Vector3& v) {
    return std::string("  ") + code + "(" + LineNumber(v.x) + "," + LineNumber(v.y) + "," + LineNumber(v.z) + ")";
}

}  // namespace

std::string LineNumber(Extended x) {
    // Room for any finite double written out: the largest has 309 digits, the smallest need some
    // 325 places after the point.
    char text[400];
    // The lines read no exponent: small numbers are written out.
    const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(x), std::chars_format::fixed).ptr;
    const std::string fixed(text, end);
    const auto shortest = std::to_chars(text, text + sizeof text, static_cast<double>(x)).ptr;
    const std::string plain(text, shortest);
    // The plain form turns to an exponent where that is shorter: 0.00001 becomes 1e-05, so the
    // fixed text 0.00001 is returned, while 0.5 stays as it is.
    return plain.find('e') == std::string::npos ? plain : fixed;
}

Piece BoxPiece(const char* colour, const Vector3& size, const Vector3& low) {
    Piece p{{std::string("EW ") + colour + ",1,Projekt", LineOf("S", size), LineOf("T", low)}, {}};
    p.cell.box = {TransformValues(p.lines[2]), TransformValues(p.lines[1])};
    return p;
}

BoxSolid BoxesOf(const CutSolid& solid) {
    BoxSolid boxes;
    for (const Piece& p : solid) boxes.push_back(p.cell);
    return boxes;
}

Extended AreaOf(const CutSolid& solid) {
    Extended area = 0;
    // Each box counts with its full surface, cutting bars included, so the sum is a scale for
    // tolerances and not the area of the finished solid.
    for (const Piece& p : solid) area += p.cell.box.Area();
    return area;
}

const std::vector<Operation> OperationsBothOrders{
    {"union", true, BooleanUnion},
    {"union, second first", false, BooleanUnion},
    {"intersection", true, BooleanIntersection},
    {"intersection, second first", false, BooleanIntersection},
    {"first less second", true, BooleanDifference},
    {"second less first", false, BooleanDifference},
};

Objektdaten* BuildCutSolid(const CutSolid& solid, const ObjectLines& frame, std::string& why) {
    Objektdaten* made = nullptr;
    for (const Piece& piece : solid) {
        ObjectLines lines = piece.lines;
        // The frame comes last, after the piece is sized and placed, so that it moves all pieces
        // alike and their positions to each other hold.
        lines.insert(lines.end(), frame.begin(), frame.end());
        Objektdaten* built = BuildObject(lines);
        if (!built) {
            why = "its lines do not build: " + OneLine(piece.lines);
            return nullptr;
        }
        if (!made) {
            made = built;
            continue;
        }
        const BooleanOutcome cut = RunBooleanCommandOn(made, built, BooleanDifference);
        if (!cut.result) {
            why = "the cut by " + OneLine(piece.lines) + " is refused: " + cut.errorText;
            return nullptr;
        }
        // The next bar cuts what this cut left, so the pieces' order is the order of the commands.
        made = cut.result;
    }
    return made;
}

std::string OperandFault(const CutSolid& solid, const ObjectLines& frame) {
    StartEmptyModel();
    BooleanOutcome out;
    std::string why;
    out.result = BuildCutSolid(solid, frame, why);
    if (!out.result) return why;
    const CellAnswer cells = CellsOf(BoxesOf(solid));
    return CheckResult(out, cells.volume, AreaOf(solid), false, cells.boundaryEuler).text;
}

BooleanOutcome RunCutSolids(const CutSolid& first, const CutSolid& second, const ObjectLines& frame,
                            const Operation& op) {
    StartEmptyModel();
    BooleanOutcome out;
    std::string why;
    Objektdaten* a = BuildCutSolid(first, frame, why);
    // The second operand is tried only once the first exists. A null b therefore covers both
    // failures, and a tells which operand it was.
    Objektdaten* b = a ? BuildCutSolid(second, frame, why) : nullptr;
    if (!b) {
        out.errorCode = -1;
        out.errorText = std::string(a ? "second" : "first") + " operand not made: " + why;
        return out;
    }
    return op.firstFirst ? RunBooleanCommandOn(a, b, op.mode) : RunBooleanCommandOn(b, a, op.mode);
}

CellAnswer CellsOf(const CutSolid& first, const CutSolid& second, const Operation& op) {
    // The boxes are swapped just as RunCutSolids swaps the operands; otherwise "second less first"
    // would be held against the volume of first less second.
    return op.firstFirst ? CellsOf(BoxesOf(first), BoxesOf(second), op.mode)
                         : CellsOf(BoxesOf(second), BoxesOf(first), op.mode);
}

}  // namespace kiv::test
