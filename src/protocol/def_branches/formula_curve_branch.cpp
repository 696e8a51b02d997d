// The DEF line of the formula curve (K): x(t), y(t), z(t), start, end, steps.
// The head evaluated nothing; the fields are checked as the curve dialog checks
// them.

#include <string>

#include "core/formula_parser.h"
#include "core/formula_syntax.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/text_utils.h"
#include "core/vectors.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_branches/curve_fields.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/formula_curves.h"
#include "protocol/run_state.h"

namespace kiv {

namespace {

constexpr int CurveFieldCount = 6;

Extended Evaluated(const std::string& text) {
    Extended value = 0;
    std::string message;
    int32_t position = 0;
    EvaluateFormula(1, text, value, message, position);
    return value;
}

}  // namespace

bool FormulaCurveDefBranch(const DefLineContext& context) {
    const std::string& params = context.params;
    if (CountChar(",", params) != CurveFieldCount - 1) return FailWith(context.defText + "\n" + MessageText(196));
    FormulaCurveTexts texts;
    std::string* fields[CurveFieldCount] = {&texts.x, &texts.y, &texts.z, &texts.t.start, &texts.t.end, &texts.t.count};
    int starts[CurveFieldCount] = {};
    for (int k = 0; k < CurveFieldCount; ++k) *fields[k] = ExtractListField(',', params, k + 1, starts[k]);

    const FormulaCheck check = ReadFormulaCurve(texts);
    if (check.status != 0) {
        std::string text = model().ErrorText + "\n" + context.defText;
        if (check.status > 3 && check.status <= CurveFieldCount) {
            // The column of the fault in the whole DEF line, counted in characters.
            const int32_t open = CharacterPosition(context.defText, static_cast<size_t>(runState().OpenPos - 1));
            const int32_t start = CharacterPosition(params, static_cast<size_t>(starts[check.status - 1] - 1));
            const int32_t p = open + start + check.errorPos - 1;
            text += "\n" + CaretRow(context.defText, p);
            parser().ProtocolErrorPos = p;
        }
        return FailWith(text);
    }

    auto& v = runState().Values;
    v[3] = Evaluated(texts.t.start);
    v[4] = Evaluated(texts.t.end);
    v[5] = Evaluated(texts.t.count);
    readint& q = HandOverRunValues(params);
    q.m = 1;
    q.n = static_cast<int32_t>(RoundHalfEven(v[5]) + 1);
    model().ErrorText.clear();
    return true;
}

}  // namespace kiv
