#pragma once
// The function values dialog without its window: a formula in one variable
// tabulated over an interval, its zeros and its local extrema. The variable is
// a built-in parameter or a user variable of plain value; a user variable is
// set through its definition line while the formula is sampled, so that the
// variables defined from it follow. A search with a result leaves it at the
// first zero or extremum and runs the whole protocol again; a table, a search
// without result and a failed one give the line its old text back. No
// protocol lines are written.

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/dialog_description.h"
#include "dialogs/form_services.h"

namespace kiv {

// The window's texts in both languages.
struct FunctionValuesTexts {
    Caption window{"Funktionswerte", "Function values"};
    Caption start{"Def:   a:", "Def:   a:"};
    Caption end{"e:", "e:"};
    Caption steps{"Schritte:", "steps:"};
    Caption table{"&Tabelle", "&Table"};
    Caption extrema{"&Extrema", "&Extrema"};
    Caption close{"&Beenden", "&Close"};
    Caption variableHint{"x,y,u,v,t,a,b,..", "x,y,u,v,t,a,b,.."};
};
const FunctionValuesTexts& FunctionValuesCaptions();

// The design entries.
struct FunctionEntries {
    std::string variable = "t";
    std::string formula = "t*t*t - 5*t*t + 2*t + 8";
    std::string start = "-4";
    std::string end = "6";
    std::string steps = "10";
};

// The entry a refusal puts the focus on.
enum class FunctionField { None, Variable, Formula, Start, End, Steps };

// What a button leaves: on success the lines of its memo and their count; on
// refusal the field to focus and whether to beep (a message is shown already).
struct FunctionOutcome {
    bool ok = false;
    bool beep = false;
    FunctionField focus = FunctionField::None;
    std::vector<std::string> lines;
    int32_t count = 0;
};

enum class VariableVerdict { Empty, BadName, Refused, Accepted };

// The check of each change of the variable's name. A name that is no name is
// to be emptied with a beep; a range variable, an unknown name and a user
// variable defined through other variables are refused with their message
// beside the dialog (and a beep).
VariableVerdict CheckFunctionVariable(const std::string& name, const DialogFrame& frame);

// "&f(" name ") = 0", the caption of the zeros button.
std::string ZerosButtonCaption(const std::string& name);
// "Lösung" / "Solution" for exactly one result, else the plural.
std::string SolutionWord(int32_t count);

// The buttons. The range texts get the comma rule (written back).
FunctionOutcome TabulateFunction(FunctionEntries& entries, const DialogFrame& frame);
FunctionOutcome FindFunctionZeros(FunctionEntries& entries, const DialogFrame& frame);
FunctionOutcome FindFunctionExtrema(FunctionEntries& entries, const DialogFrame& frame);

// The result lines: "x/f(x)" rounded to 5 decimals, "x" and "x/f(x)" to 6.
std::string ValueTableLine(Extended x, Extended fx);
std::string ZeroLine(Extended x);
std::string ExtremumLine(Extended x, Extended fx);

}  // namespace kiv
