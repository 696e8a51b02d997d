// The DEF line of the torse (U): either
//   x(t), y(t), z(t), t start, t end, steps   or   curve object [, s].
// The edge of regression must be a space curve: neither plane, nor closed, nor
// straight. A negative s, or negative steps, asks for the coarse net. A curve object is built in
// the checking pass as a temporary object, checked, and its points are kept in
// a CachedCurve record for the building pass.

#include <string>

#include "core/formula_parser.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/text_utils.h"
#include "core/vectors.h"
#include "geometry/curve_chains.h"
#include "protocol/catalogue_query.h"
#include "protocol/curve_objects.h"
#include "protocol/def_branches/curve_fields.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/generators/torse.h"
#include "protocol/formula_curves.h"
#include "protocol/object_builder.h"
#include "protocol/run_state.h"

namespace kiv {

namespace {

constexpr int NameCommas = 0;
constexpr int CoarseCommas = 1;
constexpr int FormulaCommas = 5;
constexpr int32_t NoSpaceCurveMessage = 274;

void HandOver(const std::string& defText, int32_t m) {
    readint& q = HandOverRunValues(defText);
    q.m = m;
    q.n = (m < 0 ? -m : m) + 1;
}

// ----- the formula curve

// Negative steps ask for the coarse net over as many steps; a count that does
// not evaluate is left to the curve's own check.
bool NegativeSteps(const DefFields& fields) {
    Extended steps = 0;
    std::string message;
    int32_t position = 0;
    return EvaluateFormula(1, fields.Text(6), steps, message, position) && steps < 0;
}

bool FormulaCurve(const DefFields& fields, const std::string& params, int pass) {
    CurveChecks checks;
    checks.planar = checks.closed = checks.collinear = 1;
    Plane plane;
    auto& v = runState().Values;
    const bool coarse = NegativeSteps(fields);
    const auto counts = [coarse](Extended points) { return TorseCounts(coarse ? 1 - points : points - 1); };
    if (!ReadCurveFields(fields, 1, checks, plane, &v[3], coarse, counts)) return false;
    if (checks.planar || checks.closed || checks.collinear) return FailWith(MessageText(NoSpaceCurveMessage));
    const auto steps = static_cast<int32_t>(RoundHalfEven(v[5]));
    if (pass == 1) HandOver(params, coarse ? -steps : steps);
    return Succeed();
}

// ----- the curve object

bool CacheCurveObject(const DefFields& fields, const std::string& name, int32_t mode) {
    const std::string fileName = name + ".dat";
    if (!BuildObject(nullptr, mode, fileName)) {
        if (model().ErrorText.empty()) return FailWith(MessageText(257) + "\n" + fields.Line());
        return false;
    }
    TemporaryObject temporary(model().ObjectListTail);
    Objektdaten* object = temporary.get();
    if (model().ProtocolCheckOnly && mode == -1 && !CheckCurveObject(object, fileName)) return false;
    if (!IsSpaceCurve(object)) return FailWith(MessageText(NoSpaceCurveMessage));
    KeepCurve(object, false);
    return true;
}

// s < 0 asks for the coarse net; only its sign counts.
bool ReadCoarse(const DefFields& fields, int commas, bool& coarse) {
    coarse = false;
    if (commas != CoarseCommas) return true;
    Extended s = 0;
    std::string message;
    int32_t position = 0;
    if (!EvaluateFormula(0, fields.Text(2), s, message, position)) return FailWith(message);
    coarse = s < 0;
    return true;
}

bool CurveObject(const DefFields& fields, int commas, int pass) {
    bool coarse = false;
    if (!ReadCoarse(fields, commas, coarse)) return false;
    std::string name;
    int32_t mode = 0;
    if (!FindNamedCurve(fields, 1, name, mode)) return false;
    if (pass == 0) {
        if (!CacheCurveObject(fields, name, mode)) return false;
        return Succeed();
    }
    // The record this line left in the checking pass; the generator takes it next.
    const CachedCurve* record = model().CachedCurveCursor;
    if (!record) return FailWith(MessageText(257) + "\n" + fields.Line());
    const int32_t steps = record->pointCount - 1;
    HandOver(fields.Text(1), coarse ? -steps : steps);
    return Succeed();
}

}  // namespace

// A plane curve, a straight one (two points included) or a closed one cannot be
// an edge of regression. A chain with as many edges as points is closed too.
bool IsSpaceCurve(const Objektdaten* object) {
    const PointNode* first = object->firstPoint;
    const PointNode* last = object->lastPoint;
    if (!first || object->pointCount <= 2 || PointListCollinear({first, last})) return false;
    Plane plane;
    int32_t failed = 1;
    PlaneOfPointList({first, last}, plane, failed);
    if (failed == 0) return false;
    return !PointsEqual(first->position, last->position) && object->edgeCount < object->pointCount;
}

bool TorseDefBranch(const DefLineContext& context) {
    const DefFields fields(context.defText, context.params, runState().OpenPos);
    const int commas = CountChar(",", context.params);
    if (commas == FormulaCommas) return FormulaCurve(fields, context.params, context.pass);
    if (commas == NameCommas || commas == CoarseCommas) return CurveObject(fields, commas, context.pass);
    return FailWith(context.defText + "\n" + MessageText(196));
}

}  // namespace kiv
