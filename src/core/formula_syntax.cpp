/*
 * Reads an expression text and either computes it or compiles it to a program. Scanner hands out
 * one token at a time, Parser descends from sums through products to single operands, and each
 * Operand carries a part upwards as a known value or as the start of its code.
 * EvaluateExpressionText allows no free names and so ends in values alone; CompileExpressionText
 * lets x, y, t, u and v stand as slots, and Packed turns the instructions into the form that is
 * run. The first fault is the one kept, and the parsing loops stop on it.
 */
#include "core/formula_syntax.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/formula_functions.h"
#include "core/number_format.h"

namespace kiv {

namespace {

enum class Tok {
    End, Number, Function, Slot, Plus, Minus, Star, Slash, Open, Close, Comma, Semicolon,
    Colon, Less, Greater, Equal, Other
};

// offset is the byte index of the first character behind any blanks; for End it is the text's
// size.
struct Token {
    Tok kind = Tok::End;
    size_t offset = 0;
    Extended value = 0;
    int32_t code = 0;  // function code or slot
    bool tooLarge = false;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool IsArithmeticOperator(Tok kind) {
    return kind == Tok::Plus || kind == Tok::Minus || kind == Tok::Star || kind == Tok::Slash;
}

// Blanks are passed over everywhere, between the digits of a number too.
class Scanner {
public:
    // The first token is read at once, so Current is usable from the start. The text is viewed,
    // not copied, and must outlive the scanner.
    Scanner(std::string_view text, bool slotsFree) : text_(text), slotsFree_(slotsFree) { Advance(); }

    const Token& Current() const { return token_; }

    void Advance() {
        size_t i = SkipBlanks(next_);
        token_ = Token{};
        token_.offset = i;
        if (i >= text_.size()) {
            token_.kind = Tok::End;
            next_ = text_.size();
            return;
        }
        const char c = text_[i];
        if (IsDigit(c)) return ReadNumber(i);
        // One character is the default length; MatchFunctionName moves next_ further when it
        // succeeds.
        next_ = i + 1;
        switch (c) {
            case '+': token_.kind = Tok::Plus; return;
            case '-': token_.kind = Tok::Minus; return;
            case '*': token_.kind = Tok::Star; return;
            case '/': token_.kind = Tok::Slash; return;
            case '(': token_.kind = Tok::Open; return;
            case ')': token_.kind = Tok::Close; return;
            case ',': token_.kind = Tok::Comma; return;
            case ';': token_.kind = Tok::Semicolon; return;
            case ':': token_.kind = Tok::Colon; return;
            case '<': token_.kind = Tok::Less; return;
            case '>': token_.kind = Tok::Greater; return;
            case '=': token_.kind = Tok::Equal; return;
            default: break;
        }
        // Function names go first: in "T AN(1)" the T stands alone and would otherwise pass as a
        // slot.
        if (MatchFunctionName(i) || MatchSlot(i)) return;
        token_.kind = Tok::Other;
    }

private:
    size_t SkipBlanks(size_t i) const {
        while (i < text_.size() && text_[i] == ' ') ++i;
        return i;
    }

    size_t ReadDigits(size_t i, std::string& digits) const {
        for (i = SkipBlanks(i); i < text_.size() && IsDigit(text_[i]); i = SkipBlanks(i + 1)) digits += text_[i];
        return i;
    }

    // Digits, then an optional point and further digits; no exponent.
    void ReadNumber(size_t i) {
        std::string digits;
        i = ReadDigits(i, digits);
        if (i < text_.size() && text_[i] == '.') {
            std::string fraction;
            i = ReadDigits(i + 1, fraction);
            // A point without digits behind it is consumed and dropped, so "1." reads as 1.
            if (!fraction.empty()) digits += "." + fraction;
        }
        next_ = i;
        token_.kind = Tok::Number;
        // The token stays a Number even when its value is unusable; Primary then reports
        // KindDomain at its offset.
        token_.tooLarge = !TryParseNumber(digits, token_.value) || !std::isfinite(token_.value);
    }

    // The text up to the next "(", blanks removed, must be a function name.
    bool MatchFunctionName(size_t i) {
        std::string name;
        for (size_t j = i; j < text_.size(); ++j) {
            const char c = text_[j];
            if (c == '(') {
                // From the x of "x*sin(y)" the scan collects "X*SIN", which is no name, so x is
                // tried as a slot next.
                const int32_t code = FunctionCodeOf(name);
                if (code == 0) return false;
                token_.kind = Tok::Function;
                token_.code = code;
                // The "(" is left unread, so that it is the next token, which Call and IfBody
                // expect.
                next_ = j;
                return true;
            }
            if (c == ' ') continue;
            // A further character would exceed the longest name, so the search ends here instead
            // of running through the rest of the text at each letter.
            if (name.size() == LongestFunctionName) return false;
            name += UpperAscii(c);
        }
        return false;
    }

    // A built-in parameter standing as a name of its own.
    bool MatchSlot(size_t i) {
        static constexpr std::string_view slotNames = "XYTUV";
        if (!slotsFree_) return false;
        // "x2" and "xa" are no slots. Only the character directly behind counts, so a blank ends
        // the name.
        if (i + 1 < text_.size() && (IsLetter(text_[i + 1]) || IsDigit(text_[i + 1]))) return false;
        // The index in slotNames is the slot number: x is 0, y 1, t 2, u 3 and v 4. The caller's
        // FormulaSlots must follow this order.
        const size_t slot = slotNames.find(UpperAscii(text_[i]));
        if (slot == std::string_view::npos) return false;
        token_.kind = Tok::Slot;
        token_.code = static_cast<int32_t>(slot);
        return true;
    }

    std::string_view text_;
    bool slotsFree_;
    size_t next_ = 0;
    Token token_;
};

// A parsed part: a known value, or code that starts at codeStart of the program.
struct Operand {
    bool constant = true;
    Extended value = 0;
    // Set for known values too, where it marks the place their code would take.
    size_t codeStart = 0;
};

FormulaOp BinaryOp(Tok kind) {
    switch (kind) {
        case Tok::Plus: return FormulaOp::Add;
        case Tok::Minus: return FormulaOp::Sub;
        case Tok::Star: return FormulaOp::Mul;
        default: return FormulaOp::Div;
    }
}

// Computes while it parses: parts without free names are folded at once, so
// that faults are found in the order of the text.
class Parser {
public:
    Parser(std::string_view text, bool slotsFree) : scan_(text, slotsFree), slotsFree_(slotsFree) {
        if (slotsFree) program.reserve(text.size() / 2 + 1);  // a step needs two characters at least
    }

    const Token& Current() const { return scan_.Current(); }
    void Advance() { scan_.Advance(); }

    // The first fault wins and later calls change nothing, so callers may test several conditions
    // in a row, the most specific first.
    void Fail(int32_t kind, size_t offset) {
        if (fault.failed) return;
        fault.kind = kind;
        fault.offset = offset;
        fault.failed = true;
    }

    // expression = term {("+" | "-") term}
    Operand Expression() {
        // left gathers the result from left to right: "8-3-2" is (8-3)-2 = 3.
        Operand left = Term();
        while (!fault.failed && (Current().kind == Tok::Plus || Current().kind == Tok::Minus)) {
            const Token op = Current();
            Advance();
            // Term would accept a sign, so it has to be refused here: "2+-3" fails at the "-",
            // while "2+(-3)" is read.
            if (IsArithmeticOperator(Current().kind)) {
                Fail(KindOpenMissing, Current().offset);
                break;
            }
            const Operand right = Term();
            if (fault.failed) break;
            Combine(BinaryOp(op.kind), left, right, op.offset);
        }
        return left;
    }

    std::vector<FormulaInstr> program;
    FormulaFault fault;

private:
    // term = factor {("*" | "/") factor}
    Operand Term() {
        Operand left = Factor();
        while (!fault.failed && (Current().kind == Tok::Star || Current().kind == Tok::Slash)) {
            const Token op = Current();
            Advance();
            // The same rule as behind "+" and "-", but "2*-3" is reported under a kind of its own.
            if (IsArithmeticOperator(Current().kind)) {
                Fail(KindOperatorAfterProduct, Current().offset);
                break;
            }
            const Operand right = Factor();
            if (fault.failed) break;
            Combine(BinaryOp(op.kind), left, right, op.offset);
        }
        return left;
    }

    // factor = ["+" | "-"] (number | "(" expression ")" | name "(" expression ")")
    Operand Factor() {
        // Since both loops refuse a sign behind an operator, one is met here only at the start of
        // an expression. It binds to the first factor alone: "-x*y" is (-x)*y.
        bool negative = false;
        if (Current().kind == Tok::Plus || Current().kind == Tok::Minus) {
            negative = Current().kind == Tok::Minus;
            Advance();
            if (IsArithmeticOperator(Current().kind)) {
                Fail(KindOpenMissing, Current().offset);
                return {};
            }
        }
        Operand operand = Primary();
        if (negative && !fault.failed) {
            // "-3" stays a known value that can be folded further; "-x" becomes a Slot step
            // followed by Neg.
            if (operand.constant)
                operand.value = -operand.value;
            else
                Emit(FormulaOp::Neg, 0, Current().offset);
        }
        return operand;
    }

    // Parentheses and calls nest at most MaxFormulaDepth deep, so that no
    // crafted text exhausts the stack.
    struct Nesting {
        Parser& parser;
        explicit Nesting(Parser& p) : parser(p) {
            if (++parser.depth_ > MaxFormulaDepth) parser.Fail(KindUnexpected, parser.Current().offset);
        }
        // Gives the level back on every return path, a failed one included, because the
        // constructor has counted it by then.
        ~Nesting() { --parser.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
    };

    Operand Primary() {
        Operand operand;
        // Must be taken before anything is parsed: Combine inserts a left constant at this index.
        operand.codeStart = program.size();
        const Token token = Current();
        switch (token.kind) {
            case Tok::Number:
                if (token.tooLarge) {
                    Fail(KindDomain, token.offset);
                    return operand;
                }
                operand.value = token.value;
                Advance();
                return operand;
            case Tok::Open: {
                const Nesting nesting(*this);
                // This return is what ends the recursion once the nesting limit is passed.
                if (fault.failed) return operand;
                Advance();
                operand = Expression();
                ExpectClose();
                return operand;
            }
            case Tok::Function: {
                // IF becomes code only in a compiled text; otherwise it goes to Call, which gives
                // it 0.
                if (token.code == FunctionIf && slotsFree_) return IfCall();
                const Nesting nesting(*this);
                if (fault.failed) return operand;
                return Call(token.code);
            }
            case Tok::Slot:
                Emit(FormulaOp::Slot, token.code, token.offset);
                operand.constant = false;
                Advance();
                return operand;
            case Tok::Semicolon: Fail(KindSemicolon, token.offset); return operand;
            // Whatever cannot begin an operand ends here, the end of the text included: "2+" fails
            // at offset 2.
            default: Fail(KindUnknownName, token.offset); return operand;
        }
    }

    // IF(a op b : c : d) as code that jumps over the branch not taken. Its own
    // nesting cap: sampled formulas nest IF calls deeper than parentheses.
    Operand IfCall() {
        // ifDepth_ counts IF calls only, apart from depth_, and goes down again whether or not the
        // body was parsed.
        if (++ifDepth_ > MaxCompiledIfDepth) Fail(KindUnexpected, Current().offset);
        Operand operand = fault.failed ? Operand{} : IfBody();
        --ifDepth_;
        return operand;
    }

    // Lays the code out as left side, right side, Compare, JumpIfZero, then-part, Jump, else-part.
    // Distances are relative to the jump and filled in once the target is known. IF(x>0 : 1 : 2)
    // gives steps 0 to 6: JumpIfZero at 3 gets 6 - 3 = 3 and lands on the else-part at 6; Jump at
    // 5 gets 7 - 5 = 2 and lands behind the last step.
    Operand IfBody() {
        const size_t start = program.size();
        Advance();
        if (Current().kind != Tok::Open) {
            Fail(KindOpenMissing, Current().offset);
            return {};
        }
        Advance();
        const size_t offset = Current().offset;
        // Placed has to run before the next part is parsed, or a constant's step would land behind
        // that part's code.
        const Operand left = Placed(Expression());
        const int32_t comparison = ReadComparison();
        const Operand right = Placed(Expression());
        Emit(FormulaOp::Compare, comparison, offset);
        const size_t toElse = program.size();
        // Emitted after a fault too, so that the indexes patched below exist in any case.
        Emit(FormulaOp::JumpIfZero, 0, offset);
        ExpectColon();
        const Operand then = Placed(Expression());
        const size_t toEnd = program.size();
        Emit(FormulaOp::Jump, 0, offset);
        program[toElse].arg = static_cast<int32_t>(program.size() - toElse);
        ExpectColon();
        const Operand otherwise = Placed(Expression());
        program[toEnd].arg = static_cast<int32_t>(program.size() - toEnd);
        ExpectClose();
        Operand operand;
        operand.codeStart = start;
        operand.constant = left.constant && right.constant && then.constant && otherwise.constant;
        // With all four parts known, the code from start on belongs to this call alone. It is cut
        // off, and the call becomes a constant that the surrounding expression can fold.
        if (operand.constant && !fault.failed) {
            program.resize(start);
            operand.value = CompareFormulaValues(comparison, left.value, right.value) ? then.value : otherwise.value;
        }
        return operand;
    }

    // A known value gets its place in the code too, where the jumps expect it.
    Operand Placed(Operand operand) {
        if (!fault.failed && operand.constant) Emit(FormulaOp::Const, 0, Current().offset, operand.value);
        return operand;
    }

    // One comparison, its two characters side by side.
    int32_t ReadComparison() {
        if (fault.failed) return EqualTo;
        // A copy, because Advance overwrites the scanner's token.
        const Token first = Current();
        Advance();
        // "<=" is one comparison, but "< =" reads as LessThan, and the "=" then fails as the start
        // of the right side.
        const bool adjacent = Current().offset == first.offset + 1;
        const Tok second = adjacent ? Current().kind : Tok::End;
        // Consumes the second character; after a one-character comparison the current token
        // already belongs to the right side.
        auto pair = [&](int32_t comparison) {
            Advance();
            return comparison;
        };
        switch (first.kind) {
            case Tok::Less:
                if (second == Tok::Equal) return pair(LessEqual);
                if (second == Tok::Greater) return pair(NotEqual);
                return LessThan;
            case Tok::Greater:
                if (second == Tok::Equal) return pair(GreaterEqual);
                if (second == Tok::Less) return pair(NotEqual);
                return GreaterThan;
            case Tok::Equal: return EqualTo;
            default: Fail(KindUnexpected, first.offset); return EqualTo;
        }
    }

    void ExpectColon() {
        if (fault.failed) return;
        if (Current().kind != Tok::Colon) return Fail(KindUnexpected, Current().offset);
        Advance();
    }

    Operand Call(int32_t code) {
        Advance();
        if (Current().kind != Tok::Open) {
            Fail(KindOpenMissing, Current().offset);
            return {};
        }
        Advance();
        // A value outside the function's domain is reported at the start of the argument, in
        // folded calls and in run ones.
        const size_t argumentOffset = Current().offset;
        Operand operand = Expression();
        ExpectClose();
        if (fault.failed) return operand;
        if (code == FunctionIf || code == FunctionNls) {
            // The argument is parsed, so its faults count, but its code is dropped and the call is
            // worth 0.
            program.resize(operand.codeStart);
            operand.constant = true;
            operand.value = 0;
        } else if (operand.constant) {
            // Reading and writing the same value is fine, as ApplyFunction takes x by value.
            if (!ApplyFunction(code, operand.value, operand.value)) Fail(KindDomain, argumentOffset);
        } else {
            Emit(FormulaOp::Call, code, argumentOffset);
        }
        return operand;
    }

    void ExpectClose() {
        if (fault.failed) return;
        if (Current().kind != Tok::Close) return Fail(KindCloseMissing, Current().offset);
        Advance();
    }

    void Emit(FormulaOp op, int32_t arg, size_t offset, Extended value = 0) {
        program.push_back(FormulaInstr{op, FormulaOperand::Stack, arg, offset, value});
    }

    // Leaves the result in left. Two known values are folded; otherwise the step takes the
    // cheapest form: "2+x" becomes Const, Slot, Add; "x+2" becomes Slot and an Add that carries 2;
    // "x*y" becomes Slot and a Mul that names slot 1.
    void Combine(FormulaOp op, Operand& left, const Operand& right, size_t opOffset) {
        if (left.constant && right.constant) {
            // Tested before ApplyFormulaStep, which would only report a result that is not finite.
            if (op == FormulaOp::Div && right.value == 0) {
                left.value = 0;
                return Fail(KindDivisionByZero, opOffset + 1);
            }
            if (!ApplyFormulaStep(op, left.value, right.value, left.value)) Fail(KindDomain, opOffset);
            return;
        }
        if (left.constant) {
            const auto at = program.begin() + static_cast<std::ptrdiff_t>(right.codeStart);
            // The right part's code already stands in the program, so the left constant is slipped
            // in before it, to lie below it on the stack. Jumps inside the right part stay
            // correct, since their distances are relative and the whole part moves.
            program.insert(at, FormulaInstr{FormulaOp::Const, FormulaOperand::Stack, 0, opOffset, left.value});
            left.codeStart = right.codeStart;
        } else if (right.constant) {
            program.push_back(FormulaInstr{op, FormulaOperand::Value, 0, opOffset, right.value});
            return;
        } else if (program.size() == right.codeStart + 1 && program.back().op == FormulaOp::Slot) {
            // The right part is a single slot read, so its step is replaced by the operation
            // itself, which saves a push and a place on the stack.
            const int32_t slot = program.back().arg;
            program.back() = FormulaInstr{op, FormulaOperand::Slot, slot, opOffset, 0};
            return;
        }
        Emit(op, 0, opOffset);
        left.constant = false;
    }

    Scanner scan_;
    bool slotsFree_;
    int32_t depth_ = 0;
    int32_t ifDepth_ = 0;
};

}  // namespace

// Counts the bytes before offset that are not UTF-8 continuation bytes (10xxxxxx), plus 1. In
// "ä+1" the "+" has byte offset 2, as "ä" takes two bytes, and position 2.
int32_t CharacterPosition(std::string_view text, size_t offset) {
    int32_t position = 1;
    const size_t end = offset < text.size() ? offset : text.size();
    for (size_t i = 0; i < end; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++position;
    // Offsets beyond the end count one position per byte.
    if (offset > text.size()) position += static_cast<int32_t>(offset - text.size());
    return position;
}

// Values read before a fault stay in values. An empty text gives no values and no fault, and so
// does nothing behind a final comma: "1,2," yields two values.
FormulaFault EvaluateExpressionText(std::string_view text, int32_t maxCount, std::vector<Extended>& values) {
    values.clear();
    Parser parser(text, false);
    while (parser.Current().kind != Tok::End && !parser.fault.failed) {
        const Operand operand = parser.Expression();
        if (parser.fault.failed) break;
        const Tok next = parser.Current().kind;
        // A semicolon fails the next test as well, but the kind set here is kept.
        if (next == Tok::Semicolon) parser.Fail(KindSemicolon, parser.Current().offset);
        if (next != Tok::Comma && next != Tok::End) parser.Fail(KindUnexpected, parser.Current().offset);
        if (parser.fault.failed) break;
        values.push_back(operand.value);
        // Text behind the comma that follows the last wanted value is not read, so callers that
        // mind must check it themselves.
        if (static_cast<int32_t>(values.size()) >= maxCount) break;
        if (next == Tok::Comma) parser.Advance();
    }
    return parser.fault;
}

namespace {

// The deepest stack of a run. Jumps go forward only: a step reached by a jump
// starts at the depth the jump left, and a step after an unconditional jump
// is reached by a jump alone.
size_t StackDepth(const std::vector<FormulaInstr>& steps) {
    // One entry more than there are steps, because the Jump of a closing IF lands just behind the
    // last one.
    std::vector<size_t> atTarget(steps.size() + 1, 0);
    std::vector<bool> isTarget(steps.size() + 1, false);
    size_t depth = 0, most = 0;
    for (size_t at = 0; at < steps.size(); ++at) {
        // Both ways into a step count, the one from the step before and the one by jump, and the
        // larger depth is taken.
        if (isTarget[at]) depth = std::max(depth, atTarget[at]);
        const FormulaInstr& step = steps[at];
        switch (step.op) {
            case FormulaOp::Const:
            case FormulaOp::Slot: ++depth; break;
            case FormulaOp::Neg:
            case FormulaOp::Call:
            case FormulaOp::Jump: break;
            case FormulaOp::Add:
            case FormulaOp::Sub:
            case FormulaOp::Mul:
            case FormulaOp::Div:
                // With a slot or a stored value on the right, the result replaces the left operand
                // and the depth stays the same.
                if (step.from != FormulaOperand::Stack) break;
                depth = depth > 0 ? depth - 1 : 0;
                break;
            default: depth = depth > 0 ? depth - 1 : 0; break;  // a binary step, a comparison, a test
        }
        most = std::max(most, depth);
        // Comes after the switch, so that JumpIfZero records the depth without the value it has
        // popped. For IF(x>0 : 1 : 2) the depths run 1, 2, 1, 0, 1, 1, then 0 at the else-part and
        // 1 after it; the result is 2.
        if (step.op == FormulaOp::JumpIfZero || step.op == FormulaOp::Jump) {
            const size_t target = std::min(at + static_cast<size_t>(std::max(step.arg, 1)), steps.size());
            atTarget[target] = isTarget[target] ? std::max(atTarget[target], depth) : depth;
            isTarget[target] = true;
        }
        if (step.op == FormulaOp::Jump) depth = 0;
    }
    return most;
}

// Splits the instructions for the run: steps stay small, constants move to values, and offsets,
// needed only for faults, lie apart under the same index as their step. For "x+2" values holds the
// 2, and the Add step's arg is its index 0.
FormulaProgram Packed(const std::vector<FormulaInstr>& instructions) {
    FormulaProgram program;
    program.stackDepth = StackDepth(instructions);
    program.steps.reserve(instructions.size());
    program.offsets.reserve(instructions.size());
    for (const FormulaInstr& instruction : instructions) {
        FormulaStep step{instruction.op, instruction.from, instruction.arg};
        if (step.op == FormulaOp::Const || step.from == FormulaOperand::Value) {
            step.arg = static_cast<int32_t>(program.values.size());
            program.values.push_back(instruction.value);
        }
        program.steps.push_back(step);
        program.offsets.push_back(instruction.offset);
    }
    return program;
}

}  // namespace

// Exactly one expression must fill the text. A result without free names comes back in constant
// with an empty program, so callers must tell the two cases apart; after a fault the program is
// empty and constant is 0.
FormulaFault CompileExpressionText(std::string_view text, FormulaProgram& program, Extended& constant) {
    Parser parser(text, true);
    const Operand operand = parser.Expression();
    const Token& next = parser.Current();
    // These tests run after a fault in the expression too, where Fail ignores them. A comma or
    // semicolon gets its own kind before the general test below can claim it.
    if (next.kind == Tok::Comma) parser.Fail(KindComma, next.offset);
    if (next.kind == Tok::Semicolon) parser.Fail(KindSemicolon, next.offset);
    if (next.kind != Tok::End) parser.Fail(KindUnexpected, next.offset);
    program = FormulaProgram{};
    constant = 0;
    if (parser.fault.failed) return parser.fault;
    if (operand.constant) {
        constant = operand.value;
    } else {
        program = Packed(parser.program);
    }
    return parser.fault;
}

}  // namespace kiv
