/*
 * Reads the two director curves of a ruled surface, each given by a name or by six formula fields,
 * and the signed count of parts. ReadDirectorCurveFields settles the layout, copies named curves
 * in pass 0 and reads formula ranges in either pass. KeepDirectorCurves then stores the copies,
 * and in the later pass HandOverDirectorCurves fills the catalogue query. Formula ranges travel in
 * the run's value slots and the counts of named curves in the cached record, so a line must be
 * kept before it is handed over.
 */
#include "protocol/def_branches/director_curve_fields.h"

#include <cmath>
#include <limits>

#include "core/formula_parser.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "protocol/catalogue_query.h"
#include "protocol/formula_curves.h"
#include "protocol/run_state.h"

namespace kiv {

namespace {

constexpr int FormulaFields = 6;
// Value slots (from 0) of the ranges of c1 and c2.
constexpr size_t C1RangeSlot = 3;
// A range takes three slots for start, end and steps: c1 fills 3 to 5 and c2 fills 9 to 11.
constexpr size_t C2RangeSlot = 9;

bool IsCurveObject(const DefFields& fields, int k) {
    bool found = false;
    int32_t mode = 0;
    FindCurveObject(UpperCase(Trim(fields.Text(k))), found, mode);
    return found;
}

bool FieldsUseT(const DefFields& fields, int first) {
    return CountFormulasUsingT(fields.Text(first), fields.Text(first + 1), fields.Text(first + 2)) >= 1;
}

// Which fields hold which curve.
bool LayOut(const DefFields& fields, int curveFields, DirectorCurveFields& curves) {
    // The callers let through 2, 7 or 12 curve fields; the conoid's 5, 10 or 15 commas make 6, 11
    // or 16 fields, less its four others. With 7, a name in field 1 puts the formulas in fields 2
    // to 7; otherwise field 7 must be the name. c1.field is not set here and keeps its initial
    // value.
    DirectorCurveField &c1 = curves.c1, &c2 = curves.c2;
    if (curveFields == 2) {
        c1.object = c2.object = true;
        c2.field = 2;
    } else if (curveFields == 2 * FormulaFields) {
        c2.field = FormulaFields + 1;
    } else if (IsCurveObject(fields, 1)) {
        c1.object = true;
        c2.field = 2;
    } else if (IsCurveObject(fields, FormulaFields + 1)) {
        c2.object = true;
        c2.field = FormulaFields + 1;
    } else {
        return FailWith(MessageText(257) + "\n" + fields.Line());
    }
    return true;
}

bool CopyNamedCurve(const DefFields& fields, DirectorCurveField& curve, int pass) {
    std::string name;
    int32_t mode = 0;
    if (!FindNamedCurve(fields, curve.field, name, mode)) return false;
    // After pass 0 the name is only looked up again and the points stay empty, so edge counts can
    // no longer be taken from them.
    return pass != 0 || CopyCurveObject(fields, name, mode, curve.points);
}

bool ReadFormula(const DefFields& fields, DirectorCurveField& curve, size_t slot, int pass,
                 const CountsOfCurvePoints& countsOf = nullptr) {
    CurveChecks none;
    Plane plane;
    Extended* range = &runState().Values[slot];
    if (!ReadCurveFields(fields, curve.field, none, plane, range, false, countsOf)) return false;
    // The samples serve the editor's check of the two curves; other runs need no more than the
    // range.
    if (pass != 0 || !model().ProtocolCheckOnly) return true;
    const int k = curve.field;
    if (SampleFormulaCurve(fields.Text(k), fields.Text(k + 1), fields.Text(k + 2), range[0], range[1], range[2],
                           curve.points.chain.ends()))
        return true;
    return FailWith(model().ErrorText + "\n" + fields.Line());
}

int32_t EdgeCount(const DirectorCurveField& curve) {
    // A closed chain has one more edge, back to its first point: 12 points give 12 edges when
    // closed and 11 when open.
    return curve.points.closed ? curve.points.points : curve.points.points - 1;
}

}  // namespace

// A formula that cannot be evaluated and a value that is no valid count get the same message. 0,
// 2.5 and -2147483648 are refused; -3 passes and gives signedN = -3, its sign left for the caller
// to interpret.
bool ReadPartCount(const DefFields& fields, const std::string& params, int k, int32_t& signedN) {
    Extended value = 0;
    std::string message;
    int32_t position = 0;
    const bool evaluated = EvaluateFormula(1, fields.Text(k), value, message, position);
    const Extended size = fabsl(value);
    if (evaluated && size >= 1 && size <= std::numeric_limits<int32_t>::max() && size == nearbyintl(size)) {
        signedN = static_cast<int32_t>(value < 0 ? -size : size);
        return true;
    }
    int start = 0;
    ExtractListField(',', params, k, start);
    // This position counts within the parameters, while the caret below is placed by the column in
    // the whole line: column 8 gives seven dots and then the caret.
    parser().ProtocolErrorPos = start;
    const int32_t column = fields.Column(k, 1);
    return FailWith(fields.Line() + "\n" + std::string(static_cast<size_t>(std::max(column - 1, 0)), '.') +
                    "^ |n|=1,2,3...");
}

bool ReadDirectorCurveFields(const DefFields& fields, int curveFields, int pass, DirectorCurveFields& curves,
                             const CountsOfCurvePoints& c1Counts) {
    if (!LayOut(fields, curveFields, curves)) return false;
    DirectorCurveField &c1 = curves.c1, &c2 = curves.c2;
    // Named curves come before formulas, so a fault in a name is reported ahead of one in a
    // formula, whichever curve comes first on the line.
    if (c1.object && !CopyNamedCurve(fields, c1, pass)) return false;
    if (c2.object && !CopyNamedCurve(fields, c2, pass)) return false;
    // Beside a curve object, a formula curve must run along t.
    if (pass == 0 && c1.object != c2.object && !FieldsUseT(fields, c1.object ? c2.field : c1.field))
        return FailWith(MessageText(264));
    if (!c1.object && !ReadFormula(fields, c1, C1RangeSlot, pass, c1Counts)) return false;
    if (!c2.object && !ReadFormula(fields, c2, C2RangeSlot, pass)) return false;
    return true;
}

void KeepDirectorCurves(DirectorCurveFields& curves) {
    DirectorCurveField &c1 = curves.c1, &c2 = curves.c2;
    // Two formula curves leave no record, so the later pass may expect one only for a line with a
    // named curve. The record's closed flag describes c1 alone and stays false when c1 is a
    // formula.
    if (!c1.object && !c2.object) return;
    KeepCurves(c1.object ? &c1.points : nullptr, c1.object ? EdgeCount(c1) : 0, c2.object ? &c2.points : nullptr,
               c2.object ? EdgeCount(c2) : 0, c1.object && c1.points.closed);
}

void HandOverDirectorCurves(const DirectorCurveFields& curves, const std::string& params, int32_t signedN) {
    readint& q = CatalogueQuery();
    const RunState& r = runState();
    for (int i = 0; i < RunValueSlots; ++i) q.defValues[i] = r.Values[static_cast<size_t>(i)];
    q.defText = params;
    q.signedN = signedN;
    // A curve object's count is the edge count kept for this line.
    const CachedCurve* record = model().CachedCurveCursor;
    // m belongs to c1 and n to c2, both counted in edges. The steps of a formula are its edges, so
    // 24 in slot 5 gives m = 24. Without a record, a named curve's count becomes 0.
    q.m = curves.c1.object ? (record ? record->pointCount : 0)
                           : static_cast<int32_t>(RoundHalfEven(r.Values[C1RangeSlot + 2]));
    q.n = curves.c2.object ? (record ? record->secondCount : 0)
                           : static_cast<int32_t>(RoundHalfEven(r.Values[C2RangeSlot + 2]));
}

}  // namespace kiv
