#pragma once
// Two solids built from definition lines and combined by the Boolean engine
// alone, as the Boolean command runs it once the operands stand by themselves
// in the model; what came out, with the operands' volumes taken from their own
// traced loops.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/model_records.h"

namespace kiv::test {

using ObjectLines = std::vector<std::string>;

// An operand as the user comes to it: a solid built from its lines or, with
// a mode, the stored result of that operation on two such solids.
struct OperandSource {
    ObjectLines lines, other;
    int mode = 0;
    OperandSource(ObjectLines built = {}) : lines(std::move(built)) {}
    OperandSource(std::initializer_list<std::string> built) : lines(built) {}
    OperandSource(ObjectLines first, ObjectLines second, int earlierMode)
        : lines(std::move(first)), other(std::move(second)), mode(earlierMode) {}
};

// A transformation line such as "  T(1,2,3)".
std::string TransformLine(const std::string& code, const Vector3& v);
// Its three values as the protocol reads them.
Vector3 TransformValues(const std::string& line);

// "line / line / ..." without the indentation: lines on one line.
std::string OneLine(const ObjectLines& lines);

// An axis-parallel box with its lowest corner at low.
ObjectLines BoxLines(const Vector3& low, const Vector3& size);

struct BooleanOutcome {
    Extended volume1 = 0, volume2 = 0;  // the operands, by their loops
    int32_t errorCode = 0;
    std::string errorText;
    int32_t checkCode = 0;
    bool flushContact = false;
    // The result in user units with outward planes; nil when the run failed.
    Objektdaten* result = nullptr;
};

// Starts from an empty model, builds the operands (operand 1 first), runs
// mode 2 union, 3 intersection or 4 difference, and makes the result object.
// settleContacts false: the run takes the contacts as they are.
BooleanOutcome RunBooleanCase(const ObjectLines& operand1, const ObjectLines& operand2, int mode,
                              bool settleContacts = true);

// The same as the Boolean command runs it, settling and all: the operation on
// the selection, its result stored as the command stores it (its text kept,
// its faces turned outwards), the last object. Operand 1 is chosen first; it
// is also made first unless `secondMadeFirst`.
BooleanOutcome RunBooleanCommandCase(const OperandSource& operand1, const OperandSource& operand2, int mode,
                                     bool secondMadeFirst = false);
// The operand made alone in an empty model; nil when it cannot be made.
Objektdaten* MakeOperandAlone(const OperandSource& source);
// The stored result used again: the command run on it and a further operand
// built from lines, the result first or second.
BooleanOutcome RunBooleanCommandOnResult(Objektdaten* result, const ObjectLines& other, int mode, bool resultFirst);

// The steps of those runs, for operands made in turn: an empty model, an
// object built from lines in the model as it stands (nil when they fail), and
// the command run on two objects standing in it, first less second.
void StartEmptyModel();
Objektdaten* BuildObject(const ObjectLines& lines);
BooleanOutcome RunBooleanCommandOn(Objektdaten* first, Objektdaten* second, int mode);

// The result's counts as the solid check traces them.
struct ShapeCounts {
    long points = 0, edges = 0, faces = 0;
};
ShapeCounts CountsOf(const Objektdaten& object);

}  // namespace kiv::test
