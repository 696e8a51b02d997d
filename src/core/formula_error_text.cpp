// The formula with a caret under the faulty character.
#include <algorithm>

#include "core/formula_parser.h"
#include "core/formula_syntax.h"

namespace kiv {

std::string FormulaErrorText(const std::string& message, const std::string& formula, int32_t position) {
    std::string text = message + "\n" + formula;
    if (position <= 0) return text;
    const int32_t columns = CharacterPosition(formula, formula.size());  // characters + 1
    std::string dots(static_cast<size_t>(columns), '.');
    dots[static_cast<size_t>(std::min(position, columns) - 1)] = '^';
    return text + "\n" + dots;
}

}  // namespace kiv
