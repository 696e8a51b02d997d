/*
 * Runs a compiled formula on a stack of values, once for each set of slot values. The arithmetic
 * and comparison helpers also serve the parser when it folds constants, so a folded part and a run
 * part give the same result. Run checks neither stack bounds nor indexes: it relies on the depth,
 * jump distances and value indexes that compilation put into the program.
 */
#include "core/formula_syntax.h"

#include <cmath>

#include "core/formula_functions.h"

// Optimised in debug builds too (CMakeLists.txt): the inner loop of sampling.
namespace kiv {

// False for an overflow or NaN, with result written all the same. Run and the parser test for a
// zero divisor beforehand, to report it as KindDivisionByZero instead of KindDomain.
bool ApplyFormulaStep(FormulaOp op, Extended a, Extended b, Extended& result) {
    switch (op) {
        case FormulaOp::Add: result = a + b; break;
        case FormulaOp::Sub: result = a - b; break;
        case FormulaOp::Mul: result = a * b; break;
        default: result = a / b; break;
    }
    return std::isfinite(result);
}

// Exact comparison without a tolerance; a code not listed counts as equality.
bool CompareFormulaValues(int32_t comparison, Extended a, Extended b) {
    switch (comparison) {
        case LessEqual: return a <= b;
        case NotEqual: return a != b;
        case GreaterEqual: return a >= b;
        case LessThan: return a < b;
        case GreaterThan: return a > b;
        default: return a == b;
    }
}

namespace {

// Plain pointers: the run is the inner loop of every sampled curve and surface.
FormulaFault Run(const FormulaProgram& program, const FormulaSlots& slots, Extended* stack, Extended& value) {
    const FormulaStep* steps = program.steps.data();
    const Extended* values = program.values.data();
    const size_t count = program.steps.size();
    FormulaFault fault;
    size_t top = 0;  // number of values on the stack
    for (size_t at = 0; at < count; ++at) {
        const FormulaStep step = steps[at];
        switch (step.op) {
            case FormulaOp::Const: stack[top++] = values[step.arg]; continue;
            case FormulaOp::Compare:
                --top;
                // Two values become one: the right one is popped and the left one's place takes 1
                // or 0.
                stack[top - 1] = CompareFormulaValues(step.arg, stack[top - 1], stack[top]) ? 1 : 0;
                continue;
            case FormulaOp::JumpIfZero:
                // Distances count from the jump itself, and the loop adds 1 afterwards, hence the
                // - 1. The tested value is popped on both paths.
                if (stack[--top] == 0) at += static_cast<size_t>(step.arg) - 1;
                continue;
            case FormulaOp::Jump: at += static_cast<size_t>(step.arg) - 1; continue;
            case FormulaOp::Slot: stack[top++] = slots[static_cast<size_t>(step.arg)]; continue;
            case FormulaOp::Neg: stack[top - 1] = -stack[top - 1]; continue;
            case FormulaOp::Call:
                if (ApplyFunction(step.arg, stack[top - 1], stack[top - 1])) continue;
                fault = {KindDomain, program.offsets[at], true};
                return fault;
            default: break;
        }
        Extended b;
        // The right operand lies on top, the left one below it, where the result goes.
        if (step.from == FormulaOperand::Stack) b = stack[--top];
        else if (step.from == FormulaOperand::Slot) b = slots[static_cast<size_t>(step.arg)];
        else b = values[step.arg];
        if (step.op == FormulaOp::Div && b == 0) {
            // One past the slash, the same position the parser gives when it folds a division.
            fault = {KindDivisionByZero, program.offsets[at] + 1, true};
            return fault;
        }
        if (!ApplyFormulaStep(step.op, stack[top - 1], b, stack[top - 1])) {
            fault = {KindDomain, program.offsets[at], true};
            return fault;
        }
    }
    value = top > 0 ? stack[0] : 0;
    return fault;
}

}  // namespace

FormulaFault RunFormulaProgram(const FormulaProgram& program, const FormulaSlots& slots, Extended& value) {
    constexpr size_t SmallStack = 64;
    if (program.stackDepth <= SmallStack) {
        // Spares a heap allocation per run. Left uninitialised, as steps push a place before
        // reading it.
        std::array<Extended, SmallStack> stack;
        return Run(program, slots, stack.data(), value);
    }
    std::vector<Extended> stack(program.stackDepth);
    return Run(program, slots, stack.data(), value);
}

}  // namespace kiv
