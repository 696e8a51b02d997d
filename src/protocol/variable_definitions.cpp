/*
 * Turns the user's definition lines into entries of the variable list and keeps the two in step. A
 * parse cuts the list back to the built-ins, then takes the lines from top to bottom: it splits a
 * line at "=", checks the name, and stores the right side as a range or a single value. The lines
 * live in a static state here, the list in variables(), where user entries start at index
 * BuiltinVariableCount. A separate pass refreshes plain values without rebuilding the list.
 * Copying an object's transformation lines stands apart and uses none of this state.
 */
#include "protocol/variable_definitions.h"

#include <cmath>
#include <cstring>

#include "core/formula_functions.h"
#include "core/formula_parser.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/status_texts.h"
#include "core/text_case.h"
#include "core/text_lines.h"
#include "core/text_utils.h"
#include "core/variables.h"
#include "platform/view_services.h"
#include "protocol/definition_lines.h"

namespace kiv {

namespace {

inline constexpr TextPair FunctionNameTexts[2] = {
    {"The variable(", "Der Variablenname("},
    {")\nmust not be a name of a function.", ")\ndarf kein Funktionsname sein."}};
inline constexpr TextPair DefinitionsOkText = {"The definitions of variables are okay.",
                                              "Die Variablendefinitionen sind okay."};
// AddRangeVariable builds its list entry by hand from the same numbers, so a change here must be
// made there too, or the next parse gives other values.
inline constexpr const char* NewRangeDefinition = "=0..1,0.025";
inline constexpr int MaxNameSuffix = 100;

VariableDefinitionState& State() {
    static VariableDefinitionState state;
    return state;
}

std::vector<Tvarliste>& List() { return variables().UserVariableList; }

// The built-ins must come first in the list, because the searches and listings of user variables
// start at BuiltinVariableCount.
void ResetListToBuiltins() {
    List().clear();
    AddBuiltinVariables(List());
}

bool IsCommentOrEmpty(const std::string& line) {
    const std::string t = Trim(line);
    return t.empty() || t.front() == '\'';
}

// The index of the user variable of that name, -1 when there is none.
int32_t FindUserVariable(const std::string& name) {
    // Built-ins are skipped, so StoreVariable cannot overwrite one, yet the index returned counts
    // from the start of the whole list.
    for (size_t i = static_cast<size_t>(model().BuiltinVariableCount); i < List().size(); ++i)
        if (EqualsIgnoreCase(List()[i].Name, name)) return static_cast<int32_t>(i);
    return -1;
}

// A name defined twice keeps its first place in the list and takes the values of the later line;
// case makes no difference.
void StoreVariable(const Tvarliste& variable) {
    const int32_t index = FindUserVariable(variable.Name);
    if (index >= 0) List()[static_cast<size_t>(index)] = variable;
    else List().push_back(variable);
}

// strchr also finds the terminating zero of its text, so '\0' has to be excluded first.
bool IsSeparator(char c) { return c != '\0' && std::strchr(" ()*+,-/:;<=>~", c) != nullptr; }

// The 1-based position of the first token of the text equal to the name; 0 when none.
int32_t TokenPosition(const std::string& text, const std::string& name) {
    // Whole tokens are compared, so a name inside a longer one does not count: in "2*ab+a" the
    // name "a" is found at 6, not at 3.
    size_t i = 0;
    while (i < text.size()) {
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < text.size() && !IsSeparator(text[j])) ++j;
        if (EqualsIgnoreCase(text.substr(i, j - i), name)) return static_cast<int32_t>(i + 1);
        i = j;
    }
    return 0;
}

bool IsReservedName(const std::string& name) {
    const std::string u = UpperCase(name);
    return u == "T" || u == "X" || u == "Y" || u == "U" || u == "V";
}

// The checks of the name, in the order that decides which message a line gets.
bool CheckName(const std::string& name, std::string& message) {
    // The message must be empty on entry, since the result is read from it. The function name test
    // uses the upper-case form, so the spelling of a function name in small letters is refused as
    // well.
    if (name.empty()) message = MessageText(154);
    else if (name.find(' ') != std::string::npos) message = MessageText(155);
    else if (IsReservedName(name)) message = MessageText(156);
    else if (FunctionCodeOf(UpperCase(name)) != 0)
        message = CurrentText(FunctionNameTexts[0]) + name + CurrentText(FunctionNameTexts[1]);
    else if (!IsValidName(name)) message = MessageText(157);
    return message.empty();
}

bool Evaluate(const std::string& text, Extended& value, std::string& message) {
    int32_t position = 0;
    return EvaluateFormula(1, text, value, message, position);
}

// Values that make at least three steps from the start to the end.
bool RangeValuesConsistent(Extended step, Extended end, Extended start) {
    const Extended span = end - start;
    // The sign and size tests together accept 0..1 with step 0.025, as 0.025 is below 1/3, and
    // 1..0 with step -0.1; they refuse 0..1 with step 0.4 or with a negative step.
    if (fabsl(step) < 10 * Epsilon) return false;
    if ((step > 0 && end < start) || (step < 0 && end > start)) return false;
    if (fabsl(span) < 10 * Epsilon) return false;
    return fabsl(step) <= fabsl(span) / 3;
}

struct LineContext {
    std::string startText;     // replaces the start of the animated range
    std::string animatedName;  // empty: the first range line is the animated one
};

// Only the animated variable runs through the frames; every other range keeps
// its own start.
bool TakesStartText(const std::string& name, LineContext& context) {
    if (context.startText.empty()) return false;
    // The first range line that asks gives its name to the context, which lasts for the whole
    // parse, so later range lines compare unequal and keep their own start.
    if (context.animatedName.empty()) context.animatedName = name;
    return EqualsIgnoreCase(name, context.animatedName);
}

bool ParseRange(const std::string& name, const std::string& rhs, LineContext& context, std::string& message) {
    const size_t f = rhs.find('~');
    const size_t g = rhs.find(',');
    // The from part must not be empty, the comma must follow the "~", and something must stand
    // between them. For "0~1,0.025" f is 1 and g is 3, which cuts out "0", "1" and "0.025".
    if (f == 0 || g < f || g == f + 1) {
        message = MessageText(160);
        return false;
    }
    Tvarliste v;
    v.Name = name;
    v.RangeFlag = 1;
    const bool given = TakesStartText(name, context);
    v.ValueText = given ? context.startText : rhs.substr(0, f);
    if (!Evaluate(v.ValueText, v.Value, message) || !Evaluate(rhs.substr(f + 1, g - f - 1), v.End, message) ||
        !Evaluate(rhs.substr(g + 1), v.Step, message))
        return false;
    // A given start may lie close to the end: 0.95 in 0..1,0.025 leaves a span of 0.05, only two
    // steps, which the check would refuse.
    if (!given && !RangeValuesConsistent(v.Step, v.End, v.Value)) {
        message = MessageText(161) + name;
        return false;
    }
    StoreVariable(v);
    return true;
}

bool ParsePlain(const std::string& name, const std::string& rhs, uint8_t depends, std::string& message) {
    Tvarliste v;
    v.Name = name;
    v.ValueText = rhs;
    v.DependsFlag = depends;
    if (!Evaluate(rhs, v.Value, message)) return false;
    // A plain variable has its end equal to its value; EvaluateVariableLines keeps this up when it
    // changes the value.
    v.End = v.Value;
    StoreVariable(v);
    return true;
}

bool ParseVariableLine(const std::string& line, LineContext& context, std::string& message) {
    if (line.find('~') != std::string::npos) {
        message = MessageText(164);
        return false;
    }
    std::string text = line;
    const size_t dots = text.find("..");
    if (dots != std::string::npos) text.replace(dots, 2, "~");
    const size_t equals = text.find('=');
    if (equals == std::string::npos) {
        message = MessageText(162);
        return false;
    }
    const std::string name = Trim(text.substr(0, equals));
    if (!CheckName(name, message)) return false;
    const std::string rhs = RemoveBlanks(text.substr(equals + 1));
    if (rhs.empty()) message = MessageText(158);
    else if (rhs.find(';') != std::string::npos) message = MessageText(159);
    if (!message.empty()) return false;

    const uint8_t depends = UsesVariables(rhs, 1) ? 1 : 0;
    // The substitution works on a copy, because the stored ValueText must keep the text as
    // written. Should it fail, the message points to where the name itself occurs in the right
    // side.
    std::string probe = rhs;
    if (!SubstituteVariables(0, name, probe)) {
        message = FormulaErrorText(model().ErrorText, rhs, TokenPosition(rhs, name));
        return false;
    }
    // Both marks are needed for a range; "0..1" without a step goes to ParsePlain with the "~"
    // still in it.
    const bool range = rhs.find('~') != std::string::npos && rhs.find(',') != std::string::npos;
    return range ? ParseRange(name, rhs, context, message) : ParsePlain(name, rhs, depends, message);
}

// The name, or the name with the lowest suffix, that no variable has yet.
std::string FreeVariableName(const std::string& name) {
    // Here the whole list is searched, so built-in names count as taken too. With "a" and "a1"
    // present the result is "a2"; an empty result means that no candidate was free.
    for (int suffix = 0; suffix <= MaxNameSuffix; ++suffix) {
        const std::string candidate = suffix == 0 ? name : name + IntToText(suffix);
        Extended value = 0;
        std::string valueText;
        if (FindVariable(candidate, List(), value, valueText) < 0) return candidate;
    }
    return std::string();
}

}  // namespace

VariableDefinitionState& variableDefinitions() { return State(); }

void ResetVariableDefinitions() { State() = VariableDefinitionState{}; }

bool ParseVariableDefinitions(const std::string& startText, const std::string& animatedName) {
    // Starting from the built-ins makes variables disappear whose lines were deleted.
    ResetListToBuiltins();
    LineContext context{startText, animatedName};
    for (const std::string& line : State().DefinitionLines) {
        if (IsCommentOrEmpty(line)) continue;
        std::string message;
        if (!ParseVariableLine(line, context, message)) {
            model().ErrorText = message + "\n" + line;
            // Lines before the faulty one have already been stored, so they are taken out again
            // and no half-built list remains.
            ResetListToBuiltins();
            return false;
        }
    }
    model().ErrorText.clear();
    return true;
}

bool EvaluateVariableLines() {
    for (const std::string& line : State().DefinitionLines) {
        // Range lines are passed over and keep their values. The list must already have been built
        // from these lines: a name not found in it is skipped, not added.
        if (IsCommentOrEmpty(line) || line.find("..") != std::string::npos || line.find('~') != std::string::npos)
            continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        Extended value = 0;
        std::string message;
        int32_t position = 0;
        // A failure here stops the pass, but the variables of earlier lines keep their new values.
        if (!EvaluateFormula(0, line.substr(equals + 1), value, message, position)) {
            model().ErrorText = message;
            return false;
        }
        const int32_t index = FindUserVariable(Trim(line.substr(0, equals)));
        if (index < 0) continue;
        Tvarliste& v = List()[static_cast<size_t>(index)];
        v.Value = value;
        v.End = value;
    }
    return true;
}

int32_t AddRangeVariable(const std::string& name) {
    const std::string freeName = FreeVariableName(name);
    if (freeName.empty()) return -1;
    // Line and list entry are added together, so the variable can be used at once without a new
    // parse and is still there after one.
    State().DefinitionLines.push_back(freeName + NewRangeDefinition);
    Tvarliste v;
    v.Name = freeName;
    v.ValueText = "0";
    v.Value = 0;
    v.End = 1;
    v.Step = 0.025L;
    v.RangeFlag = 1;
    List().push_back(v);
    return static_cast<int32_t>(List().size() - 1);
}

void ResetVariablesAndViews() {
    ResetListToBuiltins();
    State().DefinitionLines.clear();
    viewServices().keepAnimationScale(false);
    viewServices().resetViewAngles();
}

// The values come from the list, so the lines must have been parsed before; a range variable is
// shown with its start value.
std::string VariablesOkText() {
    std::string text = CurrentText(DefinitionsOkText);
    for (size_t i = static_cast<size_t>(model().BuiltinVariableCount); i < List().size(); ++i)
        text += "\n" + List()[i].Name + " = " + Trim(FormatNumber(model().PointTextDecimals, List()[i].Value));
    return text;
}

void CopyObjectTransformLines(const Objektdaten* object, Texte*& head, Texte*& tail) {
    head = tail = nullptr;
    if (!object || !object->firstLine) return;
    Texte* last = object->lastLine ? object->lastLine : object->firstLine;
    if (object->firstLine == last) return;
    // The walk skips the parameter lines after the header but stops at the last line without
    // classifying it, so that line is tested afterwards. For a header, two Def lines, T and D, the
    // copies are T and D.
    Texte* line = object->firstLine->next;
    while (line && line != last && ClassifyProtocolLine(line->line) == LineForm::Def) line = line->next;
    if (!line || ClassifyProtocolLine(line->line) == LineForm::Def) return;  // the last line is a parameter line
    for (; line; line = line->next) {
        AppendTextLine(line->line, head, tail);
        // The chain may go on behind the object's last line, so the copy ends there and not only
        // at a null link.
        if (line == last) break;
    }
}

}  // namespace kiv
