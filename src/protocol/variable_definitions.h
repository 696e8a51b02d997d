#pragma once
// The definitions of the user variables, one per line as the user wrote them in
// the variables window: "name = expression" for a plain variable and
// "name = from..to,step" for a range variable, lines beginning with "'" being
// comments. The variable list is always rebuilt from these lines, which the
// project files save and load; the window only shows them.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

struct VariableDefinitionState {
    std::vector<std::string> DefinitionLines;

    // Where an animation stopped by Esc continues, and the start it began from.
    Extended AnimationStartValue = 0;
    uint8_t AnimationResumeFlag = 0;
    Extended AnimationResumeValue = 0;
    uint8_t AnimationResumeBackward = 0;

    // The window's bookkeeping: the lines were checked since their last edit, a
    // message of the window is showing, a redraw with the variables runs.
    uint8_t VariablesChecked = 0;
    uint8_t VariablesMessageShown = 0;
    uint8_t VariablesRedrawRunning = 0;
};

VariableDefinitionState& variableDefinitions();
// No definition lines, nothing to resume: the start-up state.
void ResetVariableDefinitions();

// Rebuilds the variable list from the definition lines. A start text replaces
// the start of the animated range variable (animatedName; the first range line
// when no name is given), and its values are then not checked against each
// other. On the first faulty line ErrorText holds the message, a line break and
// the line, the list holds the built-ins only, and the result is false.
bool ParseVariableDefinitions(const std::string& startText = std::string(),
                              const std::string& animatedName = std::string());

// Re-evaluates the plain definitions into the variables of the list, after a
// line was rewritten; the first failure leaves its message in ErrorText.
bool EvaluateVariableLines();

// Adds the range variable name=0..1,0.025 under the name or, when a variable of
// that name exists, the name followed by 1 to 100, the first one free. Returns
// its index in the list; -1 when every one of those names is taken.
int32_t AddRangeVariable(const std::string& name);

// Empties the list (the built-ins stay) and the definition lines, ends keeping
// the scale, and gives the view windows' values and the axonometric or central
// view in use their start-up angles. The view windows show their default texts
// again themselves, and an oblique view in use reads its window again.
void ResetVariablesAndViews();

// "The definitions of variables are okay." and one line name = value per user
// variable, as the check of the lines reports them.
std::string VariablesOkText();

// Copies of the object's transformation lines: its protocol lines after the
// header and the parameter lines.
void CopyObjectTransformLines(const Objektdaten* object, Texte*& head, Texte*& tail);

}  // namespace kiv
