/*
 * Composes and splits formula strings purely as text; no formula is evaluated or simplified.
 */
#include "kernel/guide_curve_texts.h"

#include <cmath>

#include "core/number_format.h"
#include "core/text_utils.h"

namespace kiv {

// The sign of d goes into the operator: p = 2 and d = -3 join as 2 minus 3*t, not plus a negative
// number.
std::string LinearCoordinateText(Extended p, Extended d) {
    const std::string start = FormatNumberDefault(p);
    if (d == 0) return p == 0 ? "0" : start;
    if (p == 0) return FormatNumberDefault(d) + "*t";
    if (d > 0) return start + " + " + FormatNumberDefault(d) + "*t";
    return start + " - " + FormatNumberDefault(std::fabs(d)) + "*t";
}

std::string FormulaSegmentText(const std::string& a, const std::string& b) {
    // The brackets around a make the minus apply to all of it: u+1 and 5 give "u+1 + (5 -
    // (u+1))*t".
    return a + " + (" + b + " - (" + a + "))*t";
}

std::array<std::string, 6> DefListFields(const std::string& line) {
    const size_t open = line.find('(');
    const size_t close = line.rfind(')');
    std::array<std::string, 6> fields;
    // Without a proper pair of brackets all six fields stay empty.
    if (open == std::string::npos || close == std::string::npos || close <= open) return fields;
    const std::string list = line.substr(open + 1, close - open - 1);
    for (int i = 0; i < 6; ++i) {
        int position = 0;
        fields[static_cast<size_t>(i)] = ExtractListField(',', list, i + 1, position);
    }
    return fields;
}

}  // namespace kiv
