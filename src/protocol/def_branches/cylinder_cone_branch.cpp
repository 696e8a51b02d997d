// The DEF lines of the cylinder surface (Z) and the cone surface (E) over a
// directrix, which is a curve object or a formula curve:
//   Z: name, vx, vy, vz                    or  x(t), y(t), z(t), t start, t end, steps, vx, vy, vz
//   E: name, sx, sy, sz, L                 or  x(t), y(t), z(t), t start, t end, steps, sx, sy, sz, L
// v is the cylinder's translation, S the cone's apex and L the length of its
// generators in percent.

#include <cmath>
#include <string>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/text_utils.h"
#include "core/vectors.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_branches/curve_fields.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/generators/cylinder_cone.h"
#include "protocol/run_state.h"

namespace kiv {

namespace {

constexpr int FormulaFields = 6;

struct Kind {
    bool cone = false;
    int objectCommas = 3;
    int formulaCommas = 8;
};

constexpr Kind Cylinder{false, 3, 8};
constexpr Kind Cone{true, 4, 9};

// Value slots (from 0) of the run: the range, the vector or apex, |v| or L.
constexpr size_t RangeSlot = 3;
constexpr size_t VectorSlot = 6;
constexpr size_t LengthSlot = 9;

Vector3 VectorOf(const RunState& r) {
    return {r.Values[VectorSlot], r.Values[VectorSlot + 1], r.Values[VectorSlot + 2]};
}

// The vector or apex from the three fields from k; the cone's L after them.
bool ReadVectorAndLength(const Kind& kind, const DefFields& fields, int k) {
    RunState& r = runState();
    for (int i = 0; i < 3; ++i)
        if (!EvaluateField(fields, k + i, r.Values[VectorSlot + static_cast<size_t>(i)])) return false;
    if (kind.cone) {
        if (!EvaluateField(fields, k + 3, r.Values[LengthSlot])) return false;
        const Extended L = r.Values[LengthSlot];
        if (fabsl(L) < Epsilon || L > 100) return FailWith("|L| > 0, L <= 100% !\n" + fields.Line());
        return true;
    }
    const Vector3 v = VectorOf(r);
    if (VecDot(v, v) < Epsilon) return FailWith("Länge des Schiebvektors > 0 !\n" + fields.Line());
    r.Values[LengthSlot] = VecLength(v);
    return true;
}

bool FitsDirectrixPlane(const Kind& kind, const Plane& plane) {
    const int32_t fault = DirectrixPlaneFault(kind.cone, plane, VectorOf(runState()));
    return fault == 0 || FailWith(MessageText(fault));
}

bool FormulaDirectrix(const Kind& kind, const DefFields& fields, const DefLineContext& context) {
    CurveChecks checks;
    checks.planar = 1;
    Plane plane;
    RunState& r = runState();
    const bool apex = kind.cone && r.Values[LengthSlot] >= 100;
    const auto counts = [apex](Extended points) {
        return CylinderConeCountsAtMost(points, CurveClosing::Either, apex);
    };
    if (!ReadCurveFields(fields, 1, checks, plane, &r.Values[RangeSlot], false, counts)) return false;
    if (checks.planar && !FitsDirectrixPlane(kind, plane)) return false;
    if (context.pass == 1) {
        readint& q = HandOverRunValues(context.params);
        q.m = static_cast<int32_t>(RoundHalfEven(r.Values[RangeSlot + 2]));
        q.n = q.m + 1;
    }
    return Succeed();
}

bool CurveObjectDirectrix(const Kind& kind, const DefFields& fields, const DefLineContext& context) {
    std::string name;
    int32_t mode = 0;
    if (!FindNamedCurve(fields, 1, name, mode)) return false;
    if (context.pass == 0) {
        CurveCopy copy;
        if (!CopyCurveObject(fields, name, mode, copy)) return false;
        if (copy.planar && !FitsDirectrixPlane(kind, copy.plane)) return false;
        KeepCurves(&copy, copy.points, nullptr, 0, copy.closed);
    } else {
        HandOverRunValues(fields.Text(1));
    }
    return Succeed();
}

bool DirectrixBranch(const Kind& kind, const DefLineContext& context) {
    const int commas = CountChar(",", context.params);
    if (commas != kind.objectCommas && commas != kind.formulaCommas)
        return FailWith(context.defText + "\n" + MessageText(196));
    const bool formula = commas == kind.formulaCommas;
    const DefFields fields(context.defText, context.params, runState().OpenPos);
    if (!ReadVectorAndLength(kind, fields, formula ? FormulaFields + 1 : 2)) return false;
    return formula ? FormulaDirectrix(kind, fields, context) : CurveObjectDirectrix(kind, fields, context);
}

}  // namespace

// 259: the translation runs (almost) in the plane of the directrix;
// 260: the apex lies (almost) in it.
int32_t DirectrixPlaneFault(bool cone, const Plane& plane, const Vector3& v) {
    if (!cone) return fabsl(VecDot(plane.normal, v)) >= Epsilon ? 0 : 259;
    return fabsl(VecDot(plane.normal, v) - plane.d) >= Epsilon ? 0 : 260;
}

bool CylinderDefBranch(const DefLineContext& context) { return DirectrixBranch(Cylinder, context); }

bool ConeDefBranch(const DefLineContext& context) { return DirectrixBranch(Cone, context); }

}  // namespace kiv
