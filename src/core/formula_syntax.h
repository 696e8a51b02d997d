#pragma once
// The grammar of formulas: a scanner and a recursive-descent parser that
// computes while it parses. Parts that read the built-in parameters x, y, t, u,
// v are left as a small postfix program, so that a formula of a surface is
// parsed once and evaluated for many parameter values.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/vectors.h"

namespace kiv {

// Error kinds of the parser; each has its catalogue message (FormulaErrorMessage).
enum FormulaErrorKind : int32_t {
    KindUnexpected = 0,     // a character after a complete expression; nesting too deep
    KindCloseMissing = 1,   // ")" missing
    KindDomain = 2,         // argument outside a domain, a value that is no finite number
    KindOpenMissing = 3,    // "(" missing after a name; an operator after "+" or "-"
    KindUnknownName = 4,
    KindDivisionByZero = 5,
    KindOperatorAfterProduct = 7,
    KindComma = 8,
    KindColons = 9,
    KindNoZero = 10,
    KindSemicolon = 11,
};

// Parentheses and function calls nest at most this deep.
inline constexpr int32_t MaxFormulaDepth = 200;
// IF calls compiled for sampling nest at most this deep; deeper ones are
// evaluated through their text.
inline constexpr int32_t MaxCompiledIfDepth = 2500;

// A fault: its kind and its byte offset in the text parsed (failed when set).
struct FormulaFault {
    int32_t kind = KindUnexpected;
    size_t offset = 0;
    bool failed = false;
};

// The 1-based character position of a byte offset (UTF-8 continuation bytes do not count).
int32_t CharacterPosition(std::string_view text, size_t offset);

// The built-in parameters in the order of the variable list.
inline constexpr int32_t FormulaSlotCount = 5;
using FormulaSlots = std::array<Extended, FormulaSlotCount>;

// Compare leaves 1 or 0; the jumps move by arg steps from where they stand.
enum class FormulaOp : uint8_t { Const, Slot, Neg, Add, Sub, Mul, Div, Call, Compare, JumpIfZero, Jump };

// Where the right operand of Add, Sub, Mul and Div comes from: the stack, the
// slot named by arg, or the step's value; a sum of parameters is one step a term.
enum class FormulaOperand : uint8_t { Stack, Slot, Value };

// A step as the parser emits it.
struct FormulaInstr {
    FormulaOp op = FormulaOp::Const;
    FormulaOperand from = FormulaOperand::Stack;
    int32_t arg = 0;    // slot or function code
    size_t offset = 0;  // where a fault of this step is reported
    Extended value = 0;
};

// A step as it runs: eight bytes, so that the program of a long formula stays
// in the cache. A Const step and a Value operand name their value by arg.
struct FormulaStep {
    FormulaOp op = FormulaOp::Const;
    FormulaOperand from = FormulaOperand::Stack;
    int32_t arg = 0;
};

// The steps, the values they name, where each step's fault is reported, and
// the most values they hold on the stack at once, so that a run sets aside
// that room and no more.
struct FormulaProgram {
    std::vector<FormulaStep> steps;
    std::vector<Extended> values;
    std::vector<size_t> offsets;
    size_t stackDepth = 0;
};

// Evaluates the comma-separated expressions of text (no free names) into values,
// at most maxCount of them; stops at the first fault.
FormulaFault EvaluateExpressionText(std::string_view text, int32_t maxCount, std::vector<Extended>& values);

// Parses one expression in which x, y, t, u and v are free; IF(a op b : c : d)
// calls are compiled too. The program is empty when the whole value is known
// already (constant).
FormulaFault CompileExpressionText(std::string_view text, FormulaProgram& program, Extended& constant);

// The comparisons of an IF condition, as the text evaluation finds them.
enum FormulaComparison : int32_t { LessEqual, NotEqual, GreaterEqual, LessThan, GreaterThan, EqualTo };

// Add, Sub, Mul or Div; false when the result is no finite number.
bool ApplyFormulaStep(FormulaOp op, Extended a, Extended b, Extended& result);
bool CompareFormulaValues(int32_t comparison, Extended a, Extended b);

// Runs a program; the fault's offset is that of the failing step.
FormulaFault RunFormulaProgram(const FormulaProgram& program, const FormulaSlots& slots,
                               Extended& value);

}  // namespace kiv
