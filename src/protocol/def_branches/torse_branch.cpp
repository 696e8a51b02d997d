// The DEF line of the torse (U): either
//   x(t), y(t), z(t), t start, t end, steps   or   curve object [, s].
// The edge of regression must be a space curve: neither plane, nor closed, nor
// straight. A negative s asks for the coarse net. A curve object is built in
// the checking pass as a temporary object, checked, and its points are kept in
// a CachedCurve record for the building pass.

#include <algorithm>
#include <string>

#include "constructions/curve_chains.h"
#include "core/formula_parser.h"
#include "core/formula_syntax.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "core/vectors.h"
#include "protocol/catalogue_query.h"
#include "protocol/curve_objects.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/formula_curves.h"
#include "protocol/object_builder.h"
#include "protocol/run_state.h"

namespace kiv {

namespace {

constexpr int NameCommas = 0;
constexpr int CoarseCommas = 1;
constexpr int FormulaCommas = 5;
constexpr int32_t NoSpaceCurveMessage = 274;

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

void HandOver(const std::string& defText, int32_t m) {
    readint& q = CatalogueQuery();
    const auto& v = runState().Values;
    for (int i = 0; i < RunValueSlots; ++i) q.defValues[i] = v[static_cast<size_t>(i)];
    q.defText = defText;
    q.m = m;
    q.n = (m < 0 ? -m : m) + 1;
}

// ----- the formula curve

bool FormulaCurve(const DefLine& def, int pass) {
    int starts[FormulaCommas + 2] = {};
    std::string fields[FormulaCommas + 2];
    for (int f = 1; f <= FormulaCommas + 1; ++f) fields[f] = def.Field(f, starts[f]);
    FormulaCurveTexts texts{fields[1], fields[2], fields[3], {fields[4], fields[5], fields[6]}};
    CurveChecks checks;
    checks.planar = checks.closed = checks.collinear = 1;
    Plane plane;
    const FormulaCheck check = ReadFormulaCurve(texts, checks, plane);
    if (check.status != 0) {
        if (check.status < 4) return Fail(model().ErrorText + "\n" + def.text);
        const int32_t column = def.FieldColumn(starts[check.status]) + check.errorPos - 1;
        parser().ProtocolErrorPos = column;
        return Fail(model().ErrorText + "\n" + MarkedLine(def.text, column));
    }
    if (checks.planar || checks.closed || checks.collinear) return Fail(MessageText(NoSpaceCurveMessage));

    auto& v = runState().Values;
    for (int f = 4; f <= 6; ++f) {
        std::string message;
        int32_t position = 0;
        EvaluateFormula(1, fields[f], v[static_cast<size_t>(f - 1)], message, position);  // checked above
    }
    if (pass == 1) HandOver(def.params, static_cast<int32_t>(RoundHalfEven(v[5])));
    return Succeed();
}

// ----- the curve object

// A plane curve, a straight one (two points included) or a closed one cannot be
// an edge of regression. A chain with as many edges as points is closed too.
bool IsSpaceCurve(const Objektdaten* object) {
    const PointNode* first = object->firstPoint;
    const PointNode* last = object->lastPoint;
    if (!first || object->pointCount <= 2 || PointListCollinear(first, last)) return false;
    Plane plane;
    int32_t failed = 1;
    PlaneOfPointList(first, last, plane, failed);
    if (failed == 0) return false;
    return !PointsEqual(first->position, last->position) && object->edgeCount < object->pointCount;
}

bool CacheCurveObject(const DefLine& def, const std::string& name, int32_t mode) {
    const std::string fileName = name + ".dat";
    if (!BuildObject(nullptr, mode, fileName)) {
        if (model().ErrorText.empty()) return Fail(MessageText(257) + "\n" + def.text);
        return false;
    }
    TemporaryObject temporary(model().ObjectListTail);
    Objektdaten* object = temporary.get();
    if (model().ProtocolCheckOnly && mode == -1 && !CheckCurveObject(object, fileName)) return false;
    if (!IsSpaceCurve(object)) return Fail(MessageText(NoSpaceCurveMessage));
    KeepCurve(object, false);
    return true;
}

// s < 0 asks for the coarse net; only its sign counts.
bool ReadCoarse(const DefLine& def, int commas, bool& coarse) {
    coarse = false;
    if (commas != CoarseCommas) return true;
    int start = 0;
    Extended s = 0;
    std::string message;
    int32_t position = 0;
    if (!EvaluateFormula(0, def.Field(2, start), s, message, position)) return Fail(message);
    coarse = s < 0;
    return true;
}

bool CurveObject(const DefLine& def, int commas, int pass) {
    bool coarse = false;
    if (!ReadCoarse(def, commas, coarse)) return false;
    int start = 0;
    const std::string written = def.Field(1, start);
    const std::string name = UpperCase(Trim(written));
    bool found = false;
    int32_t mode = 0;
    FindCurveObject(name, found, mode);
    if (!found) return Fail(MessageText(257) + "\n" + def.text);
    if (pass == 0) {
        if (!CacheCurveObject(def, name, mode)) return false;
        return Succeed();
    }
    // The record this line left in the checking pass; the generator takes it next.
    const CachedCurve* record = model().CachedCurveCursor;
    if (!record) return Fail(MessageText(257) + "\n" + def.text);
    const int32_t steps = record->pointCount - 1;
    HandOver(written, coarse ? -steps : steps);
    return Succeed();
}

}  // namespace

bool TorseDefBranch(const DefLineContext& context) {
    const DefLine def{context.defText, context.params, runState().OpenPos};
    const int commas = CountChar(",", context.params);
    if (commas == FormulaCommas) return FormulaCurve(def, context.pass);
    if (commas == NameCommas || commas == CoarseCommas) return CurveObject(def, commas, context.pass);
    return Fail(context.defText + "\n" + MessageText(196));
}

}  // namespace kiv
