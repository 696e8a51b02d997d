/*
 * Tabulates a formula and searches its zeros and extrema by driving the protocol's analysis
 * functions from dialog texts. Each button first reads and checks the entries, which also locates
 * the variable and saves its definition line, then samples, and finally either restores that line
 * or writes a result into it. The line index in StudiedVariable decides whether there is anything
 * to restore or set. Sampling errors travel through the model's shared ErrorText, so the order of
 * clearing, sampling, showing and restoring matters.
 */
#include "dialogs/function_values.h"

#include <cmath>

#include "core/model_state.h"
#include "core/number_format.h"
#include "core/status_texts.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "core/variables.h"
#include "display/regenerate.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "protocol/function_analysis.h"
#include "protocol/object_store.h"
#include "protocol/variable_definitions.h"

namespace kiv {

namespace {

constexpr int MessageOffset = 15;
constexpr int TableDecimals = 5;
constexpr int ResultDecimals = 6;
// More rows than a memo can sensibly show; the bound also keeps the count an integer.
constexpr Extended MostSteps = 100000;

// These pairs hold English first and German second, the reverse of the captions in
// FunctionValuesTexts.
constexpr TextPair RangeVariableText = {"Range variable not allowed", "Bereichsvariable nicht erlaubt"};
constexpr TextPair UndefinedVariableText = {"Variable is not defined", "Variable ist nicht definiert"};
constexpr TextPair DefinedByVariablesText = {"in the definition from  a variable\nare variables not allowed",
                                             "in der Variablendefinition dürfen\n keine Variablen vorkommen."};
constexpr TextPair OneSolutionText = {"Solution", "Lösung"};
constexpr TextPair SolutionsText = {"Solutions", "Lösungen"};

// Tags start at 1 because FirstEmptyEdit returns 0 when no field is empty; they also name the
// slots the values are read from.
enum RangeTag { StartTag = 1, EndTag = 2, StepsTag = 3 };

int MessageLeft(const DialogFrame& frame) { return frame.left + frame.width + MessageOffset; }

void ShowBeside(const std::string& text, const DialogFrame& frame) {
    ShowMessageNear(text, MessageLeft(frame), frame.top);
}

// The variable the formula is studied in, with the text its definition line had.
struct StudiedVariable {
    std::string name;
    int32_t index = -1;
    int32_t line = -1;  // -1 for a built-in parameter
    std::string lineText;
};

enum class VariableFault { None, Undefined, Range, DefinedByVariables };

// Fills v and tells whether the variable may be studied. A name that is not valid counts as
// undefined. On None, v.line may still be -1, and then RestoreVariable and LeaveVariableAt do
// nothing.
VariableFault LocateVariable(const std::string& name, StudiedVariable& v) {
    const std::vector<Tvarliste>& list = variables().UserVariableList;
    Extended value = 0;
    std::string valueText;
    v = StudiedVariable{};
    v.name = name;
    v.index = IsValidName(name) ? FindVariable(name, list, value, valueText) : -1;
    if (v.index < 0) return VariableFault::Undefined;
    // The built-in parameters occupy the front of the list and have no definition line to save.
    if (v.index < model().BuiltinVariableCount) return VariableFault::None;
    // Rewriting a range definition would destroy it.
    if (list[static_cast<size_t>(v.index)].RangeFlag) return VariableFault::Range;
    v.line = FindVariableMemoLine(name);
    // A user variable without a line in the definitions is accepted like a built-in one.
    if (v.line < 0) return VariableFault::None;
    // Saved before any sampling, since RestoreVariable writes exactly this text back. As an
    // example, a=5 passes the test below, while a=2*b is refused.
    v.lineText = variableDefinitions().DefinitionLines[static_cast<size_t>(v.line)];
    // Setting such a variable would cut it off from the ones it is defined by.
    if (UsesVariables(RemoveBlanks(TextAfterEquals(v.lineText)), 0)) return VariableFault::DefinedByVariables;
    return VariableFault::None;
}

void ShowVariableFault(VariableFault fault, const DialogFrame& frame) {
    switch (fault) {
    case VariableFault::Undefined: ShowBeside(CurrentText(UndefinedVariableText), frame); break;
    case VariableFault::Range: ShowBeside(CurrentText(RangeVariableText), frame); break;
    case VariableFault::DefinedByVariables: ShowBeside(CurrentText(DefinedByVariablesText), frame); break;
    case VariableFault::None: break;
    }
}

// Leaves ok false and the lines empty, so only the focus and the beep reach the caller.
FunctionOutcome Refusal(FunctionField focus, bool beep) {
    FunctionOutcome outcome;
    outcome.focus = focus;
    outcome.beep = beep;
    return outcome;
}

FunctionField FieldOfTag(int tag) {
    switch (tag) {
    case StartTag: return FunctionField::Start;
    case EndTag: return FunctionField::End;
    case StepsTag: return FunctionField::Steps;
    default: return FunctionField::None;
    }
}

// What every button reads before it samples.
struct ReadEntries {
    Extended start = 0;
    Extended end = 0;
    int32_t steps = 0;
    StudiedVariable variable;
};

// Empty entries, the range, the variable and the interval in this order; the
// first fault is the refusal.
bool ReadFunctionEntries(FunctionEntries& e, bool withSteps, const DialogFrame& frame, ReadEntries& read,
                         FunctionOutcome& refusal) {
    std::vector<FormField> fields = {{StartTag, e.start}, {EndTag, e.end}};
    // Steps are read only for the table, so an empty or wrong steps entry cannot block a search.
    if (withSteps) fields.push_back({StepsTag, e.steps});
    if (const int tag = FirstEmptyEdit(fields)) {
        refusal = Refusal(FieldOfTag(tag), true);
        return false;
    }
    if (Trim(e.variable).empty() || Trim(e.formula).empty()) {
        refusal = Refusal(Trim(e.variable).empty() ? FunctionField::Variable : FunctionField::Formula, true);
        return false;
    }
    FormValues values;
    const FormReadResult result = ReadFormValues(fields, frame, values);
    // Copied back before the result is tested, so the rewritten texts are visible after a refusal
    // as well.
    e.start = fields[0].text;
    e.end = fields[1].text;
    if (withSteps) e.steps = fields[2].text;
    if (!result.ok) {
        refusal = Refusal(FieldOfTag(result.errorTag), false);
        return false;
    }
    const VariableFault fault = LocateVariable(Trim(e.variable), read.variable);
    if (fault != VariableFault::None) {
        ShowVariableFault(fault, frame);
        refusal = Refusal(FunctionField::Variable, true);
        return false;
    }
    read.start = values.slot(StartTag);
    read.end = values.slot(EndTag);
    // The negated comparison also refuses a difference that is not a number. Only the distance
    // counts, so an interval from 6 down to -4 passes with 10.
    if (!(fabsl(read.end - read.start) >= Epsilon)) {
        ShowNumberedMessageNear(139, MessageLeft(frame), frame.top);
        refusal = Refusal(FunctionField::End, false);
        return false;
    }
    if (!withSteps) return true;
    const Extended steps = values.slot(StepsTag);
    // The bound is tested before the conversion because a huge or infinite value has no integer
    // result. Such an entry becomes 0 and is refused below like any count under 1; 0.5 rounds to 1
    // and passes, 0.4 does not.
    read.steps = std::isfinite(steps) && fabsl(steps) <= MostSteps ? static_cast<int32_t>(llroundl(steps)) : 0;
    if (read.steps < 1) {
        ShowNumberedMessageNear(141, MessageLeft(frame), frame.top);
        refusal = Refusal(FunctionField::Steps, false);
        return false;
    }
    return true;
}

// The definition line as it was, and the values that follow from it.
void RestoreVariable(const StudiedVariable& v) {
    if (v.line < 0) return;
    variableDefinitions().DefinitionLines[static_cast<size_t>(v.line)] = v.lineText;
    // The evaluation works with the same shared error text, so the message is kept across it for
    // whoever reads it later.
    const std::string kept = model().ErrorText;
    EvaluateVariableLines();
    model().ErrorText = kept;
}

// Runs nothing when the protocol is empty. The image and the model are cleared first, so the new
// run does not build on the old objects.
void RunWholeProtocol() {
    ModelState& m = model();
    if (!m.ProtocolHead) return;
    displayServices().clearDrawingImage();
    ClearModel();
    RegenerateScene(m.ProtocolHead);
}

// The variable's definition line holds x, and the model shows that state.
void LeaveVariableAt(const StudiedVariable& v, Extended x) {
    if (v.line < 0) return;
    Tvarliste& entry = variables().UserVariableList[static_cast<size_t>(v.index)];
    // The variable receives the position rounded to 6 decimals, not the full value the search
    // found. The list entry and the definition line get the same text, and the evaluation comes
    // after both so that dependent variables follow before the protocol runs.
    entry.ValueText = RemoveBlanks(FormatNumber(ResultDecimals, x));
    variableDefinitions().DefinitionLines[static_cast<size_t>(v.line)] = v.name + "=" + entry.ValueText;
    EvaluateVariableLines();
    RunWholeProtocol();
}

// A sampling that failed: its message beside the dialog, the variable as it was.
FunctionOutcome SamplingFailed(const StudiedVariable& v, const DialogFrame& frame) {
    // The message is shown before the variable is restored, because restoring evaluates the
    // definitions again.
    ShowBeside(model().ErrorText, frame);
    RestoreVariable(v);
    return Refusal(FunctionField::Formula, false);
}

// The results listed; the variable left at the first result, or restored when there is none.
FunctionOutcome Found(const StudiedVariable& v, const std::vector<Extended>& positions,
                      std::vector<std::string> lines) {
    FunctionOutcome outcome;
    outcome.ok = true;
    outcome.count = static_cast<int32_t>(positions.size());
    outcome.lines = std::move(lines);
    if (positions.empty()) RestoreVariable(v);
    else LeaveVariableAt(v, positions.front());
    return outcome;
}

std::string Rounded(int decimals, Extended x) {
    // Rounds the local copy, so the caller's value keeps its full precision.
    RoundDecimals(decimals, x);
    return FormatNumberDefault(x);
}

}  // namespace

const FunctionValuesTexts& FunctionValuesCaptions() {
    static const FunctionValuesTexts texts;
    return texts;
}

// Separates an empty and a badly formed name, which get no message here, from a name
// LocateVariable refuses, which does. The located variable is discarded; the buttons locate it
// again.
VariableVerdict CheckFunctionVariable(const std::string& name, const DialogFrame& frame) {
    if (name.empty()) return VariableVerdict::Empty;
    if (!IsValidName(name)) return VariableVerdict::BadName;
    StudiedVariable v;
    const VariableFault fault = LocateVariable(name, v);
    if (fault == VariableFault::None) return VariableVerdict::Accepted;
    ShowVariableFault(fault, frame);
    return VariableVerdict::Refused;
}

std::string ZerosButtonCaption(const std::string& name) { return "&f(" + name + ") = 0"; }

// Zero results take the plural.
std::string SolutionWord(int32_t count) { return CurrentText(count == 1 ? OneSolutionText : SolutionsText); }

std::string ValueTableLine(Extended x, Extended fx) {
    return Rounded(TableDecimals, x) + "/" + Rounded(TableDecimals, fx);
}

std::string ZeroLine(Extended x) { return Rounded(ResultDecimals, x); }

std::string ExtremumLine(Extended x, Extended fx) {
    return Rounded(ResultDecimals, x) + "/" + Rounded(ResultDecimals, fx);
}

FunctionOutcome TabulateFunction(FunctionEntries& entries, const DialogFrame& frame) {
    ReadEntries read;
    FunctionOutcome outcome;
    if (!ReadFunctionEntries(entries, true, frame, read, outcome)) return outcome;
    // Tells the sampling which definition line carries the variable, -1 for none, and so has to be
    // set before the call.
    functionAnalysis().VariableMemoLine = read.variable.line;
    std::vector<Extended> arguments, values;
    if (!SampleFunction(read.variable.name, entries.formula, read.steps, read.start, read.end, arguments, values))
        return SamplingFailed(read.variable, frame);
    // A table leaves no trace in the variable, so the line is restored on success too. The count
    // below comes from the arguments returned, not from the steps entry.
    RestoreVariable(read.variable);
    outcome.ok = true;
    outcome.count = static_cast<int32_t>(arguments.size());
    for (size_t i = 0; i < arguments.size(); ++i) outcome.lines.push_back(ValueTableLine(arguments[i], values[i]));
    return outcome;
}

FunctionOutcome FindFunctionZeros(FunctionEntries& entries, const DialogFrame& frame) {
    // FunctionRoots reports failure only through this text as used here, so a message left from
    // earlier would make a good search look failed.
    model().ErrorText.clear();
    ReadEntries read;
    FunctionOutcome outcome;
    if (!ReadFunctionEntries(entries, false, frame, read, outcome)) return outcome;
    int32_t count = 0;
    std::vector<Extended> zeros;
    // The default formula equals (t+1)(t-2)(t-4), so its zeros between -4 and 6 are -1, 2 and 4.
    FunctionRoots(read.variable.name, entries.formula, read.start, read.end, count, zeros);
    if (!model().ErrorText.empty()) return SamplingFailed(read.variable, frame);
    std::vector<std::string> lines;
    for (const Extended x : zeros) lines.push_back(ZeroLine(x));
    return Found(read.variable, zeros, std::move(lines));
}

FunctionOutcome FindFunctionExtrema(FunctionEntries& entries, const DialogFrame& frame) {
    model().ErrorText.clear();
    ReadEntries read;
    FunctionOutcome outcome;
    if (!ReadFunctionEntries(entries, false, frame, read, outcome)) return outcome;
    functionAnalysis().VariableMemoLine = read.variable.line;
    int32_t count = 0;
    std::vector<Extended> positions, values;
    // Positions and values run in parallel. For the default formula the slope 3t*t - 10t + 2
    // vanishes near 0.2137 and 3.1196, both inside -4 to 6.
    FunctionExtrema(read.variable.name, entries.formula, read.start, read.end, count, positions, values);
    if (!model().ErrorText.empty()) return SamplingFailed(read.variable, frame);
    std::vector<std::string> lines;
    for (size_t i = 0; i < positions.size(); ++i) lines.push_back(ExtremumLine(positions[i], values[i]));
    return Found(read.variable, positions, std::move(lines));
}

}  // namespace kiv
