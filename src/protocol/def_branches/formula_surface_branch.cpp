// The DEF line of the graph z = f(x, y) (FLAECHE: formula, x range, y range,
// model) and of the parametric surface (FLAECHEUV: three formulas, u range,
// v range). Each range is start, end and number of steps.

#include <algorithm>
#include <string>
#include <vector>

#include "core/formula_parser.h"
#include "core/formula_syntax.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "core/vectors.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/formula_curves.h"
#include "protocol/run_state.h"

namespace kiv {

namespace {

constexpr int GraphCommas = 7;
constexpr int SurfaceCommas = 8;
constexpr int ModelField = 8;

struct DefField {
    std::string text;
    int start = 0;  // 1-based, in the parameter text
};

std::vector<DefField> FieldsOf(const std::string& params, int count) {
    std::vector<DefField> fields(static_cast<size_t>(count));
    for (int k = 1; k <= count; ++k) {
        DefField& f = fields[static_cast<size_t>(k - 1)];
        f.text = ExtractListField(',', params, k, f.start);
    }
    return fields;
}

const DefField& FieldAt(const std::vector<DefField>& fields, int k) { return fields[static_cast<size_t>(k - 1)]; }

bool Fail(const std::string& text) {
    model().ErrorText = text;
    return false;
}

// A row of dots as long as the line, with "^" in the given column.
std::string CaretRow(const std::string& line, int32_t column) {
    const int32_t length = std::max<int32_t>(CharacterPosition(line, line.size()) - 1, 1);
    std::string row(static_cast<size_t>(length), '.');
    row[static_cast<size_t>(std::clamp<int32_t>(column, 1, length) - 1)] = '^';
    return row;
}

// The message, the DEF line and the caret under the column.
bool FailAtColumn(const std::string& message, const std::string& defText, int32_t column) {
    parser().ProtocolErrorPos = column;
    return Fail(message + "\n" + defText + "\n" + CaretRow(defText, column));
}

// The header's keyword decides the form; a line of the other form would build
// the surface from fields that are not its own.
bool CommaCountFits(int commas) {
    const std::string keyword = UpperCase(runState().CurrentObjectName);
    if (keyword == "FLAECHE") return commas == GraphCommas;
    if (keyword == "FLAECHEUV") return commas == SurfaceCommas;
    return commas == GraphCommas || commas == SurfaceCommas;
}

RangeTexts RangeFrom(const std::vector<DefField>& fields, int k) {
    return {FieldAt(fields, k).text, FieldAt(fields, k + 1).text, FieldAt(fields, k + 2).text};
}

// The three formulas of a parametric surface, each over the whole grid; how
// many of them use u or v.
FormulaCheck ReadSurfaceFormulas(const std::vector<DefField>& fields, FormulaGridTexts& texts, int& usingUV) {
    usingUV = 0;
    FormulaCheck check;
    for (int k = 1; k <= 3 && check.status == 0; ++k) {
        texts.formula = FieldAt(fields, k).text;
        bool usesUV = false;
        check = ReadFormulaSurface(texts, usesUV);
        if (check.status == 0 && usesUV) ++usingUV;
    }
    return check;
}

}  // namespace

bool FormulaSurfaceDefBranch(const DefLineContext& context) {
    RunState& r = runState();
    const int commas = CountChar(",", context.params);
    if (!CommaCountFits(commas)) return Fail(context.defText + "\n" + MessageText(196));
    const bool graph = commas == GraphCommas;
    const int k = graph ? 2 : 4;  // the first range field
    const std::vector<DefField> fields = FieldsOf(context.params, commas + 1);

    FormulaGridTexts texts;
    texts.first = RangeFrom(fields, k);
    texts.second = RangeFrom(fields, k + 3);
    Vector3 lowest;
    FormulaCheck check;
    if (graph) {
        texts.formula = FieldAt(fields, 1).text;
        check = ReadFormulaGraph(texts, lowest);
    } else {
        int usingUV = 0;
        check = ReadSurfaceFormulas(fields, texts, usingUV);
        if (check.status == 0 && usingUV < 2) return Fail(MessageText(134));
    }
    if (check.status == 1) return Fail(model().ErrorText + "\n" + context.defText);
    if (check.status >= 2) {
        const DefField& faulty = FieldAt(fields, k + check.status - 2);
        return FailAtColumn(model().ErrorText, context.defText, r.OpenPos + faulty.start + check.errorPos - 1);
    }

    Extended solid = 0;
    if (graph) {
        const DefField& field = FieldAt(fields, ModelField);
        std::string message;
        int32_t position = 0;
        if (!EvaluateFormula(1, field.text, solid, message, position))
            return FailAtColumn(message, context.defText, r.OpenPos + field.start + position - 1);
        if (solid != 0 && solid != 1) return FailAtColumn(MessageText(254), context.defText, r.OpenPos + field.start);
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
        readint& q = CatalogueQuery();
        for (int i = 0; i < RunValueSlots; ++i) q.defValues[i] = r.Values[static_cast<size_t>(i)];
        q.defText = graph ? FieldAt(fields, 1).text : context.params;
        q.m = static_cast<int32_t>(RoundHalfEven(r.Values[2])) + 1;
        q.n = static_cast<int32_t>(RoundHalfEven(r.Values[5])) + 1;
    }
    model().ErrorText.clear();
    return true;
}

}  // namespace kiv
