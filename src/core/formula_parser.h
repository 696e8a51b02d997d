#pragma once
// The formula parser: every number the user types is a formula text evaluated
// to one Extended. Formulas use + - * /, parentheses, decimal numbers, the
// built-in functions, user variables (substituted as text first) and the two
// special functions IF(condition : then : else) and NLS(f(t) : a : b), which are
// expanded into number texts before the expression itself is parsed.
//
// The variable mode: 0 replaces every variable, the built-in parameters x, y, t,
// u and v included, by its value; 1 leaves the built-in parameters in the text.
// Error positions are 1-based character positions in the text as evaluated,
// after substitution and expansion.

#include <cstdint>
#include <string>
#include <vector>

#include "core/vectors.h"

namespace kiv {

// What the last evaluation left behind for the protocol run.
struct ParserState {
    int32_t ParserErrorKind = 0;
    int32_t ParserErrorPos = 0;
    int32_t ProtocolErrorPos = 0;  // of the last parameter list that failed to evaluate
};

ParserState& parser();
void InitialiseParser();

// The catalogue message of an error kind.
std::string FormulaErrorMessage(int32_t kind);

// One formula to one value. On failure value 0, the message of the fault and its
// position (at least 1). An empty text, or one of blanks, is 0 without an error.
bool EvaluateFormula(int32_t mode, const std::string& text, Extended& value, std::string& message,
                     int32_t& errorPos);

// The count comma-separated values between the "(" at openParenPos (1-based) and
// the last ")" of a protocol line. values receives count slots.
bool EvaluateParameterList(const std::string& lineText, int32_t count, std::vector<Extended>& values,
                           int32_t openParenPos, std::string& message);

// The formula with the one-letter variable name replaced by the number x.
bool EvaluateFormulaAt(const std::string& name, const std::string& formula, Extended& value, Extended x,
                       std::string& message);

// The zeros of the formula in the one-letter variable name between start and end,
// ascending. A sample that cannot be evaluated is a gap: it is no zero and no
// sign change is sought across it; its message is left in ErrorText.
void FormulaRoots(const std::string& name, const std::string& formula, Extended start, Extended end,
                  int32_t& count, std::vector<Extended>& roots);

// The message, the formula and, for a position above 0, a row of dots with "^"
// under the faulty character. A position beyond the formula's end puts the caret
// in the column after its last character.
std::string FormulaErrorText(const std::string& message, const std::string& formula, int32_t position);

// Replaces each occurrence of oldText present before the call by newText,
// scanning on behind each inserted text. An empty oldText changes nothing.
void ReplaceAllText(std::string& text, const std::string& oldText, const std::string& newText);
// n blanks for n from 1 to 254, else the empty text.
std::string BlankString(int32_t n);

}  // namespace kiv
