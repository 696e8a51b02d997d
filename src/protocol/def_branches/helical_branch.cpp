// The DEF line of the helical surface (B): the profile, as a curve object (one
// field, its name) or as a formula curve (x(t), y(t), z(t), t start, t end,
// steps), then the rise h, the turn w in degrees, the number of screw steps n
// and, optionally, the size at the end in percent.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/formula_parser.h"
#include "core/formula_syntax.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/text_utils.h"
#include "core/vectors.h"
#include "geometry/curve_chains.h"
#include "protocol/catalogue_query.h"
#include "protocol/curve_predicates.h"
#include "protocol/def_branches/curve_fields.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/generators/helical.h"
#include "protocol/generators/revolution.h"
#include "protocol/run_state.h"
#include "protocol/run_texts.h"

namespace kiv {

namespace {

constexpr int CurveCommas = 3;
constexpr int FormulaCommas = 8;

// Value slots (from 0) of the run: the profile's t range, h, w, n and the percentage.
constexpr size_t RangeSlot = 3;
constexpr size_t RiseSlot = 6;
constexpr size_t TurnSlot = 7;
constexpr size_t StepsSlot = 8;
constexpr size_t PercentSlot = 9;

// The optional last field; a negative size would turn the profile inside out.
bool ReadPercentage(const DefFields& fields, int& commas) {
    Extended& p = runState().Values[PercentSlot];
    p = 100;
    if (commas != CurveCommas + 1 && commas != FormulaCommas + 1) return true;
    const int k = commas + 1;
    if (!EvaluateField(fields, k, p)) return false;
    commas -= 1;
    if (p >= 0) return true;
    return FailAtColumn(RunText("value of percent >= 0!", "Prozentwert >= 0!"), fields, fields.Column(k, 1));
}

// h, w and n in fields c - 1, c and c + 1; a formula fault shows the line first.
bool ReadScrewValues(const DefFields& fields, int commas) {
    auto& v = runState().Values;
    for (int i = 0; i < 3; ++i) {
        const int k = commas - 1 + i;
        if (!EvaluateFieldUnderLine(fields, k, v[RiseSlot + static_cast<size_t>(i)])) return false;
    }
    const Extended h = v[RiseSlot], w = v[TurnSlot], n = v[StepsSlot];
    // A count beyond the integers cannot be built either.
    if (!(n >= 1 && n <= std::numeric_limits<int32_t>::max() && n == nearbyintl(n)))
        return FailAtColumn(RunText("Partitions m : 1,2,3,...", "Anzahl m d. Unterteilungen: 1,2,3,..."), fields,
                            fields.Column(commas + 1, 1));
    if (!(h >= Epsilon))
        return FailAtColumn(RunText("Height of twisting > 0.", "Schraubhöhe > 0."), fields,
                            fields.Column(commas - 1, 1));
    if (!(fabsl(w) >= Epsilon))
        return FailAtColumn(RunText("Angle of twisting <> 0.", "Schraubwinkel <> 0."), fields,
                            fields.Column(commas, 1));
    return true;
}

void HandOver(const std::string& defText) {
    readint& q = HandOverRunValues(defText);
    const RunState& r = runState();
    q.n = static_cast<int32_t>(RoundHalfEven(r.Values[StepsSlot]));
}

// A closed profile on one line spans no area: its cells would lie on each
// other. One on the z axis screws into itself.
bool RefuseFlatProfile(const DefFields& fields, bool closed, bool onAxis) {
    if (closed) return FailWith(MessageText(257) + "\n" + fields.Line());
    if (onAxis) return FailAtOpen(fields, MessageText(220));
    return true;
}

bool FormulaProfile(const DefLineContext& context, const DefFields& fields) {
    CurveChecks checks;
    checks.crossesAxis = checks.closed = 1;
    checks.endsOnAxis = checks.collinear = 1;
    Plane plane;
    const Extended n = nearbyintl(runState().Values[StepsSlot]);
    const bool apex = runState().Values[PercentSlot] == 0;
    const auto counts = [n, apex](Extended points) {
        return HelicalCountsAtMost(points, CurveClosing::Either, n, apex);
    };
    if (!ReadCurveFields(fields, 1, checks, plane, &runState().Values[RangeSlot], false, counts)) return false;
    if (checks.crossesAxis) return FailAtOpen(fields, MessageText(220));
    if (checks.collinear && !RefuseFlatProfile(fields, checks.closed, checks.endsOnAxis)) return false;
    HandOver(context.params);
    CatalogueQuery().m = static_cast<int32_t>(RoundHalfEven(runState().Values[RangeSlot + 2]));
    return Succeed();
}

// In the checking pass the curve is built, checked and kept for the building pass.
bool CurveProfile(const DefLineContext& context, const DefFields& fields) {
    std::string name;
    int32_t mode = 0;
    if (!FindNamedCurve(fields, 1, name, mode)) return false;
    if (context.pass == 0) {
        CurveCopy copy;
        if (!CopyCurveObject(fields, name, mode, copy)) return false;
        if (PolylineCrossesAxis(copy.chain)) return FailAtOpen(fields, MessageText(220));
        const bool onAxis = LiesOnZAxis(copy.chain.head()->position) && LiesOnZAxis(copy.chain.tail()->position);
        if (PointListCollinear(copy.chain) && !RefuseFlatProfile(fields, copy.closed, onAxis)) return false;
        KeepCurves(&copy, copy.closed ? copy.points : copy.points - 1, nullptr, 0, copy.closed);
    } else {
        HandOver(fields.Text(1));
    }
    return Succeed();
}

}  // namespace

bool HelicalDefBranch(const DefLineContext& context) {
    int commas = CountChar(",", context.params);
    if (commas != CurveCommas && commas != CurveCommas + 1 && commas != FormulaCommas && commas != FormulaCommas + 1)
        return FailWith(context.defText + "\n" + MessageText(196));
    const DefFields fields(context.defText, context.params, runState().OpenPos);
    if (!ReadPercentage(fields, commas) || !ReadScrewValues(fields, commas)) return false;
    return commas == FormulaCommas ? FormulaProfile(context, fields) : CurveProfile(context, fields);
}

}  // namespace kiv
