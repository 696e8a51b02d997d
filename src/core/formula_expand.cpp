#include "core/formula_expand.h"

#include <array>
#include <string_view>
#include <vector>

#include "core/formula_parser.h"
#include "core/formula_syntax.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/text_case.h"
#include "core/variables.h"

namespace kiv {

namespace {

std::string LowerAsciiText(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return text;
}

FormulaFailure Failure(int32_t kind, int32_t position, std::string message) {
    return FormulaFailure{true, kind, position, std::move(message)};
}

// The three parts of an argument with exactly two ":", and where each begins.
struct ArgumentParts {
    std::array<std::string, 3> part;
    std::array<size_t, 3> offset{};
};

ArgumentParts SplitAtColons(const std::string& argument) {
    ArgumentParts parts;
    const size_t first = argument.find(':');
    const size_t second = argument.find(':', first + 1);
    parts.offset = {0, first + 1, second + 1};
    parts.part = {argument.substr(0, first), argument.substr(first + 1, second - first - 1),
                  argument.substr(second + 1)};
    return parts;
}

// The 1-based position in the argument of position p of a part that begins at offset.
int32_t InArgument(const std::string& argument, size_t offset, int32_t p) {
    return CharacterPosition(argument, offset) - 1 + p;
}

// Evaluates one part; a fault is moved to its place in the argument.
FormulaFailure EvaluatePart(int32_t mode, const ArgumentParts& parts, const std::string& argument, int which,
                            size_t extraOffset, Extended& value) {
    std::string message;
    int32_t position = 0;
    const std::string text = parts.part[static_cast<size_t>(which)].substr(extraOffset);
    if (EvaluateFormula(mode, text, value, message, position)) return {};
    const size_t offset = parts.offset[static_cast<size_t>(which)] + extraOffset;
    return Failure(parser().ParserErrorKind, InArgument(argument, offset, position), message);
}

bool Compare(std::string_view op, Extended a, Extended b) {
    if (op == "<=") return a <= b;
    if (op == "<>" || op == "><") return a != b;
    if (op == ">=") return a >= b;
    if (op == "<") return a < b;
    if (op == ">") return a > b;
    return a == b;
}

// A branch that reads no range variable and no built-in parameter is tried at
// once; a fault there fails the call even when the condition does not choose it.
FormulaFailure TryFixedBranches(int32_t mode, const ArgumentParts& parts, const std::string& argument) {
    for (int which = 1; which <= 2; ++which) {
        const std::string& branch = parts.part[static_cast<size_t>(which)];
        if (Trim(branch).empty() || UsesVariables(branch, 1) || UsesVariables(branch, 2)) continue;
        Extended value = 0;
        if (EvaluatePart(mode, parts, argument, which, 0, value).failed)
            return Failure(KindDomain, InArgument(argument, parts.offset[static_cast<size_t>(which)], 1),
                           FormulaErrorMessage(KindDomain));
    }
    return {};
}

using CallEvaluator = FormulaFailure (*)(int32_t mode, const std::string& argument, Extended& value);

// The ")" that closes each "(", npos for one left open.
std::vector<size_t> MatchingCloses(const std::string& text) {
    std::vector<size_t> close(text.size(), std::string::npos);
    std::vector<size_t> open;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') open.push_back(i);
        if (text[i] == ')' && !open.empty()) {
            close[open.back()] = i;
            open.pop_back();
        }
    }
    return close;
}

// A call already replaced by its value: the text from begin to end (inclusive).
struct Replaced {
    size_t begin, end;
    std::string number;
};

// Replaces the calls of one keyword, the last one first, by their values. The
// text is never rewritten in place: each call's argument is put together from
// the plain text inside it and the values of the calls it holds, so that deep
// nests and long texts take time in proportion to their length.
FormulaFailure ExpandCalls(int32_t mode, std::string& text, std::string_view keyword, CallEvaluator evaluate,
                           const std::string& unclosedMessage) {
    const std::string lower = LowerAsciiText(text);
    const std::vector<size_t> closes = MatchingCloses(text);
    std::vector<Replaced> outer;  // the outermost replaced calls, the leftmost last
    // A replaced call holds no keyword, and nothing before a call changes, so
    // positions before it are those of the text as given.
    for (size_t at = lower.rfind(keyword); at != std::string::npos;
         at = at == 0 ? std::string::npos : lower.rfind(keyword, at - 1)) {
        size_t open = at + keyword.size();
        while (open < text.size() && text[open] == ' ') ++open;
        if (open >= text.size() || text[open] != '(')
            return Failure(KindUnknownName, CharacterPosition(text, at), MessageText(171));
        const size_t close = closes[open];
        if (close == std::string::npos) return Failure(KindCloseMissing, CharacterPosition(text, at), unclosedMessage);
        std::string argument;
        size_t from = open + 1;
        while (!outer.empty() && outer.back().begin < close) {
            argument.append(text, from, outer.back().begin - from);
            argument += outer.back().number;
            from = outer.back().end + 1;
            outer.pop_back();
        }
        argument.append(text, from, close - from);
        size_t colons = 0;
        for (char c : argument) colons += c == ':';
        if (colons != 2) return Failure(KindColons, 1, MessageText(298));
        Extended value = 0;
        FormulaFailure failure = evaluate(mode, argument, value);
        if (failure.failed) {
            failure.position += CharacterPosition(text, open + 1) - 1;
            return failure;
        }
        if (value == 0) value = 0;  // no "-0.0" in the text
        std::string number = FormatNumber(NumberDecimals, value);
        if (value < 0) number = "(" + number + ")";
        outer.push_back({at, close, std::move(number)});
    }
    if (outer.empty()) return {};
    std::string expanded;
    size_t from = 0;
    for (auto call = outer.rbegin(); call != outer.rend(); ++call) {
        expanded.append(text, from, call->begin - from);
        expanded += call->number;
        from = call->end + 1;
    }
    expanded.append(text, from, std::string::npos);
    text = std::move(expanded);
    return {};
}

}  // namespace

FormulaFailure EvaluateIf(int32_t mode, const std::string& argument, Extended& value) {
    value = 0;
    if (FormulaFailure failure = TryFixedBranches(mode, SplitAtColons(argument), argument); failure.failed)
        return failure;
    std::string substituted = argument;
    SubstituteVariables(1, "", substituted);
    const ArgumentParts parts = SplitAtColons(substituted);
    const std::string& condition = parts.part[0];
    static constexpr std::array<std::string_view, 7> operators = {"<=", "<>", "><", ">=", "<", ">", "="};
    for (std::string_view op : operators) {
        const size_t at = condition.find(op);
        if (at == std::string::npos) continue;
        ArgumentParts operands;
        operands.part = {condition.substr(0, at), condition.substr(at + op.size()), ""};
        operands.offset = {0, at + op.size(), 0};
        Extended left = 0, right = 0;
        if (FormulaFailure f = EvaluatePart(mode, operands, substituted, 0, 0, left); f.failed) return f;
        if (FormulaFailure f = EvaluatePart(mode, operands, substituted, 1, 0, right); f.failed) return f;
        return EvaluatePart(mode, parts, substituted, Compare(op, left, right) ? 1 : 2, 0, value);
    }
    // A condition without a comparison would silently pick a branch.
    return Failure(KindUnexpected, 1, FormulaErrorMessage(KindUnexpected));
}

FormulaFailure EvaluateNls(int32_t mode, const std::string& argument, Extended& value) {
    value = 0;
    std::string substituted = argument;
    SubstituteVariables(1, "", substituted);
    const ArgumentParts parts = SplitAtColons(substituted);
    Extended bounds[2] = {0, 0};
    for (int which = 1; which <= 2; ++which) {
        if (EvaluatePart(mode, parts, substituted, which, 0, bounds[which - 1]).failed)
            return Failure(KindDomain, InArgument(substituted, parts.offset[static_cast<size_t>(which)], 1),
                           FormulaErrorMessage(KindDomain));
    }
    const std::string& function = parts.part[0];
    auto noZero = [] {
        std::string message = MessageText(256);
        if (!model().ErrorText.empty()) message += "\n" + model().ErrorText;
        return Failure(KindNoZero, 1, message);
    };
    for (Extended end : bounds) {
        std::string message;
        Extended ignored = 0;
        const bool ok = EvaluateFormulaAt("t", function, ignored, end, message);
        model().ErrorText = message;
        if (!ok) return noZero();
    }
    int32_t count = 0;
    std::vector<Extended> roots;
    FormulaRoots("t", function, bounds[0], bounds[1], count, roots);
    if (count == 0) return noZero();
    value = roots.front();
    return {};
}

FormulaFailure ExpandIfCalls(int32_t mode, std::string& text) {
    if (LowerAsciiText(text).find("if") == std::string::npos) return {};
    return ExpandCalls(mode, text, "if", EvaluateIf, "IF-Befehl: letzte Klammer fehlt.");
}

FormulaFailure ExpandNlsCalls(int32_t mode, std::string& text) {
    if (LowerAsciiText(text).find("nls") == std::string::npos) return {};
    return ExpandCalls(mode, text, "nls", EvaluateNls, "NLS-Befehl: letzte Klammer fehlt.");
}

}  // namespace kiv
