// The DEF line of the graph z = f(x, y) (FLAECHE: formula, x range, y range,
// model) and of the parametric surface (FLAECHEUV: three formulas, u range,
// v range). Each range is start, end and number of steps.

#include <string>

#include "core/formula_parser.h"
#include "core/formula_syntax.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "core/vectors.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_branches/curve_fields.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/formula_curves.h"
#include "protocol/run_state.h"

namespace kiv {

namespace {

constexpr int GraphCommas = 7;
constexpr int SurfaceCommas = 8;
constexpr int ModelField = 8;

// The column of character `position` of field k, counted in bytes of the line.
int32_t ByteColumn(const DefFields& fields, int k, int32_t position) {
    return runState().OpenPos + fields.Start(k) + position - 1;
}

// The header's keyword decides the form; a line of the other form would build
// the surface from fields that are not its own.
bool CommaCountFits(int commas) {
    const std::string keyword = UpperCase(runState().CurrentObjectName);
    if (keyword == "FLAECHE") return commas == GraphCommas;
    if (keyword == "FLAECHEUV") return commas == SurfaceCommas;
    return commas == GraphCommas || commas == SurfaceCommas;
}

RangeTexts RangeFrom(const DefFields& fields, int k) {
    return {fields.Text(k), fields.Text(k + 1), fields.Text(k + 2)};
}

}  // namespace

bool FormulaSurfaceDefBranch(const DefLineContext& context) {
    RunState& r = runState();
    const int commas = CountChar(",", context.params);
    if (!CommaCountFits(commas)) return FailWith(context.defText + "\n" + MessageText(196));
    const bool graph = commas == GraphCommas;
    const int k = graph ? 2 : 4;  // the first range field
    const DefFields fields(context.defText, context.params, r.OpenPos);

    FormulaGridTexts texts;
    texts.first = RangeFrom(fields, k);
    texts.second = RangeFrom(fields, k + 3);
    Vector3 lowest;
    FormulaCheck check;
    if (graph) {
        texts.formula = fields.Text(1);
        check = ReadFormulaGraph(texts, lowest);
    } else {
        FormulaSurfaceTexts surface{fields.Text(1), fields.Text(2), fields.Text(3), texts.first, texts.second};
        int32_t formula = 0;
        check = ReadFormulaSurfaces(surface, formula);
        if (check.status == TooFewSurfaceParameters) return FailWith(MessageText(134));
        texts.first = surface.u;
        texts.second = surface.v;
    }
    if (check.status == 1) return FailWith(model().ErrorText + "\n" + context.defText);
    if (check.status >= 2)
        return FailAtColumn(model().ErrorText, fields, ByteColumn(fields, k + check.status - 2, check.errorPos));

    Extended solid = 0;
    if (graph) {
        std::string message;
        int32_t position = 0;
        if (!EvaluateFormula(1, fields.Text(ModelField), solid, message, position))
            return FailAtColumn(message, fields, ByteColumn(fields, ModelField, position));
        if (solid != 0 && solid != 1) return FailAtColumn(MessageText(254), fields, ByteColumn(fields, ModelField, 1));
    }

    const std::string* ranges[6] = {&texts.first.start,  &texts.first.end,  &texts.first.count,
                                    &texts.second.start, &texts.second.end, &texts.second.count};
    for (size_t i = 0; i < 6; ++i) {
        std::string message;
        int32_t position = 0;
        EvaluateFormula(1, *ranges[i], r.Values[i], message, position);
    }
    r.Values[6] = solid;
    r.Values[7] = graph ? lowest.x : 0;
    r.Values[8] = graph ? lowest.y : 0;
    r.Values[9] = graph && solid == 1 ? lowest.z : 0;

    if (context.pass == 1) {
        readint& q = HandOverRunValues(graph ? fields.Text(1) : context.params);
        q.m = static_cast<int32_t>(RoundHalfEven(r.Values[2])) + 1;
        q.n = static_cast<int32_t>(RoundHalfEven(r.Values[5])) + 1;
    }
    return Succeed();
}

}  // namespace kiv
