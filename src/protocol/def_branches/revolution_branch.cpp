// The DEF line of the surface of revolution (D): either
//   x(t), y(t), z(t), t start, t end, steps, m   or   curve object, m.
// A curve object is built in the checking pass as a temporary object, checked,
// and its points are kept in a CachedCurve record for the building pass.

#include <cmath>
#include <limits>
#include <string>

#include "core/formula_parser.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/text_utils.h"
#include "core/vectors.h"
#include "protocol/catalogue_query.h"
#include "protocol/curve_objects.h"
#include "protocol/def_branches/curve_fields.h"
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

// The meridian count, the last field: a whole number of at least 3 in size.
bool ReadMeridianCount(const DefFields& fields, int commas, Extended& value) {
    const int k = commas + 1;
    if (!EvaluateFieldUnderLine(fields, k, value)) return false;
    const Extended size = fabsl(value);
    const bool whole = size <= std::numeric_limits<int32_t>::max() && size == fabsl(nearbyintl(value));
    if (!whole || size < 3) return FailAtColumn(MessageText(140), fields, fields.Column(k, 1));
    return true;
}

void HandOverValues(const std::string& defText, Extended m) {
    readint& q = HandOverRunValues(defText);
    q.m = static_cast<int32_t>(RoundHalfEven(m));
}

// ----- the formula meridian

bool FormulaMeridian(const DefFields& fields, const std::string& params, Extended m) {
    CurveChecks checks;
    checks.constantZ = checks.crossesAxis = checks.closed = checks.closedTouchesAxis = 1;
    checks.endsOnAxis = checks.collinear = 1;  // together: the meridian lies on the axis
    Plane plane;
    auto& v = runState().Values;
    const auto counts = [m](Extended points) { return RevolutionCountsAtMost(points, CurveClosing::Either, m); };
    if (!ReadCurveFields(fields, 1, checks, plane, &v[3], false, counts)) return false;
    if (checks.constantZ) return FailAtOpen(fields, MessageText(136));
    if (checks.crossesAxis || checks.closedTouchesAxis || (checks.endsOnAxis && checks.collinear))
        return FailWith(MessageText(220));

    const int64_t steps = RoundHalfEven(v[5]);
    // Two distinct points would turn into two coincident rows of faces.
    if (checks.closed && steps < 3) return FailAtOpen(fields, MessageText(136));
    v[FormulaCommas] = m;
    HandOverValues(params, m);
    CatalogueQuery().n = static_cast<int32_t>(steps) + 1;
    return Succeed();
}

// ----- the curve-object meridian

bool CacheCurveObject(const DefFields& fields, const std::string& name, int32_t mode) {
    const std::string fileName = name + ".dat";
    if (!BuildObject(nullptr, mode, fileName)) {
        if (model().ErrorText.empty()) return FailWith(MessageText(257) + "\n" + fields.Line());
        return false;
    }
    TemporaryObject temporary(model().ObjectListTail);
    Objektdaten* object = temporary.get();
    if (model().ProtocolCheckOnly && mode == -1 && !CheckCurveObject(object, fileName)) return false;
    const bool closed = CurveIsClosed(object);
    if (const int32_t fault = MeridianFault({object->firstPoint, object->lastPoint}, closed); fault != 0)
        return FailAtOpen(fields, MessageText(fault));
    KeepCurve(object, closed);
    return true;
}

bool CurveObjectMeridian(const DefFields& fields, int pass, Extended m) {
    std::string name;
    int32_t mode = 0;
    if (!FindNamedCurve(fields, 1, name, mode)) return false;
    if (pass == 0 && !CacheCurveObject(fields, name, mode)) return false;
    if (pass == 1) {
        runState().Values[CurveObjectCommas] = m;
        HandOverValues(fields.Text(1), m);
    }
    return Succeed();
}

}  // namespace

bool RevolutionDefBranch(const DefLineContext& context) {
    const int commas = CountChar(",", context.params);
    if (commas != CurveObjectCommas && commas != FormulaCommas)
        return FailWith(context.defText + "\n" + MessageText(196));
    const DefFields fields(context.defText, context.params, runState().OpenPos);
    Extended m = 0;
    if (!ReadMeridianCount(fields, commas, m)) return false;
    if (commas == FormulaCommas) return FormulaMeridian(fields, context.params, m);
    return CurveObjectMeridian(fields, context.pass, m);
}

}  // namespace kiv
