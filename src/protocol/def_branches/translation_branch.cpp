// The DEF line of the translation surface (C): a profile moved along a path,
// each a curve object (one field, its name) or a formula curve (six fields:
// x(t), y(t), z(t), t start, t end, steps), profile first; an optional last
// field is the size of the last copy in percent.

#include <cmath>
#include <optional>
#include <string>

#include "core/formula_parser.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "core/vectors.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_branches/curve_fields.h"
#include "protocol/def_branches/def_branches.h"
#include "protocol/generators/translation_surface.h"
#include "protocol/run_state.h"
#include "protocol/run_texts.h"

namespace kiv {

namespace {

constexpr int FormulaFields = 6;

// Value slots (from 0) of the run: the profile's range, the percentage, the path's range.
constexpr size_t ProfileRangeSlot = 3;
constexpr size_t PercentSlot = 6;
constexpr size_t PathRangeSlot = 9;

// One of the two curves: where its fields begin and what the checks found.
struct Curve {
    bool object = false;
    int field = 1;  // its name, or the first of its six formula fields
    std::optional<Plane> plane;  // known and planar
    bool closed = false;
    CurveCopy copy;
};

bool FieldsUseT(const DefFields& fields, int first) {
    return CountFormulasUsingT(fields.Text(first), fields.Text(first + 1), fields.Text(first + 2)) >= 1;
}

// The end percentage in the last field, when there is one. A negative one would
// turn the copies inside out on their way through zero.
bool ReadPercentage(const DefFields& fields, int& commas) {
    Extended& p = runState().Values[PercentSlot];
    p = 100;
    if (commas != 2 && commas != 7 && commas != 12) return true;
    const int k = commas + 1;
    if (!EvaluateField(fields, k, p)) return false;
    commas -= 1;
    if (p >= 0) return true;
    return FailAtColumn(RunText("value of percent >= 0!", "Prozentwert >= 0!"), fields, fields.Column(k, 1));
}

// A curve object of the checking pass: built, checked and copied.
bool CopyNamedCurve(const DefFields& fields, Curve& curve, int pass) {
    std::string name;
    int32_t mode = 0;
    if (!FindNamedCurve(fields, curve.field, name, mode)) return false;
    if (pass != 0) return true;
    if (!CopyCurveObject(fields, name, mode, curve.copy)) return false;
    curve.closed = curve.copy.closed;
    if (curve.copy.planar) curve.plane = curve.copy.plane;
    return true;
}

bool CopyPath(const DefFields& fields, Curve& path, int pass) {
    if (!CopyNamedCurve(fields, path, pass)) return false;
    return !path.closed || FailWith(MessageText(263));
}

bool ReadFormula(const DefFields& fields, Curve& curve, size_t rangeSlot, bool path) {
    CurveChecks checks;
    checks.planar = 1;
    checks.closed = path ? 1 : 0;
    Plane plane;
    if (!ReadCurveFields(fields, curve.field, checks, plane, &runState().Values[rangeSlot], false,
                         TranslationCountsAtLeast))
        return false;
    if (checks.planar) curve.plane = plane;
    // A closed path meets its own start: the same refusal as for a closed path object.
    return !checks.closed || FailWith(MessageText(263));
}

// Steps 4 to 6 of the line: the curve objects, in the order the fields name them.
bool CopyCurveObjects(const DefFields& fields, Curve& profile, Curve& path, int pass) {
    if (profile.object) {
        if (!CopyNamedCurve(fields, profile, pass)) return false;
        if (path.object) return CopyPath(fields, path, pass);
        return pass != 0 || FieldsUseT(fields, path.field) || FailWith(MessageText(264));
    }
    if (!path.object) return true;
    if (!CopyPath(fields, path, pass)) return false;
    return pass != 0 || FieldsUseT(fields, profile.field) || FailWith(MessageText(264));
}

void KeepCurveObjects(Curve& profile, Curve& path) {
    if (!profile.object && !path.object) return;
    const int32_t profileEdges = profile.closed ? profile.copy.points : profile.copy.points - 1;
    KeepCurves(profile.object ? &profile.copy : nullptr, profileEdges, path.object ? &path.copy : nullptr,
               path.copy.points - 1, profile.closed);
}

void HandOver(const DefLineContext& context, const Curve& profile, const Curve& path) {
    readint& q = HandOverRunValues(context.params);
    const RunState& r = runState();
    // A count of 0 tells the generator that the curve comes from the cached record.
    q.m = profile.object ? 0 : static_cast<int32_t>(RoundHalfEven(r.Values[ProfileRangeSlot + 2]));
    q.n = path.object ? 0 : static_cast<int32_t>(RoundHalfEven(r.Values[PathRangeSlot + 2]));
}

}  // namespace

bool TranslationDefBranch(const DefLineContext& context) {
    int commas = CountChar(",", context.params);
    if (commas != 1 && commas != 2 && commas != 6 && commas != 7 && commas != 11 && commas != 12)
        return FailWith(context.defText + "\n" + MessageText(196));
    const DefFields fields(context.defText, context.params, runState().OpenPos);
    if (!ReadPercentage(fields, commas)) return false;

    Curve profile, path;
    if (commas == 1) {
        profile.object = path.object = true;
        path.field = 2;
    } else if (commas == 6) {
        bool found = false;
        int32_t mode = 0;
        FindCurveObject(UpperCase(Trim(fields.Text(1))), found, mode);
        profile.object = found;
        path.object = !found;
        path.field = found ? 2 : FormulaFields + 1;
    } else {
        path.field = FormulaFields + 1;
    }

    if (!CopyCurveObjects(fields, profile, path, context.pass)) return false;
    if (!profile.object && !ReadFormula(fields, profile, ProfileRangeSlot, false)) return false;
    if (!path.object && !ReadFormula(fields, path, PathRangeSlot, true)) return false;
    if (profile.plane && path.plane && PlanesParallel(*profile.plane, *path.plane)) {
        parser().ProtocolErrorPos = 1;
        return FailWith(MessageText(261) + "\n" + context.defText);
    }
    if (context.pass == 0) KeepCurveObjects(profile, path);
    else HandOver(context, profile, path);
    return Succeed();
}

}  // namespace kiv
