#include "commands/point_size_text.h"

#include "core/formula_parser.h"
#include "core/text_case.h"
#include "core/text_utils.h"

namespace kiv {

namespace {

// Parentheses that close in order and no comma outside them: one parameter.
bool OneParameter(const std::string& text) {
    int depth = 0;
    for (char c : text) {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (depth < 0 || (depth == 0 && c == ',')) return false;
    }
    return depth == 0;
}

}  // namespace

std::string UsablePointSizeText(const std::string& typed) {
    std::string text = Trim(typed);
    CommaToDecimalPoint(text);
    // A break, or a parenthesis closed too early, would spoil the scale line.
    if (text.empty() || text.find_first_of("\r\n;") != std::string::npos || !OneParameter(text))
        return DefaultPointSizeText;
    Extended value = 0;
    std::string message;
    int32_t position = 0;
    if (!EvaluateFormula(0, text, value, message, position) || !(value > 0)) return DefaultPointSizeText;
    return text;
}

}  // namespace kiv
