// The DEF line of the surface of revolution (D): either
//   x(t), y(t), z(t), t start, t end, steps, m   or   curve object, m.
// A curve object is built in the checking pass as a temporary object, checked,
// and its points are kept in a CachedCurve record for the building pass.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/formula_parser.h"
#include "core/formula_syntax.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "core/vectors.h"
#include "protocol/catalogue_query.h"
#include "protocol/curve_objects.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/formula_curves.h"
#include "protocol/generators/revolution.h"
#include "protocol/object_builder.h"
#include "protocol/object_store.h"
#include "protocol/polygon_normalisation.h"
#include "protocol/run_state.h"

namespace kiv {

namespace {

constexpr int CurveObjectCommas = 1;
constexpr int FormulaCommas = 6;

bool Fail(const std::string& text) {
    model().ErrorText = text;
    return false;
}

bool Succeed() {
    model().ErrorText.clear();
    return true;
}

// Where the parameters stand in the DEF line; columns count characters.
struct DefLine {
    const std::string& text;
    const std::string& params;
    int32_t open = 0;  // 1-based byte position of the "("

    int32_t OpenColumn() const { return CharacterPosition(text, static_cast<size_t>(open - 1)); }
    // The column of the character at 1-based byte position start of the parameters.
    int32_t FieldColumn(int start) const { return CharacterPosition(text, static_cast<size_t>(open + start - 1)); }
    std::string Field(int n, int& start) const { return ExtractListField(',', params, n, start); }
};

// The line, and beneath it a row of dots with "^" in the given column.
std::string MarkedLine(const std::string& line, int32_t column) {
    const int32_t width = CharacterPosition(line, line.size()) - 1;
    std::string dots(static_cast<size_t>(std::max(width, 0)), '.');
    if (width > 0) dots[static_cast<size_t>(std::clamp(column, 1, width) - 1)] = '^';
    return line + "\n" + dots;
}

void MarkColumn(int32_t column) { parser().ProtocolErrorPos = column; }

// The meridian count, the last field: a whole number of at least 3 in size.
bool ReadMeridianCount(const DefLine& def, int commas, Extended& value) {
    int start = 0;
    const std::string text = def.Field(commas + 1, start);
    std::string message;
    int32_t position = 0;
    if (!EvaluateFormula(1, text, value, message, position)) {
        const int32_t column = def.FieldColumn(start) + position - 1;
        MarkColumn(column);
        return Fail(MarkedLine(def.text, column) + "\n" + message);
    }
    const Extended size = fabsl(value);
    const bool whole = size <= std::numeric_limits<int32_t>::max() && size == fabsl(nearbyintl(value));
    if (!whole || size < 3) {
        const int32_t column = def.FieldColumn(start);
        MarkColumn(column);
        return Fail(MessageText(140) + "\n" + MarkedLine(def.text, column));
    }
    return true;
}

void HandOverValues(const std::string& defText, Extended m) {
    readint& q = CatalogueQuery();
    const auto& v = runState().Values;
    for (int i = 0; i < RunValueSlots; ++i) q.defValues[i] = v[static_cast<size_t>(i)];
    q.defText = defText;
    q.m = static_cast<int32_t>(RoundHalfEven(m));
}

// ----- the formula meridian

bool FormulaMeridian(const DefLine& def, Extended m) {
    int starts[FormulaCommas + 1] = {};
    std::string fields[FormulaCommas + 1];
    for (int f = 1; f <= FormulaCommas; ++f) fields[f] = def.Field(f, starts[f]);
    FormulaCurveTexts texts{fields[1], fields[2], fields[3], {fields[4], fields[5], fields[6]}};
    CurveChecks checks;
    checks.constantZ = checks.crossesAxis = checks.closed = checks.closedTouchesAxis = 1;
    checks.endsOnAxis = checks.collinear = 1;  // together: the meridian lies on the axis
    Plane plane;
    const FormulaCheck check = ReadFormulaCurve(texts, checks, plane);
    if (check.status != 0) {
        if (check.status < 4) return Fail(model().ErrorText + "\n" + def.text);
        const int32_t column = def.FieldColumn(starts[check.status]) + check.errorPos - 1;
        MarkColumn(column);
        return Fail(model().ErrorText + "\n" + MarkedLine(def.text, column));
    }
    if (checks.constantZ) {
        MarkColumn(def.OpenColumn());
        return Fail(MessageText(136));
    }
    if (checks.crossesAxis || checks.closedTouchesAxis || (checks.endsOnAxis && checks.collinear))
        return Fail(MessageText(220));

    auto& v = runState().Values;
    for (int f = 4; f <= 6; ++f) {
        std::string message;
        int32_t position = 0;
        EvaluateFormula(1, fields[f], v[static_cast<size_t>(f - 1)], message, position);  // checked above
    }
    const int64_t steps = RoundHalfEven(v[5]);
    // Two distinct points would turn into two coincident rows of faces.
    if (checks.closed && steps < 3) {
        MarkColumn(def.OpenColumn());
        return Fail(MessageText(136));
    }
    v[FormulaCommas] = m;
    HandOverValues(def.params, m);
    CatalogueQuery().n = static_cast<int32_t>(steps) + 1;
    return Succeed();
}

// ----- the curve-object meridian

bool CacheCurveObject(const DefLine& def, const std::string& name, int32_t mode) {
    const std::string fileName = name + ".dat";
    if (!BuildObject(nullptr, mode, fileName)) {
        if (model().ErrorText.empty()) return Fail(MessageText(257) + "\n" + def.text);
        return false;
    }
    TemporaryObject temporary(model().ObjectListTail);
    Objektdaten* object = temporary.get();
    if (model().ProtocolCheckOnly && mode == -1 && !CheckCurveObject(object, fileName)) return false;
    const bool closed = CurveIsClosed(object);
    if (const int32_t fault = MeridianFault(object->firstPoint, object->lastPoint, closed); fault != 0) {
        MarkColumn(def.OpenColumn());
        return Fail(MessageText(fault));
    }
    KeepCurve(object, closed);
    return true;
}

bool CurveObjectMeridian(const DefLine& def, int pass, Extended m) {
    int start = 0;
    const std::string written = def.Field(1, start);
    const std::string name = UpperCase(Trim(written));
    bool found = false;
    int32_t mode = 0;
    FindCurveObject(name, found, mode);
    if (!found) return Fail(MessageText(257) + "\n" + def.text);
    if (pass == 0 && !CacheCurveObject(def, name, mode)) return false;
    if (pass == 1) {
        runState().Values[CurveObjectCommas] = m;
        HandOverValues(written, m);
    }
    return Succeed();
}

}  // namespace

bool RevolutionDefBranch(const DefLineContext& context) {
    const DefLine def{context.defText, context.params, runState().OpenPos};
    const int commas = CountChar(",", context.params);
    if (commas != CurveObjectCommas && commas != FormulaCommas)
        return Fail(context.defText + "\n" + MessageText(196));
    Extended m = 0;
    if (!ReadMeridianCount(def, commas, m)) return false;
    if (commas == FormulaCommas) return FormulaMeridian(def, m);
    return CurveObjectMeridian(def, context.pass, m);
}

}  // namespace kiv
