/*
 * Checks the formula texts of curves, graphs and parametric surfaces, and samples such formulas
 * into points. A check resolves the parameter ranges, refuses sizes that do not fit and only then
 * evaluates the samples, stopping at the first fault. Status 0 means success; a failure carries
 * the number of the field concerned, leaves its text in the model's ErrorText and, when a dialog
 * is given, shows it beside that dialog. Evaluation starts from the shared built-in variables, and
 * sampling writes the last parameter values back to them, so one call influences what the next one
 * starts with.
 */
#include "protocol/formula_curves.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "core/formula_parser.h"
#include "core/formula_syntax.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_text_cache.h"
#include "core/point_lists.h"
#include "core/text_case.h"
#include "core/text_utils.h"
#include "core/variables.h"
#include "geometry/curve_chains.h"
#include "platform/message_window.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/curve_predicates.h"
#include "protocol/object_sizes.h"

namespace kiv {

// ---------------------------------------------------------------- formula tests

namespace {

// A one-letter name counts as used only between a character of this list and one of the next: t is
// found in 2*t+1, but not in 2t, t^2 or sqrt(4).
constexpr std::string_view CharsBeforeName = " (-+*/";
constexpr std::string_view CharsAfterName = " )-+*/";

bool IsAscii(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
bool IsBlank(char c) { return static_cast<unsigned char>(c) < 33; }

// The same test without copies of the text, which for a long formula tested
// for every parameter took longer than its sampling.
bool AsciiFormulaUsesVariable(char wanted, const std::string& formula) {
    // The start of the text reads as a space. Blanks are skipped before this is updated, so it
    // holds the last visible character: in "2 t" that is the 2, and t does not count.
    char before = ' ';
    for (size_t i = 0; i < formula.size(); ++i) {
        const char c = LowerAscii(formula[i]);
        if (IsBlank(c)) continue;
        if (c == wanted && CharsBeforeName.find(before) != std::string_view::npos) {
            size_t next = i + 1;
            while (next < formula.size() && IsBlank(formula[next])) ++next;
            // The end of the text reads as a space too, so a formula that is just t counts.
            const char after = next < formula.size() ? LowerAscii(formula[next]) : ' ';
            if (CharsAfterName.find(after) != std::string_view::npos) return true;
        }
        before = c;
    }
    return false;
}

}  // namespace

bool FormulaUsesVariable(char letter, const std::string& formula) {
    constexpr std::string_view before = CharsBeforeName;
    constexpr std::string_view after = CharsAfterName;
    const char wanted = LowerCase(std::string(1, letter)).front();
    if (IsAscii(formula)) return AsciiFormulaUsesVariable(wanted, formula);
    // The spaces at both ends keep at - 1 and at + 1 inside the string when the letter is the
    // first or last character of the formula.
    std::string copy = " " + LowerCase(RemoveBlanks(formula)) + " ";
    for (size_t at = copy.find(wanted); at != std::string::npos; at = copy.find(wanted, at + 1)) {
        if (before.find(copy[at - 1]) != std::string_view::npos && after.find(copy[at + 1]) != std::string_view::npos)
            return true;
        // The filler is in neither character list, so a second occurrence right behind this one is
        // still refused; the search goes on after this place.
        copy[at] = 'a';
    }
    return false;
}

int32_t CountFormulasUsingT(const std::string& x, const std::string& y, const std::string& z) {
    // Formulas are counted, not occurrences: t+t adds 1, and the result lies between 0 and 3.
    return int32_t{FormulaUsesVariable('t', x)} + int32_t{FormulaUsesVariable('t', y)} +
           int32_t{FormulaUsesVariable('t', z)};
}

bool FormulaUsesUOrV(const std::string& formula) {
    return FormulaUsesVariable('u', formula) || FormulaUsesVariable('v', formula);
}

bool FormulaUsesXOrY(const std::string& formula) {
    return FormulaUsesVariable('x', formula) || FormulaUsesVariable('y', formula);
}

namespace {

// ---------------------------------------------------------------- helpers

// Counts beyond this cannot be held as a whole number of samples.
constexpr Extended LargestCount = std::numeric_limits<int32_t>::max() - 1;

// The cast is unchecked, so x must already lie within int32_t. The callers see to that by bounding
// their counts with LargestCount first.
int32_t Nearest(Extended x) { return static_cast<int32_t>(RoundHalfEven(x)); }

// The built-in parameter keeps the value of the last sample, as its text too.
void SetBuiltinParameter(BuiltinVariable index, Extended value) {
    std::vector<Tvarliste>& list = variables().UserVariableList;
    // A list without this entry is left alone; CurrentParameters reads 0 for the same missing
    // entry.
    if (static_cast<size_t>(index) >= list.size()) return;
    list[static_cast<size_t>(index)].Value = value;
    list[static_cast<size_t>(index)].ValueText = FormatNumber(NumberDecimals, value);
}

// The built-in parameters at their current values: a formula may name one where
// it does not count as used (t^2), and then takes its value.
FormulaParameters CurrentParameters() {
    const std::vector<Tvarliste>& list = variables().UserVariableList;
    auto value = [&](BuiltinVariable i) {
        const auto at = static_cast<size_t>(i);
        return at < list.size() ? list[at].Value : 0;
    };
    // The values go in by position, in the order x, y, t, u, v.
    return {value(VariableX), value(VariableY), value(VariableT), value(VariableU), value(VariableV)};
}

// Room for count samples of the given size, without reaching into the reserve.
bool RoomForSamples(Extended count, size_t bytesEach) {
    // Multiplying in Extended avoids an integer overflow, and the comparison comes first so that
    // only a value that fits is cast for EnoughMemory.
    const Extended bytes = count * static_cast<Extended>(bytesEach);
    return bytes <= std::numeric_limits<int32_t>::max() && EnoughMemory(static_cast<int32_t>(bytes));
}

int RightOf(const DialogPlacement& d, int gap) { return d.left + d.width + gap; }

FormulaCheck FailedCheck(int32_t status, int32_t errorPos, int32_t focus, const std::string& message) {
    // Stored whether or not a dialog is open, so a caller without one can still read the reason.
    model().ErrorText = message;
    return {status, errorPos, focus};
}

// A catalogue message beside the dialog.
FormulaCheck NumberedFailure(int32_t status, int32_t focus, int message, const DialogPlacement* dialog, int gap) {
    if (dialog) ShowNumberedMessageNear(message, RightOf(*dialog, gap), dialog->top);
    return FailedCheck(status, 1, focus, MessageText(message));
}

// The size message with the line that says what was too large, beside the dialog.
FormulaCheck SizeFailure(int32_t status, const ObjectCounts& counts, const DialogPlacement* dialog, int gap) {
    const std::string text = TooLargeText(counts);
    if (dialog) ShowMessageNear(text, RightOf(*dialog, gap), dialog->top);
    return FailedCheck(status, 1, status, text);
}

// A formula's fault with the formula; the caret under the fault for a position above 0.
FormulaCheck FormulaFailure(int32_t status, int32_t position, const std::string& message, const std::string& text,
                            const DialogPlacement* dialog) {
    if (dialog) ShowFormulaError(message, text, position, dialog->left, dialog->top, dialog->width);
    // Failures met while sampling pass their position negated: -7 is shown without a caret but
    // returned as 7. The status doubles as the field to focus.
    return FailedCheck(status, std::abs(position), status, message);
}

// The 1-based character position of the first ";"; 0 when there is none.
int32_t SemicolonPosition(const std::string& text) {
    const size_t at = text.find(';');
    return at == std::string::npos ? 0 : CharacterPosition(text, at);
}

Extended Evaluated(const std::string& text) {
    // Message and position are dropped, so a faulty text cannot be told from a good one here. Use
    // it only on texts that CheckParameterRange has accepted.
    Extended value = 0;
    std::string message;
    int32_t position = 0;
    EvaluateFormula(1, text, value, message, position);
    return value;
}

// The i-th of count + 1 values from start to end, the last exactly end.
Extended RangeValue(Extended start, Extended end, int32_t count, int32_t i) {
    // From 0 to 1 in 4 steps the values are 0, 0.25, 0.5, 0.75 and then end itself, free of the
    // rounding that adding up to it could bring.
    return i < count ? start + i * ((end - start) / count) : end;
}

}  // namespace

// ---------------------------------------------------------------- ranges

FormulaCheck CheckParameterRange(RangeTexts& range, const DialogPlacement* dialog) {
    // The texts are tested in the order start, end, count, and the first fault gives its number, 1
    // to 3, as status; callers add an offset to reach their own field numbers. Decimal commas are
    // changed in the caller's texts and stay changed when a later test fails.
    std::string* texts[3] = {&range.start, &range.end, &range.count};
    Extended values[3] = {0, 0, 0};
    for (int32_t k = 0; k < 3; ++k) {
        std::string& text = *texts[k];
        CommaToDecimalPoint(text);
        std::string message;
        int32_t position = SemicolonPosition(text);
        // A text with a semicolon is refused with the position of that character and is not
        // evaluated at all.
        if (position > 0) message = MessageText(159);
        else EvaluateFormula(1, text, values[k], message, position);
        if (!message.empty()) return FormulaFailure(k + 1, position, message, text, dialog);
    }
    // Ends closer than Epsilon leave nothing to divide. Their order is free: from 1 to 0 passes,
    // and the samples then run downwards.
    if (fabsl(values[1] - values[0]) < Epsilon) return NumberedFailure(1, 1, 139, dialog, 15);
    const Extended n = values[2];
    // The count must be whole exactly, without tolerance: 10 passes, while 10.5, 0 and -3 are
    // refused. An infinite or NaN count fails the first comparison, because the difference is then
    // NaN. The upper bound keeps count + 1 within int32_t.
    if (fabsl(n - nearbyintl(n)) != 0 || n < 1 || n > LargestCount) return NumberedFailure(3, 3, 141, dialog, 15);
    model().ErrorText.clear();
    return {};
}

// ---------------------------------------------------------------- curves

namespace {

// The answers of the requested checks on the sampled polyline.
void AnswerCurveChecks(ListEnds<const PointNode> chain, CurveChecks& checks, Plane& plane) {
    // Each flag is request and answer in one: true asks for the test and is overwritten with its
    // result, while false skips the test and stays false.
    if (checks.constantZ) checks.constantZ = PolylineHasConstantZ(chain);
    if (checks.crossesAxis) checks.crossesAxis = PolylineCrossesAxis(chain);
    if (checks.planar) {
        // Starts as failed, so the chain counts as planar only once PlaneOfPointList has set this
        // to 0. The plane is computed only on request.
        int32_t failed = 1;
        PlaneOfPointList(chain, plane, failed);
        checks.planar = failed == 0;
    }
    // Worked out even when not asked for, since two of the answers below depend on it. The chain
    // must hold at least one point, as head and tail are read without a test.
    const bool closed = PointsEqual(chain.head->position, chain.tail->position);
    if (checks.closed) checks.closed = closed;
    // The axis is the z axis: only x and y enter the distance, so (0, 0, 5) lies on it.
    auto onAxis = [](const Vector3& p) { return sqrtl(p.x * p.x + p.y * p.y) < Epsilon; };
    if (checks.endsOnAxis) checks.endsOnAxis = !closed && onAxis(chain.head->position) && onAxis(chain.tail->position);
    if (checks.closedTouchesAxis) checks.closedTouchesAxis = closed && PolylineTouchesAxis(chain);
    if (checks.collinear) checks.collinear = PointListCollinear(chain);
}

void AnswerCurveChecks(const std::vector<Vector3>& points, CurveChecks& checks, Plane& plane) {
    // The polyline tests work on linked nodes, so the points are copied into a chain that serves
    // this one call.
    OwnedList<PointNode> chain;
    for (const Vector3& p : points) {
        PointNode* node = NewNode<PointNode>();
        node->position = p;
        chain.Append(node);
    }
    AnswerCurveChecks(chain, checks, plane);
}

// The field (1 x, 2 y, 3 z) of the last formula that names u, v, x or y; 0 when none.
int32_t FormulaWithForeignParameter(const FormulaCurveTexts& texts) {
    const std::string* formulas[3] = {&texts.x, &texts.y, &texts.z};
    int32_t field = 0;
    for (int32_t k = 0; k < 3; ++k)
        if (FormulaUsesUOrV(*formulas[k]) || FormulaUsesXOrY(*formulas[k])) field = k + 1;
    return field;
}

// A range whose texts are already evaluated. The count is one of steps, so a curve has count + 1
// samples, from t0 to t1 inclusive.
struct CurveRange {
    Extended t0 = 0, t1 = 0;
    int32_t count = 1;
};

// One coordinate of every sample; field is 1, 2 or 3.
FormulaCheck SampleCoordinate(int32_t field, std::string& text, const CurveRange& range,
                              std::vector<Vector3>& points, const DialogPlacement* dialog) {
    // The vector must already hold range.count + 1 points. A call fills one coordinate of each, so
    // the points are complete only after fields 1, 2 and 3 have all run.
    CommaToDecimalPoint(text);
    if (const int32_t position = SemicolonPosition(text); position > 0) {
        if (dialog) ShowNumberedMessageNear(159, RightOf(*dialog, 10), dialog->top);
        return FailedCheck(field, position, field, MessageText(159));
    }
    CompiledFormula formula;
    std::string message;
    int32_t position = 0;
    formula.Compile(text, message, position);
    // The field numbers are 1 to 3 for x, y and z, and 4 to 6 for start, end and count. Too many
    // samples are therefore reported at the count, not at the formula.
    if (!formula.SamplingFits(Extended(range.count) + 1)) return NumberedFailure(6, 6, TooLargeMessage, dialog, 10);
    FormulaParameters parameters = CurrentParameters();
    for (int32_t i = 0; i <= range.count; ++i) {
        parameters.t = RangeValue(range.t0, range.t1, range.count, i);
        Extended value = 0;
        if (!formula.Evaluate(parameters, value, message, position)) {
            // After a failure t keeps the value at which the formula broke down; after a full pass
            // it holds the end of the range.
            SetBuiltinParameter(VariableT, parameters.t);
            return FormulaFailure(field, -position, message, text, dialog);
        }
        Vector3& p = points[static_cast<size_t>(i)];
        (field == 1 ? p.x : field == 2 ? p.y : p.z) = value;
    }
    SetBuiltinParameter(VariableT, range.t1);
    return {};
}

bool HasTooShortEdge(const std::vector<Vector3>& points) {
    const Extended shortest = model().NullEdgeLength;
    // Only neighbouring samples are compared, so the meeting ends of a closed curve with several
    // steps do not count as a short edge.
    for (size_t i = 1; i < points.size(); ++i)
        if (PointDistance(points[i - 1], points[i]) < shortest) return true;
    return false;
}

}  // namespace

// The tests that need only the texts come first, then the range, then the size, and the evaluation
// of all samples last, so no vector is allocated for input that an earlier test refuses. The
// answers in checks and plane are written only when everything has passed.
FormulaCheck ReadFormulaCurve(FormulaCurveTexts& texts, CurveChecks& checks, Plane& plane,
                              const DialogPlacement* dialog) {
    if (const int32_t field = FormulaWithForeignParameter(texts); field > 0) {
        model().ErrorText = MessageText(171);
        if (dialog) ShowMessageNear(model().ErrorText, RightOf(*dialog, 15), dialog->top);
        return {field, 1, field};
    }
    // At least one coordinate has to depend on t, or all samples would fall on one point.
    if (CountFormulasUsingT(texts.x, texts.y, texts.z) == 0) return NumberedFailure(1, 1, 264, dialog, 10);
    FormulaCheck range = CheckParameterRange(texts.t, dialog);
    // The range's fields 1 to 3 become 4 to 6 of the curve: a bad count, 3 there, is returned as
    // 6.
    if (range.status != 0) return {range.status + 3, range.errorPos, range.focus + 3};

    CurveRange t{Evaluated(texts.t.start), Evaluated(texts.t.end), Nearest(Evaluated(texts.t.count))};
    if (!CountsFit(ChainCounts(t.count))) return SizeFailure(6, ChainCounts(t.count), dialog, 10);
    // For a while each sample exists twice, in the vector and as a node of the chain built for the
    // curve checks, so both sizes are counted.
    if (!RoomForSamples(Extended(t.count) + 1, sizeof(Vector3) + sizeof(PointNode)))
        return NumberedFailure(6, 6, TooLargeMessage, dialog, 10);
    std::vector<Vector3> points(static_cast<size_t>(t.count) + 1);
    std::string* formulas[3] = {&texts.x, &texts.y, &texts.z};
    for (int32_t field = 1; field <= 3; ++field) {
        const FormulaCheck sampled = SampleCoordinate(field, *formulas[field - 1], t, points, dialog);
        // Returning here leaves the decimal commas of the later formulas unconverted.
        if (sampled.status != 0) return sampled;
    }
    // Distances need all three coordinates, hence the place after the loop. Focus 0 names no
    // field, as the fault does not belong to a single formula.
    if (HasTooShortEdge(points)) return NumberedFailure(1, 0, 199, dialog, 10);
    AnswerCurveChecks(points, checks, plane);
    model().ErrorText.clear();
    return {};
}

FormulaCheck ReadFormulaCurve(FormulaCurveTexts& texts, const DialogPlacement* dialog) {
    // For callers that want the verdict alone; the answers and the plane are thrown away.
    CurveChecks none;
    Plane plane;
    return ReadFormulaCurve(texts, none, plane, dialog);
}

// ---------------------------------------------------------------- graphs and surfaces

namespace {

// What sets a graph over x and y apart from one coordinate of a surface over u and v: the letters
// its formula may not use, the two variables that run over the grid, and how the last value of a
// range is formed. The grid checks below take it as a parameter and so serve both kinds.
struct GridKind {
    char forbidden[3];
    BuiltinVariable first, second;
    bool lastIsEnd;  // the last value of a range is its end value itself
    // Walls and a floor may close it, as the DEF line's last field says.
    bool mayBeSolid;
};

constexpr GridKind GraphKind{{'t', 'u', 'v'}, VariableX, VariableY, true, true};
constexpr GridKind SurfaceKind{{'t', 'x', 'y'}, VariableU, VariableV, false, false};

bool UsesForbidden(const GridKind& kind, const std::string& formula) {
    for (char letter : kind.forbidden)
        if (FormulaUsesVariable(letter, formula)) return true;
    return false;
}

void SetParameter(FormulaParameters& p, BuiltinVariable which, Extended value) {
    switch (which) {
    case VariableX: p.x = value; break;
    case VariableY: p.y = value; break;
    case VariableT: p.t = value; break;
    case VariableU: p.u = value; break;
    case VariableV: p.v = value; break;
    }
}

struct GridRange {
    Extended start = 0, end = 0;
    int32_t count = 1;
    Extended Value(int32_t i, bool lastIsEnd) const {
        // Without lastIsEnd the last value is start plus count steps, which rounding can leave
        // slightly beside end. The count must be at least 1, or this divides by zero.
        return lastIsEnd ? RangeValue(start, end, count, i) : start + i * ((end - start) / count);
    }
};

GridRange EvaluatedRange(const RangeTexts& texts) {
    return {Evaluated(texts.start), Evaluated(texts.end), Nearest(Evaluated(texts.count))};
}

// Steps 1 and 2 of a grid check: the formula at the parameters' values of now.
FormulaCheck CheckGridFormula(const GridKind& kind, const CompiledFormula& formula, const FormulaGridTexts& texts,
                              const DialogPlacement* dialog) {
    Extended value = 0;
    // This trial evaluation uses the built-in variables as they stand, before either range has
    // been read. Its failure gets the same message as a forbidden letter.
    if (!formula.Evaluate(CurrentParameters(), value)) {
        model().ErrorText = MessageText(171);
        if (dialog) ShowMessageNear(model().ErrorText, RightOf(*dialog, 15), dialog->top);
        return {1, 1, 1};
    }
    if (UsesForbidden(kind, texts.formula)) return NumberedFailure(1, 1, 171, dialog, 15);
    return {};
}

// Steps 3 to 5: both ranges, then the formula's text.
FormulaCheck CheckGridRanges(const GridKind& kind, const CompiledFormula& formula, FormulaGridTexts& texts,
                             const DialogPlacement* dialog) {
    FormulaCheck range = CheckParameterRange(texts.first, dialog);
    // Field 1 is the formula, 2 to 4 are the first range and 5 to 7 the second, so a bad count, 3
    // in the range check, is returned as 4 or 7.
    if (range.status != 0) return {range.status + 1, range.errorPos, range.focus + 1};
    range = CheckParameterRange(texts.second, dialog);
    if (range.status != 0) return {range.status + 4, range.errorPos, range.focus + 4};
    // Refused before every grid point is evaluated; the larger count is the one to mend.
    const int32_t first = Nearest(Evaluated(texts.first.count)), second = Nearest(Evaluated(texts.second.count));
    // Widened before adding and multiplying: 100000 steps each way make about 10^10 points, far
    // more than int32_t holds.
    const Extended columns = Extended(first) + 1, rows = Extended(second) + 1;
    const int32_t field = first >= second ? 4 : 7;
    const ObjectCounts counts = TriangulatedGridCounts(columns, rows, kind.mayBeSolid);
    if (!CountsFit(counts)) return SizeFailure(field, counts, dialog, 15);
    if (!formula.SamplingFits(columns * rows)) return NumberedFailure(field, field, TooLargeMessage, dialog, 15);
    // Searched only now, so a fault in either range is reported before one in the formula's text.
    if (const int32_t at = SemicolonPosition(texts.formula); at > 0) {
        if (dialog) ShowNumberedMessageNear(159, RightOf(*dialog, 15), dialog->top);
        return FailedCheck(1, at, 1, MessageText(159));
    }
    return {};
}

// Step 6: every grid point; lowest gets the first least value.
FormulaCheck EvaluateGrid(const GridKind& kind, const CompiledFormula& formula, const FormulaGridTexts& texts,
                          Vector3& lowest, const DialogPlacement* dialog) {
    const GridRange a = EvaluatedRange(texts.first), b = EvaluatedRange(texts.second);
    std::string message;
    int32_t position = 0;
    FormulaParameters parameters = CurrentParameters();
    // If no value falls below 1e30, lowest stays at this start corner with that z.
    lowest = {a.start, b.start, 1e30L};
    for (int32_t i = 0; i <= a.count; ++i) {
        const Extended av = a.Value(i, kind.lastIsEnd);
        SetParameter(parameters, kind.first, av);
        for (int32_t j = 0; j <= b.count; ++j) {
            const Extended bv = b.Value(j, kind.lastIsEnd);
            SetParameter(parameters, kind.second, bv);
            Extended value = 0;
            if (!formula.Evaluate(parameters, value, message, position)) {
                // Both variables keep the grid point that failed; after a full pass they take the
                // last values of their ranges instead.
                SetBuiltinParameter(kind.first, av);
                SetBuiltinParameter(kind.second, bv);
                return FormulaFailure(1, -position, message, texts.formula, dialog);
            }
            // The strict comparison keeps the first of equal values, with the second parameter
            // running fastest: a constant formula gives the start corner.
            if (value < lowest.z) lowest = {av, bv, value};
        }
    }
    SetBuiltinParameter(kind.first, a.Value(a.count, kind.lastIsEnd));
    SetBuiltinParameter(kind.second, b.Value(b.count, kind.lastIsEnd));
    return {};
}

}  // namespace

FormulaCheck ReadFormulaGraph(FormulaGridTexts& texts, Vector3& lowest, const DialogPlacement* dialog) {
    CompiledFormula formula;
    formula.Compile(texts.formula);
    FormulaCheck check = CheckGridFormula(GraphKind, formula, texts, dialog);
    if (check.status != 0) return check;
    // The caller's lowest changes in stages: it is untouched when the trial evaluation fails, has
    // only z reset when a range is refused, and is replaced as a whole once the entire grid has
    // been evaluated.
    lowest.z = 0;
    check = CheckGridRanges(GraphKind, formula, texts, dialog);
    if (check.status != 0) return check;
    // A separate result keeps the partial minimum of a grid that fails midway from reaching the
    // caller.
    Vector3 found;
    check = EvaluateGrid(GraphKind, formula, texts, found, dialog);
    if (check.status != 0) return check;
    lowest = found;
    model().ErrorText.clear();
    return {};
}

FormulaCheck ReadFormulaSurface(FormulaGridTexts& texts, bool& usesUV, const DialogPlacement* dialog) {
    // Answered before any check, so it is valid after a failure too. A formula without u and v is
    // not refused here; ReadFormulaSurfaces counts how many use them.
    usesUV = FormulaUsesUOrV(texts.formula);
    CompiledFormula formula;
    formula.Compile(texts.formula);
    FormulaCheck check = CheckGridFormula(SurfaceKind, formula, texts, dialog);
    if (check.status == 0) check = CheckGridRanges(SurfaceKind, formula, texts, dialog);
    if (check.status != 0) return check;
    // The grid is evaluated for its faults alone, and the minimum is not used.
    Vector3 unused;
    check = EvaluateGrid(SurfaceKind, formula, texts, unused, dialog);
    if (check.status != 0) return check;
    model().ErrorText.clear();
    return {};
}

FormulaCheck ReadFormulaSurfaces(FormulaSurfaceTexts& texts, int32_t& formula, const DialogPlacement* dialog) {
    FormulaGridTexts grid{std::string(), texts.u, texts.v};
    std::string* formulas[3] = {&texts.x, &texts.y, &texts.z};
    int32_t usingUV = 0;
    // The three coordinates are checked in turn over the same two ranges. After a fault formula
    // keeps the number of the coordinate concerned; it is 0 once all three have passed, also when
    // too few of them use u or v.
    for (formula = 1; formula <= 3; ++formula) {
        grid.formula = *formulas[formula - 1];
        bool usesUV = false;
        const FormulaCheck check = ReadFormulaSurface(grid, usesUV, dialog);
        *formulas[formula - 1] = grid.formula;
        texts.u = grid.first;  // the comma rule holds also when a check fails
        texts.v = grid.second;
        if (check.status != 0) return check;
        usingUV += usesUV ? 1 : 0;
    }
    formula = 0;
    // With x = u, y = 1 and z = 2 the count is 1: all points would lie on one line, so at least
    // two coordinates must vary.
    if (usingUV < 2) return FailedCheck(TooFewSurfaceParameters, 1, 1, MessageText(134));
    return {};
}

// ---------------------------------------------------------------- sampling

bool SampleFormulaCurve(const std::string& fx, const std::string& fy, const std::string& fz, Extended t0,
                        Extended t1, Extended n, ListEnds<PointNode>& chain) {
    // An unusable count does not fail: 0, NaN or one beyond LargestCount becomes a single step,
    // while 2.6 is rounded to 3.
    const Extended rounded = nearbyintl(n);
    const int32_t count = rounded >= 1 && rounded <= LargestCount ? Nearest(rounded) : 1;
    if (!RoomForSamples(Extended(count) + 1, sizeof(PointNode))) {
        model().ErrorText = MessageText(188);
        return false;
    }
    CompiledFormula formulas[3];
    formulas[0].Compile(fx);
    formulas[1].Compile(fy);
    formulas[2].Compile(fz);
    FormulaParameters parameters = CurrentParameters();
    std::string firstFailure;
    for (int32_t i = 0; i <= count; ++i) {
        parameters.t = RangeValue(t0, t1, count, i);
        Vector3 p;
        Extended* coordinates[3] = {&p.x, &p.y, &p.z};
        bool ok = true;
        for (int k = 0; k < 3 && ok; ++k) {
            std::string message;
            int32_t position = 0;
            ok = formulas[k].Evaluate(parameters, *coordinates[k], message, position);
            // Only the text of the first failure is kept, and it is reported after the whole range
            // has been sampled.
            if (!ok && firstFailure.empty()) firstFailure = message;
        }
        if (!ok) continue;  // a gap: no point where the curve is not defined
        PointNode* node = NewNode<PointNode>();
        node->position = p;
        Append(node, chain);
    }
    SetBuiltinParameter(VariableT, t1);
    // False here means gaps, not an empty result: the points that could be computed stay in the
    // chain.
    if (firstFailure.empty()) return true;
    model().ErrorText = firstFailure;
    return false;
}

bool FormulaSurface::CompileGraph(const std::string& f) {
    // The number of formulas marks the kind: one for a graph, three for a parametric surface.
    // PointAt decides by it.
    formulas_.assign(1, CompiledFormula());
    return formulas_[0].Compile(f);
}

bool FormulaSurface::CompileParametric(const std::string& fx, const std::string& fy, const std::string& fz) {
    formulas_.assign(3, CompiledFormula());
    // The results are gathered before they are combined; chaining the calls with && would leave
    // the formulas after a failing one uncompiled.
    const bool x = formulas_[0].Compile(fx);
    const bool y = formulas_[1].Compile(fy);
    const bool z = formulas_[2].Compile(fz);
    return x && y && z;
}

bool FormulaSurface::PointAt(Extended a, Extended b, Vector3& point) const {
    FormulaParameters parameters = CurrentParameters();
    if (formulas_.size() == 1) {
        parameters.x = a;
        parameters.y = b;
        point = {a, b, 0};
        return formulas_[0].Evaluate(parameters, point.z);
    }
    // Nothing has been compiled yet, so there is no point to give.
    if (formulas_.size() != 3) return false;
    parameters.u = a;
    parameters.v = b;
    // Evaluation stops at the first coordinate that fails, which can leave the point filled in
    // part.
    return formulas_[0].Evaluate(parameters, point.x) && formulas_[1].Evaluate(parameters, point.y) &&
           formulas_[2].Evaluate(parameters, point.z);
}

bool FormulaSurface::PointAt(Extended a, Extended b, Vector3& point, std::string& message) const {
    message.clear();
    // Only a failing point pays for a second evaluation, which fetches the message.
    if (PointAt(a, b, point)) return true;
    FormulaParameters parameters = CurrentParameters();
    if (formulas_.size() == 1) {
        parameters.x = a;
        parameters.y = b;
    } else {
        parameters.u = a;
        parameters.v = b;
    }
    int32_t position = 0;
    Extended value = 0;
    // The formulas run in the same order as before, so the loop ends at the one that failed, with
    // its message. With nothing compiled the message stays empty.
    for (const CompiledFormula& formula : formulas_)
        if (!formula.Evaluate(parameters, value, message, position)) break;
    return false;
}

bool SampleFormulaGrid(const FormulaSurface& surface, const SampleRange& first, const SampleRange& second,
                       SampledGrid& grid) {
    // Reset first, so a refusal leaves an empty grid and not an earlier one.
    grid = SampledGrid{};
    if (first.steps < 1 || second.steps < 1) return false;
    const Extended samples = (Extended(first.steps) + 1) * (Extended(second.steps) + 1);
    // The extra byte per sample accounts for its entry in valid.
    if (!RoomForSamples(samples, sizeof(Vector3) + 1)) {
        model().ErrorText = MessageText(188);
        return false;
    }
    grid.rows = first.steps + 1;
    grid.columns = second.steps + 1;
    grid.points.resize(static_cast<size_t>(samples));
    grid.valid.resize(static_cast<size_t>(samples));
    bool complete = true;
    for (int32_t r = 0; r < grid.rows; ++r)
        for (int32_t c = 0; c < grid.columns; ++c) {
            // Rows follow the first parameter and columns the second, stored row by row: with 3
            // columns, row 2 and column 1 lie at 2 * 3 + 1 = 7.
            const size_t at = static_cast<size_t>(r) * static_cast<size_t>(grid.columns) + static_cast<size_t>(c);
            grid.valid[at] = surface.PointAt(first.Value(r), second.Value(c), grid.points[at]);
            if (!grid.valid[at]) {
                // Clears what a partly evaluated point left behind. A zeroed point looks like the
                // origin, so readers must go by valid.
                grid.points[at] = Vector3{};
                complete = false;
            }
        }
    const bool graph = surface.IsGraph();
    // Set to the range ends even when some points failed, unlike EvaluateGrid, which stops at the
    // failing point.
    SetBuiltinParameter(graph ? VariableX : VariableU, first.Value(first.steps));
    SetBuiltinParameter(graph ? VariableY : VariableV, second.Value(second.steps));
    // False at this place comes with a filled grid in which at least one point is invalid, whereas
    // the early returns leave it empty.
    return complete;
}

// ---------------------------------------------------------------- curve objects

void FindCurveObject(const std::string& name, bool& found, int32_t& mode) {
    found = false;
    // A planar type takes precedence and supplies its own positive number as mode; a name known
    // only as a cached object file gets -1. When nothing is found, mode keeps the caller's value.
    if (const int32_t planar = PlanarObjectType(name); planar > 0) {
        found = true;
        mode = planar;
        return;
    }
    if (Trim(name).empty() || FindCachedObjectFile(name) < 0) return;
    found = true;
    mode = -1;
}

}  // namespace kiv
