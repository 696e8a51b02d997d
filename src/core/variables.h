#pragma once
// The user variables with their current values, the look-up of a variable by
// name and the substitution of variables into formula texts, which the formula
// parser runs before it parses. Entries 0 to 4 are always the built-in
// parameters x, y, t, u and v that the formula curves and surfaces set.

#include <cstdint>
#include <string>
#include <vector>

#include "core/vectors.h"

namespace kiv {

// One user variable.
struct Tvarliste {
    std::string Name;       // as typed; compared without regard to case
    std::string ValueText;  // the defining expression, blanks removed; a range variable's start text
    Extended Value = 0;     // a range variable's current value (its start outside an animation)
    Extended End = 0;       // a range variable's end; a plain variable's value
    Extended Step = 0;      // a range variable's step; 0 for a plain variable
    uint8_t RangeFlag = 0;
    uint8_t DependsFlag = 0;  // defined from a range variable, so it changes in an animation
    uint8_t KeepFlag = 0;     // only the built-ins: substitution in mode 1 leaves them in the text
};

// Indices of the built-in parameters in the list.
enum BuiltinVariable : int32_t { VariableX = 0, VariableY = 1, VariableT = 2, VariableU = 3, VariableV = 4 };

struct VariableState {
    std::vector<Tvarliste> UserVariableList;
};

VariableState& variables();
// The start-up state: the list holds the five built-ins only.
void InitialiseVariables();

// Appends x, y, t, u and v to the (empty) list.
void AddBuiltinVariables(std::vector<Tvarliste>& list);

// The index of the variable of that name (any case), -1 when there is none.
// Outside an animation a user range variable stands for its end.
int32_t FindVariable(const std::string& name, const std::vector<Tvarliste>& list, Extended& value,
                     std::string& valueText);

// Replaces the variable names of the text by their values. Mode 0 replaces every
// variable; mode 1 leaves the built-in parameters in the text. A name equal to
// nameDefined is a recursive definition: false, with message 163 in ErrorText,
// and the text unchanged.
bool SubstituteVariables(int32_t mode, const std::string& nameDefined, std::string& text);

// kind 0: any user variable; kind 1: a user variable with the range or the
// depends flag; kind 2: one of the built-in parameters t, x, y, u, v.
bool UsesVariables(const std::string& text, int32_t kind);

// The first user variable with the range flag; -1 when there is none.
int32_t FindRangeVariable(const std::vector<Tvarliste>& list, std::string& valueText, Extended& value,
                          Extended& end, Extended& step);
bool NoRangeVariable();
bool HasRangeVariable(const std::vector<Tvarliste>& list);

}  // namespace kiv
