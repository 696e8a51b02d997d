// The DEF line of the pipe surface (L): a path, a curve object or a formula
// curve, with a linear radius r1 to r2 or a profile, itself a curve object or a
// formula (0, t, r(t)); m points on each ring. The checking pass copies the
// curve objects into one record for the building pass.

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
#include "core/text_utils.h"
#include "core/vectors.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_branches/curve_fields.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/formula_curves.h"
#include "protocol/generators/profile_surface.h"
#include "protocol/run_state.h"
#include "protocol/run_texts.h"

namespace kiv {

namespace {

// Value slots (from 0) of the run.
constexpr size_t CountSlot = 2;
constexpr size_t PathRangeSlot = 3;
constexpr size_t RadiusSlot = 6;
constexpr size_t SignedCountSlot = 8;
constexpr size_t ProfileRangeSlot = 9;

Extended& Value(size_t slot) { return runState().Values[slot]; }

int32_t OpenColumn(const DefFields& fields) { return fields.Column(1, 1) - 1; }

// What the line holds besides the form.
struct Pipe {
    Extended m = 0;  // signed: negative when a profile gives the radii
    Extended r1 = 0, r2 = 0;
    bool radiiKnown = false;  // a profile object's radii are read in the checking pass only
    CurveCopy path, profile;
    int32_t pathPoints = 0;  // 0 while unknown
    int32_t profilePoints = 0;
    bool pathClosed = false;
};

// m: a whole number of at least 3.
bool ReadRingCount(const DefFields& fields, int k, Extended& m) {
    if (!EvaluateField(fields, k, m)) return false;
    if (m >= 3 && m <= std::numeric_limits<int32_t>::max() && m == nearbyintl(m)) return true;
    const int32_t column = fields.Column(k, 2);
    parser().ProtocolErrorPos = column;
    return FailWith("m = 3,4,...\n" + CaretRow(fields.Line(), column));
}

bool ReadLinearRadii(const DefFields& fields, int countField, Pipe& pipe) {
    const int k = countField - 2;
    // A radius's fault is shown under the line.
    if (!EvaluateFieldUnderLine(fields, k, pipe.r1) || !EvaluateFieldUnderLine(fields, k + 1, pipe.r2)) return false;
    if (pipe.r1 < 0 || pipe.r2 < 0) return FailAtColumn("r1,r2 >= 0.", fields, fields.Column(k, 1));
    if (fabsl(pipe.r1 + pipe.r2) < Epsilon) return FailAtColumn("r1+r2 > 0.", fields, fields.Column(k, 1));
    pipe.radiiKnown = true;
    return true;
}

// ----- the profile

bool ReadProfileCurve(const DefFields& fields, int k, int pass, Pipe& pipe) {
    std::string name;
    int32_t mode = 0;
    // An unknown profile would leave the building pass without its record.
    if (!FindNamedCurve(fields, k, name, mode)) return false;
    if (pass != 0) return true;
    if (!CopyCurveObject(fields, name, mode, pipe.profile)) return false;
    if (pipe.profile.closed) return FailWith(MessageText(263));
    std::vector<Extended> radii;
    if (!ProfileRadii(pipe.profile.chain, radii) || radii.empty())
        return FailWith(MessageText(257) + "\n" + fields.Line());
    pipe.r1 = radii.front();
    pipe.r2 = radii.back();
    pipe.radiiKnown = true;
    pipe.profilePoints = pipe.profile.points;
    return true;
}

std::string RadiusFunctionText() {
    return RunText("radius function:\nx=0, y=t, z=r(t) or\nx=t, y=0, z=r(t) or\nx=t, y=r(t), z=0",
                   "Radiusfunktion:\nx=0, y=t, z=r(t) oder\nx=t, y=0, z=r(t) oder\nx=t, y=r(t), z=0");
}

bool ReadProfileFormula(const DefFields& fields, const DefLineContext& context, int first, Pipe& pipe) {
    CurveChecks checks;
    Plane plane;
    Extended* range = &Value(ProfileRangeSlot);
    if (!ReadCurveFields(fields, first, checks, plane, range)) return false;
    std::string radius;
    if (!ProfileRadiusFormula(fields.Text(first), fields.Text(first + 1), fields.Text(first + 2), radius))
        return FailWith(context.params + "\n" + RadiusFunctionText());
    OwnedList<PointNode> chain;
    const bool ends = SampleFormulaCurve("0", "t", radius, range[0], range[1], 1, chain.ends());
    if (ends && chain.head() && chain.head() != chain.tail()) {
        pipe.r1 = chain.head()->position.z;
        pipe.r2 = chain.tail()->position.z;
    }
    if (!ends) return FailWith(model().ErrorText + "\n" + fields.Line());
    pipe.radiiKnown = true;
    pipe.profilePoints = static_cast<int32_t>(RoundHalfEven(range[2])) + 1;
    return true;
}

// ----- the path

// A closed path meets itself: its tube can only close on itself with one radius.
bool CheckClosedPath(const DefFields& fields, const Pipe& pipe) {
    if (!pipe.pathClosed || !pipe.radiiKnown || pipe.r1 == pipe.r2) return true;
    return FailAtColumn(MessageText(278), fields, OpenColumn(fields));
}

bool ReadPathFormula(const DefFields& fields, Pipe& pipe) {
    CurveChecks checks;
    checks.planar = checks.closed = checks.collinear = 1;
    Plane plane;
    Extended* range = &Value(PathRangeSlot);
    const Extended m = pipe.m;
    const auto counts = [m](Extended points) { return ProfileSurfaceCountsAtMost(points, CurveClosing::Either, m); };
    if (!ReadCurveFields(fields, 1, checks, plane, range, false, counts)) return false;
    pipe.pathClosed = checks.closed != 0;
    if (!CheckClosedPath(fields, pipe)) return false;
    const int64_t steps = RoundHalfEven(range[2]);
    // Two points back and forth make no tube.
    if (pipe.pathClosed && steps < 3) return FailAtColumn(MessageText(257), fields, fields.Column(6, 1));
    pipe.pathPoints = static_cast<int32_t>(std::min<int64_t>(steps + 1, std::numeric_limits<int32_t>::max()));
    return true;
}

bool ReadPathCurve(const DefFields& fields, int pass, Pipe& pipe) {
    std::string name;
    int32_t mode = 0;
    if (!FindNamedCurve(fields, 1, name, mode)) return false;
    if (pass != 0) return true;
    if (!CopyCurveObject(fields, name, mode, pipe.path)) return false;
    pipe.pathClosed = pipe.path.closed;
    if (!CheckClosedPath(fields, pipe)) return false;
    if (pipe.pathClosed && pipe.path.points < 3) return FailWith(MessageText(257) + "\n" + fields.Line());
    pipe.pathPoints = pipe.path.points;
    return true;
}

// Ring k takes profile point k + 1: the profile must reach the path's end.
bool CheckProfileLength(const DefFields& fields, const ProfileSurfaceForm& form, const Pipe& pipe) {
    if (form.Linear() || pipe.pathPoints == 0 || pipe.profilePoints == 0 || pipe.profilePoints >= pipe.pathPoints)
        return true;
    if (form.profileCurve) return FailWith(MessageText(257) + "\n" + fields.Line());
    return FailAtColumn(MessageText(257), fields, fields.Column(form.profileField + 5, 1));
}

// ----- results

void KeepRecord(const ProfileSurfaceForm& form, Pipe& pipe) {
    if (!form.curvePath && !form.profileCurve) return;
    const int32_t pathEdges = pipe.pathClosed ? pipe.path.points : pipe.path.points - 1;
    KeepCurves(form.curvePath ? &pipe.path : nullptr, form.curvePath ? pathEdges : 0,
               form.profileCurve ? &pipe.profile : nullptr, pipe.profile.points - 1, pipe.pathClosed);
}

void HandOver(const DefLineContext& context, const ProfileSurfaceForm& form, const Pipe& pipe) {
    Value(RadiusSlot) = pipe.r1;
    Value(RadiusSlot + 1) = pipe.r2;
    Value(SignedCountSlot) = pipe.m;
    // The generator reads the form from the fields themselves.
    readint& q = HandOverRunValues(context.params);
    q.m = static_cast<int32_t>(RoundHalfEven(pipe.m));
    if (form.FormulaPath()) q.n = static_cast<int32_t>(RoundHalfEven(Value(PathRangeSlot + 2)));
    else if (form.profileFormula) q.n = static_cast<int32_t>(RoundHalfEven(Value(ProfileRangeSlot + 2)));
    else q.n = 0;
}

}  // namespace

bool ProfileSurfaceDefBranch(const DefLineContext& context) {
    const ProfileSurfaceForm form = ProfileSurfaceFormOf(context.params);
    if (form.commas == 0) return FailWith(context.defText + "\n" + MessageText(196));
    const DefFields fields(context.defText, context.params, runState().OpenPos);
    Pipe pipe;
    if (!ReadRingCount(fields, form.countField, pipe.m)) return false;
    if (!form.Linear()) pipe.m = -pipe.m;
    if (form.Linear() || form.profileCurve) Value(CountSlot) = pipe.m;

    // The profile first: a closed path needs its radii.
    if (form.Linear() && !ReadLinearRadii(fields, form.countField, pipe)) return false;
    if (form.profileCurve && !ReadProfileCurve(fields, form.profileField, context.pass, pipe)) return false;
    if (form.profileFormula && !ReadProfileFormula(fields, context, form.profileField, pipe)) return false;
    if (form.curvePath ? !ReadPathCurve(fields, context.pass, pipe) : !ReadPathFormula(fields, pipe)) return false;
    if (!CheckProfileLength(fields, form, pipe)) return false;

    if (context.pass == 0) KeepRecord(form, pipe);
    else HandOver(context, form, pipe);
    return Succeed();
}

}  // namespace kiv
