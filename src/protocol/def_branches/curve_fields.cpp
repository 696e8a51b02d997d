/*
 * Splits the parameters of a DEF line into fields, evaluates them, and turns a curve given by name
 * or by formulas into copied points or checked numbers. The start positions stored in DefFields
 * let a fault inside a field be shown by a caret under the whole line. Failures end in FailWith,
 * which leaves the text in ErrorText and returns false, so a caller can return its result
 * directly. Points copied from a named curve wait in a CurveCopy until KeepCurves moves them into
 * the model's record list for the later pass.
 */
#include "protocol/def_branches/curve_fields.h"

#include <algorithm>
#include <cmath>

#include "core/formula_parser.h"
#include "core/formula_syntax.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/point_lists.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "geometry/curve_chains.h"
#include "protocol/curve_objects.h"
#include "protocol/object_builder.h"
#include "protocol/run_state.h"

namespace kiv {

namespace {

// Text returns a reference, so a field number out of range needs a string that outlives the call.
const std::string NoText;

}  // namespace

// The column is clamped into the row: for a line of five characters, column 9 gives "....^". An
// empty line still gets a row of one character, which keeps the clamp bounds and the index valid.
std::string CaretRow(const std::string& line, int32_t column) {
    const int32_t width = std::max<int32_t>(CharacterPosition(line, line.size()) - 1, 1);
    std::string row(static_cast<size_t>(width), '.');
    row[static_cast<size_t>(std::clamp<int32_t>(column, 1, width) - 1)] = '^';
    return row;
}

// Only a reference to the line is kept, so the line must outlive this object. The field count is
// the number of commas plus one, so empty parameters still give one field.
DefFields::DefFields(const std::string& line, const std::string& params, int32_t openPos)
    : line_(line), openPos_(openPos) {
    const int count = CountChar(",", params) + 1;
    for (int k = 1; k <= count; ++k) {
        int start = 0;
        texts_.push_back(ExtractListField(',', params, k, start));
        starts_.push_back(start);
    }
}

const std::string& DefFields::Text(int k) const {
    return k >= 1 && k <= Count() ? texts_[static_cast<size_t>(k - 1)] : NoText;
}

// Two units meet here: openPos_ and start count bytes, position and the result count characters.
// With openPos_ 5, start 3 and position 2 in a plain ASCII line, the offset is 7, its column 8 and
// the result 9. A position below 1 stands for the field's first character.
int32_t DefFields::Column(int k, int32_t position) const {
    const int start = Start(k);
    // The field's first character stands at byte openPos + start of the line (both from 1).
    const size_t offset = static_cast<size_t>(std::max(openPos_ + start - 1, 0));
    return CharacterPosition(line_, std::min(offset, line_.size())) + std::max(position, 1) - 1;
}

int32_t DefFields::OpenColumn() const {
    return CharacterPosition(line_, static_cast<size_t>(std::max(openPos_ - 1, 0)));
}

bool FailWith(const std::string& text) {
    model().ErrorText = text;
    return false;
}

bool Succeed() {
    model().ErrorText.clear();
    return true;
}

bool FailAtColumn(const std::string& message, const DefFields& fields, int32_t column) {
    // The column is stored as passed in, while CaretRow may clamp the mark it draws.
    parser().ProtocolErrorPos = column;
    return FailWith(message + "\n" + fields.Line() + "\n" + CaretRow(fields.Line(), column));
}

bool FailAtOpen(const DefFields& fields, const std::string& message) {
    parser().ProtocolErrorPos = fields.OpenColumn();
    return FailWith(message);
}

bool FailUnderLine(const std::string& message, const DefFields& fields, int32_t column) {
    parser().ProtocolErrorPos = column;
    return FailWith(fields.Line() + "\n" + CaretRow(fields.Line(), column) + "\n" + message);
}

// The counts m and n are not set here; the returned reference lets the caller add them.
readint& HandOverRunValues(const std::string& defText) {
    readint& q = CatalogueQuery();
    const auto& v = runState().Values;
    for (int i = 0; i < RunValueSlots; ++i) q.defValues[i] = v[static_cast<size_t>(i)];
    q.defText = defText;
    return q;
}

bool EvaluateField(const DefFields& fields, int k, Extended& value) {
    std::string message;
    int32_t position = 0;
    if (EvaluateFormula(1, fields.Text(k), value, message, position)) return true;
    // The formula's fault position counts within the field, so Column moves it to the whole line
    // before the caret is drawn.
    return FailAtColumn(message, fields, fields.Column(k, position));
}

bool EvaluateFieldUnderLine(const DefFields& fields, int k, Extended& value) {
    std::string message;
    int32_t position = 0;
    if (EvaluateFormula(1, fields.Text(k), value, message, position)) return true;
    return FailUnderLine(message, fields, fields.Column(k, position));
}

namespace {

// A steps field that does not read is left to the curve check, which says why.
// The caret stands under the steps unless a curve of two points is too large as well.
bool CurveObjectFits(const DefFields& fields, int stepsField, const CountsOfCurvePoints& countsOf) {
    Extended steps = 0;
    std::string message;
    int32_t position = 0;
    if (!countsOf || !EvaluateFormula(1, fields.Text(stepsField), steps, message, position)) return true;
    // A curve of k steps has k + 1 points, and a negative number counts by its size: steps of -10
    // ask for the counts of 11 points.
    const ObjectCounts counts = countsOf(nearbyintl(fabsl(steps)) + 1);
    if (CountsFit(counts)) return true;
    // If even two points are too many, fewer steps cannot help, so the steps field is not the one
    // to point at.
    const int32_t column = CountsFit(countsOf(2)) ? fields.Column(stepsField, 1) : fields.OpenColumn();
    return FailAtColumn(TooLargeText(counts), fields, column);
}

}  // namespace

bool ReadCurveFields(const DefFields& fields, int first, CurveChecks& checks, Plane& plane, Extended range[3],
                     bool negatedSteps, const CountsOfCurvePoints& countsOf) {
    if (!CurveObjectFits(fields, first + 5, countsOf)) return false;
    const std::string& steps = fields.Text(first + 5);
    // The brackets make the minus apply to the whole field: 2-14 becomes -(2-14) = 12, where a
    // bare minus would give -16. They also put two characters before the field's text, which the
    // fault position below has to lose again.
    FormulaCurveTexts texts{fields.Text(first), fields.Text(first + 1), fields.Text(first + 2),
                            {fields.Text(first + 3), fields.Text(first + 4), negatedSteps ? "-(" + steps + ")" : steps}};
    FormulaCheck check = ReadFormulaCurve(texts, checks, plane);
    if (negatedSteps && check.status == 6) check.errorPos = std::max(check.errorPos - 2, 1);  // under the field's own text
    // Status 4, 5 and 6 stand for start, end and steps: with first = 7, status 6 points at field
    // 12. A lower status other than 0 gets the message and the line without a caret.
    if (check.status >= 4)
        return FailAtColumn(model().ErrorText, fields, fields.Column(first + check.status - 1, check.errorPos));
    if (check.status != 0) return FailWith(model().ErrorText + "\n" + fields.Line());
    // The values come from the checked texts and not from the fields, so with negatedSteps a steps
    // field of -12 leaves 12 in range[2].
    const std::string* values[3] = {&texts.t.start, &texts.t.end, &texts.t.count};
    for (int k = 0; k < 3; ++k) {
        std::string message;
        int32_t position = 0;
        EvaluateFormula(1, *values[k], range[k], message, position);  // the check read them already
    }
    return true;
}

bool FindNamedCurve(const DefFields& fields, int k, std::string& name, int32_t& mode) {
    // The caller receives the trimmed upper-case name, from which CopyCurveObject forms the file
    // name.
    name = UpperCase(Trim(fields.Text(k)));
    bool found = false;
    FindCurveObject(name, found, mode);
    return found || FailWith(MessageText(257) + "\n" + fields.Line());
}

bool CopyCurveObject(const DefFields& fields, const std::string& name, int32_t mode, CurveCopy& copy) {
    const std::string fileName = name + ".dat";
    if (!BuildObject(nullptr, mode, fileName)) {
        // A reason that BuildObject left in ErrorText is kept; message 257 stands in only when
        // there is none.
        if (model().ErrorText.empty()) return FailWith(MessageText(257) + "\n" + fields.Line());
        return false;
    }
    // The new object is taken from the tail of the object list, so nothing may be appended between
    // BuildObject and this line. The returns below, failures included, all pass through this
    // guard's destructor.
    TemporaryObject temporary(model().ObjectListTail);
    Objektdaten* object = temporary.get();
    if (model().ProtocolCheckOnly && mode < 0 && !CheckCurveObject(object, fileName)) return false;
    // A single point spans no generator.
    if (!object->firstPoint || object->firstPoint == object->lastPoint)
        return FailWith(MessageText(257) + "\n" + fields.Line());
    copy.closed = CurveIsClosed(object);
    CopyPointRange(object->firstPoint, object->lastPoint, copy.chain.ends().head, copy.chain.ends().tail);
    copy.points = static_cast<int32_t>(Length(copy.chain.ends()));
    // Starts as failed, so the plane counts only when PlaneOfPointList reports 0. Callers must
    // look at planar before they use plane.
    int32_t failed = 1;
    PlaneOfPointList(copy.chain, copy.plane, failed);
    copy.planar = failed == 0;
    return true;
}

// The counts are stored as given and need not be chain lengths: the cylinder and cone pass points,
// the director curves pass edges. Release hands the chains to the record, so the copies must not
// be used for their points afterwards. Records stand in the order of the calls, and the later pass
// has to meet them in that order.
void KeepCurves(CurveCopy* first, int32_t firstCount, CurveCopy* second, int32_t secondCount, bool closed) {
    ModelState& m = model();
    CachedCurve* record = NewNode<CachedCurve>();
    if (first) {
        const ListEnds<PointNode> kept = first->chain.Release();
        record->firstPoint = kept.head;
        record->lastPoint = kept.tail;
        record->pointCount = firstCount;
    }
    if (second) {
        const ListEnds<PointNode> kept = second->chain.Release();
        record->firstPoint2 = kept.head;
        record->lastPoint2 = kept.tail;
        record->secondCount = secondCount;
    }
    record->closed = closed ? 1 : 0;
    Append(record, m.CachedCurvesHead, m.CachedCurvesTail);
}

}  // namespace kiv
