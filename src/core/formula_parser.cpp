/*
 * Turns a formula text, or the parameter list of a protocol line, into numbers. Both routes share
 * one order: IF and NLS calls are expanded into the text, variables still in it are substituted,
 * and EvaluateExpressionText parses the result; a failure at one step skips the later ones. The
 * outcome is kept in a single ParserState that evaluations overwrite without a lock, so they must
 * not run on several threads at once. The rest maps error kinds to catalogue messages and edits
 * texts.
 */
#include "core/formula_parser.h"

#include <algorithm>

#include "core/formula_expand.h"
#include "core/formula_syntax.h"
#include "core/message_catalogue.h"
#include "core/preferences.h"
#include "core/text_case.h"
#include "core/variables.h"

namespace kiv {

namespace {

bool English() { return prefs().CurrentLanguage == 0; }

// A success writes zeros, so an earlier fault does not linger. ProtocolErrorPos is left as it is.
void Record(const FormulaFailure& failure) {
    parser().ParserErrorKind = failure.failed ? failure.kind : 0;
    parser().ParserErrorPos = failure.failed ? failure.position : 0;
}

// Substitutes with mode and evaluates the comma-separated expressions of a text
// whose IF and NLS calls are expanded already.
FormulaFailure EvaluateExpressionList(int32_t mode, std::string text, int32_t maxCount,
                                      std::vector<Extended>& values) {
    SubstituteVariables(mode, "", text);
    const FormulaFault fault = EvaluateExpressionText(text, maxCount, values);
    if (!fault.failed) return {};
    // The offset counts bytes of the substituted text, which exists only in this function, so it
    // becomes a character position before returning.
    return FormulaFailure{true, fault.kind, CharacterPosition(text, fault.offset), ""};
}

// A failure among the IF calls leaves the NLS calls unexpanded, so the first failure is the one
// reported.
FormulaFailure Expand(int32_t mode, std::string& text) {
    FormulaFailure failure = ExpandIfCalls(mode, text);
    if (!failure.failed) failure = ExpandNlsCalls(mode, text);
    return failure;
}

// Kinds without an entry of their own in a parameter list.
std::string ParameterListMessage(int32_t kind) {
    if (kind == KindComma || kind == KindColons || kind == KindNoZero) return MessageText(173);
    return FormulaErrorMessage(kind);
}

}  // namespace

ParserState& parser() {
    // Built on the first call. InitialiseParser assigns to this same object, so references
    // obtained earlier stay valid.
    static ParserState instance;
    return instance;
}

void InitialiseParser() { parser() = ParserState{}; }

std::string FormulaErrorMessage(int32_t kind) {
    switch (kind) {
        case KindCloseMissing: return MessageText(168);
        case KindDomain: return MessageText(169);
        case KindOpenMissing: return MessageText(170);
        case KindUnknownName: return MessageText(171);
        case KindDivisionByZero: return MessageText(172);
        case KindOperatorAfterProduct: return MessageText(174);
        case KindComma: return MessageText(241);
        case KindColons: return MessageText(171);
        case KindNoZero: return MessageText(256);
        case KindSemicolon: return MessageText(159);
        default: return MessageText(173);
    }
}

bool EvaluateFormula(int32_t mode, const std::string& text, Extended& value, std::string& message,
                     int32_t& errorPos) {
    value = 0;
    message.clear();
    errorPos = 0;
    FormulaFailure failure;
    std::string work = text;
    if (!Trim(work).empty()) {
        // Expand thus sees the user's variables already replaced, while the built-in parameters
        // are still in the text.
        SubstituteVariables(1, "", work);
        failure = Expand(mode, work);
        if (!failure.failed) {
            // A decimal comma, or a ";" that would cut the formula short.
            const size_t bad = work.find_first_of(",;");
            // Reading stops after one value, so without this test "2,5" would give 2 and no fault.
            // Here the comma at offset 1 gives KindComma at position 2.
            if (bad != std::string::npos)
                failure = {true, work[bad] == ',' ? KindComma : KindSemicolon, CharacterPosition(work, bad), ""};
        }
        std::vector<Extended> values;
        if (!failure.failed) failure = EvaluateExpressionList(mode, work, 1, values);
        if (!failure.failed && values.size() == 1) value = values.front();
        // A message that came from Expand is kept; faults of the expression itself arrive with an
        // empty one.
        if (failure.failed && failure.message.empty()) failure.message = FormulaErrorMessage(failure.kind);
    }
    Record(failure);
    if (!failure.failed) return true;
    value = 0;
    message = failure.message;
    errorPos = std::max(failure.position, 1);
    return false;
}

bool EvaluateParameterList(const std::string& lineText, int32_t count, std::vector<Extended>& values,
                           int32_t openParenPos, std::string& message) {
    message.clear();
    // Zeroed first, so that a failure further down still hands back count slots, all 0.
    values.assign(static_cast<size_t>(std::max(count, 0)), 0);
    std::string text;
    const size_t open = static_cast<size_t>(std::max(openParenPos, 1) - 1);
    if (openParenPos >= 1 && open < lineText.size()) {
        // The last ")" is taken so that inner parentheses stay in the list: "f((1+2)*3,4)" with
        // openParenPos 2 gives "(1+2)*3,4". Without a ")" behind the "(" the list runs to the end
        // of the line.
        const size_t close = lineText.rfind(')');
        text = close != std::string::npos && close > open ? lineText.substr(open + 1, close - open - 1)
                                                          : lineText.substr(open + 1);
    }
    FormulaFailure failure = Expand(1, text);
    if (failure.failed) {
        Record(failure);
        message = failure.message;
        return false;
    }
    const auto commas = static_cast<int32_t>(std::count(text.begin(), text.end(), ','));
    if (commas != count - 1) {
        // For count 3, "1,2" has one comma and gives 165, "1,2,3,4" has three and gives 166, and a
        // list without a comma gives 167.
        int32_t number = commas < count - 1 ? 165 : 166;
        if (count > 1 && commas == 0) number = 167;
        message = (English() ? "Error." : "Fehler.") + std::string("\n") + MessageText(number);
        parser().ParserErrorKind = 0;
        // The position of the line's end is one past the last character, so this marks the last
        // character.
        parser().ParserErrorPos = CharacterPosition(lineText, lineText.size()) - 1;
        return false;
    }
    std::vector<Extended> read;
    failure = EvaluateExpressionList(1, text, count, read);
    Record(failure);
    // The comma count alone does not prove that the values are there: "1,2," has the two commas of
    // count 3 but yields two values.
    if (failure.failed || static_cast<int32_t>(read.size()) < count) {
        message = (English() ? "Error in protocol!" : "Fehler im Protokoll!") + std::string("\n") +
                  ParameterListMessage(failure.failed ? failure.kind : KindUnexpected);
        parser().ProtocolErrorPos = parser().ParserErrorPos;
        return false;
    }
    // Fits, because reading stops at count values.
    std::copy(read.begin(), read.end(), values.begin());
    return true;
}

void ReplaceAllText(std::string& text, const std::string& oldText, const std::string& newText) {
    if (oldText.empty() || oldText == newText) return;
    // Building a second text keeps inserted text out of the search: "a" to "aa" turns "aba" into
    // "aabaa" and ends.
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(oldText); at != std::string::npos; at = text.find(oldText, from)) {
        out.append(text, from, at - from);
        out += newText;
        from = at + oldText.size();
    }
    // Still 0 only when nothing was found, since a match moves from past at least one character.
    if (from == 0) return;
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

std::string BlankString(int32_t n) { return n >= 1 && n <= 254 ? std::string(static_cast<size_t>(n), ' ') : ""; }

}  // namespace kiv
