/*
 * Checks formulas typed as text for curves, graphs and surfaces, from single tests on a formula or
 * a range up to whole sampled chains and grids. The reading functions take their texts by
 * reference, may rewrite them, and answer with a status that points at the faulty field; the
 * reason goes to the model's ErrorText and, when a dialog placement is passed, also to the user
 * interface. Reading and sampling run through shared built-in variables such as t, u and v, whose
 * values remain afterwards and are checked here. The fixture puts a recording interface in place
 * for each test, so messages can be counted and compared.
 */
#include "protocol/formula_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/formula_parser.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_text_cache.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "core/variables.h"
#include "platform/headless_ui.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// A sampled chain, freed with the test.
struct Samples : ListEnds<PointNode> {
    // This object owns the nodes that the sampler hangs between head and tail. Pass it by
    // reference, since a copy would free the same chain a second time.
    ~Samples() { FreePointChain(head, tail); }
    // Copies the positions out in chain order, so that tests can index samples by number. The
    // copies do not depend on the nodes afterwards.
    std::vector<Vector3> Points() const {
        std::vector<Vector3> points;
        for (PointNode* p : Walk(head, tail)) points.push_back(p->position);
        return points;
    }
};

// The parser's own message for a formula that cannot be evaluated.
std::string ParserMessage(const std::string& formula) {
    // Taking the expected text from the parser keeps the tests free of its wording; they only
    // require that the same fault gives the same message. The value and the position are thrown
    // away.
    Extended value = 0;
    std::string message;
    int32_t position = 0;
    // EXPECT is needed here because the ASSERT macros return without a value and so do not compile
    // in a function that returns a string.
    EXPECT_FALSE(EvaluateFormula(0, formula, value, message, position)) << formula;
    return message;
}

// The enumerator is itself the index, so the built-in variables must keep their places in the list
// and user variables have to come after them. The reference points into the vector and does not
// survive a reallocation.
const Tvarliste& Builtin(BuiltinVariable v) { return variables().UserVariableList[static_cast<size_t>(v)]; }

class FormulaCurves : public test::ModelTest {
protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        prefs().CurrentLanguage = 0;
        // The interface is registered by address, so it has to be taken out again before this
        // fixture object goes away.
        setUi(&ui_);
    }
    void TearDown() override {
        // Unregisters while ui_ still exists: members are destroyed only after TearDown has
        // returned.
        setUi(nullptr);
        test::ModelTest::TearDown();
    }
    // GoogleTest makes a new fixture object for each test, so the list of messages starts anew and
    // the tests can count from zero.
    HeadlessUi ui_;
};

// ---------------------------------------------------------------- formula tests

TEST_F(FormulaCurves, FormulaUsesVariable) {
    struct Case {
        char letter;
        const char* formula;
        bool uses;
    };
    // A letter counts when it stands as a variable of its own, in either case and with blanks
    // around it. Letters inside function names do not count, as in tan, exp or sum. Neither does a
    // t followed by "^" or by a comma: "t^2" and "max(t,2)" give false, while "t^2+t" gives true
    // through its second t.
    const Case cases[] = {
        {'t', "t", true},          {'t', "2*t+1", true},       {'t', "sqrt(t)", true},
        {'t', "-t", true},         {'t', " ( t ) ", true},     {'t', "T/2", true},
        {'t', "t^2", false},       {'t', "max(t,2)", false},   {'t', "tan(30)", false},
        {'t', "sqrt(2)", false},   {'t', "t^2+t", true},       {'x', "exp(x)", true},
        {'x', "exp(2)", false},    {'u', "u*v", true},         {'v', "u*v", true},
        {'u', "sum", false},       {'t', "", false},           {'y', "x*y", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormulaUsesVariable(c.letter, c.formula), c.uses) << c.letter << " in " << c.formula;
    // The count is of formulas, not of occurrences. Three times "2+t^2" gives 0 because the power
    // hides the t, a result that makes ReadFormulaCurve refuse the same three texts further down.
    EXPECT_EQ(CountFormulasUsingT("2+t^2", "2+t^2", "2+t^2"), 0);
    EXPECT_EQ(CountFormulasUsingT("cos(t)", "sin(t)", "0"), 2);
    EXPECT_TRUE(FormulaUsesUOrV("2*v"));
    EXPECT_FALSE(FormulaUsesUOrV("sqrt(2)"));
    EXPECT_TRUE(FormulaUsesXOrY("y-1"));
    EXPECT_FALSE(FormulaUsesXOrY("exp(1)"));
}

// ---------------------------------------------------------------- ranges

TEST_F(FormulaCurves, CheckParameterRange) {
    struct Case {
        RangeTexts range;
        // Status 1, 2 or 3 names the start, end or count text, and 0 means the range is good. An
        // errorPos of 0 in this table means that the position is not compared.
        int32_t status, errorPos;
        std::string message;
    };
    // Start and end count as equal within a tolerance, so 1 and 1.000001 are refused. The count
    // must be a whole number of at least 1. Positions are 1-based: the semicolon in "0;5" is at 2.
    // The end text "t" must give the same message as the unknown name "qq".
    const Case cases[] = {
        {{"0", "360", "36"}, 0, 0, ""},
        {{"10", "-10", "4"}, 0, 0, ""},  // a reversed range is a range
        {{"1", "1", "5"}, 1, 1, MessageText(139)},
        {{"1", "1.000001", "5"}, 1, 1, MessageText(139)},
        {{"0", "1", "2.5"}, 3, 1, MessageText(141)},
        {{"0", "1", "0"}, 3, 1, MessageText(141)},
        {{"0", "1", "-2"}, 3, 1, MessageText(141)},
        {{"0", "1", "3000000000"}, 3, 1, MessageText(141)},  // more samples than a count can hold
        {{"0;5", "1", "2"}, 1, 2, MessageText(159)},
        {{"0", "1", "2;"}, 3, 2, MessageText(159)},
        {{"0", "t", "2"}, 2, 0, ParserMessage("qq")},  // a built-in parameter is no number here
    };
    for (const Case& c : cases) {
        // The check rewrites its argument, so it works on a copy of the constant table entry.
        RangeTexts range = c.range;
        // A leftover text shows that a good range clears ErrorText instead of merely leaving it
        // alone.
        model().ErrorText = "stale";
        const FormulaCheck check = CheckParameterRange(range);
        EXPECT_EQ(check.status, c.status) << c.range.start << " " << c.range.end << " " << c.range.count;
        EXPECT_EQ(check.focus, c.status) << c.range.start;
        if (c.errorPos > 0) {
            EXPECT_EQ(check.errorPos, c.errorPos) << c.range.start;
        }
        EXPECT_EQ(model().ErrorText, c.message) << c.range.start << " " << c.range.end << " " << c.range.count;
    }
    // Without a dialog placement the faults are reported through the status and ErrorText alone.
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(FormulaCurves, RangeCommasBecomePointsAndStay) {
    RangeTexts range{"0,5", "2,5", "1,5"};
    // The count becomes 1.5 and is refused as not whole, yet all three texts keep their points.
    // The caller therefore sees the rewritten texts after a failure too.
    EXPECT_EQ(CheckParameterRange(range).status, 3);  // 1.5 steps
    EXPECT_EQ(range.start, "0.5");
    EXPECT_EQ(range.end, "2.5");
    EXPECT_EQ(range.count, "1.5");
}

TEST_F(FormulaCurves, RangeMessagesBesideTheDialog) {
    const DialogPlacement dialog{100, 50, 300};
    RangeTexts equal{"2", "2", "4"};
    CheckParameterRange(equal, &dialog);
    RangeTexts semicolon{"1", "2;3", "4"};
    CheckParameterRange(semicolon, &dialog);
    // ASSERT stops the test here, because the lines below index into the list.
    ASSERT_EQ(ui_.messages().size(), 2u);
    EXPECT_EQ(ui_.messages()[0].text, MessageText(139));
    // The message stands to the right of the dialog, level with its top: 100 + 300 + 15 = 415, and
    // y stays 50.
    EXPECT_EQ(ui_.messages()[0].x, 415);
    EXPECT_EQ(ui_.messages()[0].y, 50);
    // A formula fault with the caret under the ";".
    EXPECT_EQ(ui_.messages()[1].text, FormulaErrorText(MessageText(159), "2;3", 2));
    EXPECT_EQ(ui_.messages()[1].x, 415);
    // The caret sits under its character only if all characters are equally wide.
    EXPECT_TRUE(ui_.messages()[1].fixedPitch);
}

// ---------------------------------------------------------------- curves

FormulaCurveTexts Curve(const char* x, const char* y, const char* z, const char* t0, const char* t1, const char* n) {
    return {x, y, z, {t0, t1, n}};
}

// The fields go in as requests and come back as answers: 1 asks for a check, and the reader
// replaces it by 1 or 0. A fresh set is therefore needed for each call.
CurveChecks AllChecks() { return {1, 1, 1, 1, 1, 1, 1}; }

TEST_F(FormulaCurves, CircleIsClosedPlanarAndAwayFromTheAxis) {
    FormulaCurveTexts texts = Curve("5*cos(t)", "5*sin(t)", "0", "0", "360", "36");
    CurveChecks checks = AllChecks();
    Plane plane;
    model().ErrorText = "stale";
    const FormulaCheck check = ReadFormulaCurve(texts, checks, plane);
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(model().ErrorText, "");
    EXPECT_EQ(checks.closed, 1);
    EXPECT_EQ(checks.planar, 1);
    EXPECT_EQ(checks.constantZ, 1);
    EXPECT_EQ(checks.crossesAxis, 0);
    EXPECT_EQ(checks.closedTouchesAxis, 0);
    EXPECT_EQ(checks.endsOnAxis, 0);
    EXPECT_EQ(checks.collinear, 0);
    // The normal may point up or down, so only its size is compared. The circle lies in z = 0, a
    // plane through the origin, which makes d zero.
    EXPECT_NEAR(double(fabsl(plane.normal.z)), 1, 1e-12);
    EXPECT_NEAR(double(plane.d), 0, 1e-12);
    // The parameter is left at the range's end, value and text.
    EXPECT_EQ(Builtin(VariableT).Value, 360);
    EXPECT_EQ(Builtin(VariableT).ValueText, FormatNumber(NumberDecimals, 360));
}

TEST_F(FormulaCurves, CurveChecksTable) {
    struct Case {
        const char* what;
        FormulaCurveTexts texts;
        // Points on one line give collinear 1 and planar 0, since they fix no single plane.
        // crossesAxis looks at points between the ends: the arc that starts and finishes on the z
        // axis has it 0 and endsOnAxis 1. endsOnAxis needs both ends, so the meridian that only
        // starts on the axis gets 0.
        CurveChecks answers;  // all requested
    };
    //                    constantZ crossesAxis planar closed endsOnAxis closedTouchesAxis collinear
    const Case cases[] = {
        {"helix", Curve("cos(t)", "sin(t)", "t/100", "0", "720", "72"), {0, 0, 0, 0, 0, 0, 0}},
        {"line through the axis", Curve("t", "0", "0", "-1", "1", "2"), {1, 1, 0, 0, 0, 0, 1}},
        {"arc from axis to axis", Curve("sin(t)", "0", "t/100", "0", "180", "18"), {0, 0, 1, 0, 1, 0, 0}},
        {"meridian leaving the axis", Curve("t", "0", "t*t", "0", "2", "4"), {0, 0, 1, 0, 0, 0, 0}},
        // Its vertex at t = 180 lies on the axis: a point other than the ends.
        {"closed circle through the axis", Curve("1+cos(t)", "sin(t)", "0", "0", "360", "36"), {1, 1, 1, 1, 0, 1, 0}},
        {"reversed range", Curve("t", "2*t", "3", "4", "1", "3"), {1, 0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        FormulaCurveTexts texts = c.texts;
        CurveChecks checks = AllChecks();
        Plane plane;
        // Stops at a curve that cannot be read, as its answers would mean nothing.
        ASSERT_EQ(ReadFormulaCurve(texts, checks, plane).status, 0) << c.what << ": " << model().ErrorText;
        EXPECT_EQ(checks.constantZ, c.answers.constantZ) << c.what;
        EXPECT_EQ(checks.crossesAxis, c.answers.crossesAxis) << c.what;
        EXPECT_EQ(checks.planar, c.answers.planar) << c.what;
        EXPECT_EQ(checks.closed, c.answers.closed) << c.what;
        EXPECT_EQ(checks.endsOnAxis, c.answers.endsOnAxis) << c.what;
        EXPECT_EQ(checks.closedTouchesAxis, c.answers.closedTouchesAxis) << c.what;
        EXPECT_EQ(checks.collinear, c.answers.collinear) << c.what;
    }
}

TEST_F(FormulaCurves, UnrequestedChecksStayZero) {
    FormulaCurveTexts texts = Curve("5*cos(t)", "5*sin(t)", "0", "0", "360", "36");
    CurveChecks checks;
    // The sevens are a marker: if the plane were computed without being asked for, d would turn to
    // 0 for this circle. Its closed, planar and constantZ answers would likewise be 1 if they had
    // been requested.
    Plane plane{{7, 7, 7}, 7};
    EXPECT_EQ(ReadFormulaCurve(texts, checks, plane).status, 0);
    EXPECT_EQ(checks.closed + checks.planar + checks.constantZ + checks.collinear, 0);
    EXPECT_EQ(plane.d, 7);  // not asked for
}

TEST_F(FormulaCurves, CurveFailures) {
    const std::string rootMessage = ParserMessage("sqrt(-1)");
    struct Case {
        const char* what;
        FormulaCurveTexts texts;
        // Status 1 to 3 names the x, y or z formula and 4 to 6 the start, end or count, which is
        // the range's own status plus 3. The focus agrees with it except for edges that are too
        // short, where no single field is to blame and it is 0.
        int32_t status, focus;
        std::string message;
    };
    // With foreign variables in both x and z the answer is 3, so the last offending formula is the
    // one reported. "0.00001*t" over 0 to 1 in 10 steps gives edges of 0.000001, which is too
    // short. For sqrt(t) from -1 in steps of 0.5 the first two samples fail, and that is enough to
    // refuse the curve.
    const Case cases[] = {
        {"u in the y formula", Curve("t", "u+t", "0", "0", "1", "4"), 2, 2, MessageText(171)},
        {"x in the x and z formulas", Curve("x+t", "t", "2*x", "0", "1", "4"), 3, 3, MessageText(171)},
        {"no t standing alone", Curve("2+t^2", "2+t^2", "2+t^2", "0", "1", "4"), 1, 1, MessageText(264)},
        {"start equals end", Curve("t", "0", "0", "3", "3", "4"), 4, 4, MessageText(139)},
        {"count 2.5", Curve("t", "0", "0", "0", "1", "2.5"), 6, 6, MessageText(141)},
        {"count 0", Curve("t", "0", "0", "0", "1", "0"), 6, 6, MessageText(141)},
        {"end does not evaluate", Curve("t", "0", "0", "0", "1+", "4"), 5, 5, ParserMessage("1+")},
        {"too short edges", Curve("0.00001*t", "0", "0", "0", "1", "10"), 1, 0, MessageText(199)},
        {"semicolon in y", Curve("t", "t;1", "0", "0", "1", "4"), 2, 2, MessageText(159)},
        {"some samples fail", Curve("t", "sqrt(t)", "0", "-1", "1", "4"), 2, 2, rootMessage},
        {"every sample fails", Curve("t", "0", "sqrt(-1-t*t)", "0", "1", "4"), 3, 3, rootMessage},
    };
    for (const Case& c : cases) {
        FormulaCurveTexts texts = c.texts;
        CurveChecks checks = AllChecks();
        Plane plane;
        const FormulaCheck check = ReadFormulaCurve(texts, checks, plane);
        EXPECT_EQ(check.status, c.status) << c.what;
        EXPECT_EQ(check.focus, c.focus) << c.what;
        EXPECT_EQ(model().ErrorText, c.message) << c.what;
    }
    EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(FormulaCurves, FailingCurveKeepsItsRewrittenTexts) {
    FormulaCurveTexts texts = Curve("0,5*t", "0", "sqrt(t-5)", "0,5", "1", "4");
    // The root is negative over the whole range, so the first sample, at t = 0.5, already fails
    // and t is left there.
    EXPECT_EQ(ReadFormulaCurve(texts).status, 3);
    EXPECT_EQ(texts.x, "0.5*t");
    EXPECT_EQ(texts.t.start, "0.5");
    // The parameter stays where the curve failed.
    EXPECT_EQ(Builtin(VariableT).Value, 0.5L);
}

TEST_F(FormulaCurves, CurveMessagesBesideTheDialog) {
    const DialogPlacement dialog{20, 30, 200};
    FormulaCurveTexts noT = Curve("1", "2", "3", "0", "1", "4");
    EXPECT_EQ(ReadFormulaCurve(noT, &dialog).status, 1);
    FormulaCurveTexts withV = Curve("t", "v", "0", "0", "1", "4");
    EXPECT_EQ(ReadFormulaCurve(withV, &dialog).status, 2);
    // The logarithm has no value at t = 0, the first sample, so this formula passes the text
    // checks and fails only when evaluated.
    FormulaCurveTexts failing = Curve("t", "0", "ln(t)", "0", "1", "4");
    EXPECT_EQ(ReadFormulaCurve(failing, &dialog).status, 3);
    ASSERT_EQ(ui_.messages().size(), 3u);
    EXPECT_EQ(ui_.messages()[0].text, MessageText(264));
    // The two kinds of message keep different distances from the dialog: 20 + 200 + 10 = 230 here,
    // and 20 + 200 + 15 = 235 for the next one.
    EXPECT_EQ(ui_.messages()[0].x, 230);
    EXPECT_EQ(ui_.messages()[1].text, MessageText(171));
    EXPECT_EQ(ui_.messages()[1].x, 235);
    // An evaluation fault shows the formula without a caret.
    EXPECT_EQ(ui_.messages()[2].text, FormulaErrorText(model().ErrorText, "ln(t)", 0));
    EXPECT_EQ(ui_.messages()[2].text.find('^'), std::string::npos);
    EXPECT_EQ(ui_.messages()[2].y, 30);
}

// ---------------------------------------------------------------- sampling curves

TEST_F(FormulaCurves, SampledCircleLiesOnTheUnitCircle) {
    Samples s;
    // The last argument but one counts steps, so 36 steps give 37 points. A closed curve keeps its
    // closing point as a node of its own, equal to the first.
    EXPECT_TRUE(SampleFormulaCurve("cos(t)", "sin(t)", "0", 0, 360, 36, s));
    const std::vector<Vector3> points = s.Points();
    ASSERT_EQ(points.size(), 37u);
    for (size_t i = 0; i < points.size(); ++i) {
        // Formulas take angles in degrees and the C functions take radians. One step is 360 / 36 =
        // 10 degrees.
        const Extended angle = i * 10 * DegToRad;
        EXPECT_NEAR(double(points[i].x), double(cosl(angle)), 1e-12) << i;
        EXPECT_NEAR(double(points[i].y), double(sinl(angle)), 1e-12) << i;
        EXPECT_EQ(points[i].z, 0);
    }
    EXPECT_TRUE(PointsEqual(points.front(), points.back()));  // closed
}

TEST_F(FormulaCurves, SampledHelix) {
    Samples s;
    EXPECT_TRUE(SampleFormulaCurve("2*cos(t)", "2*sin(t)", "t/360", 0, 720, 72, s));
    const std::vector<Vector3> points = s.Points();
    ASSERT_EQ(points.size(), 73u);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(double(sqrtl(points[i].x * points[i].x + points[i].y * points[i].y)), 2, 1e-12) << i;
        // One step is 720 / 72 = 10 degrees, so z = t/360 grows by 1/36 for each point.
        EXPECT_NEAR(double(points[i].z), i / 36.0, 1e-12) << i;
    }
}

TEST_F(FormulaCurves, SampledCurveEndsExactlyAtItsEnd) {
    struct Case {
        Extended t0, t1, n;
        size_t count;
    };
    // Adding up steps of 0.2 from 0.1 may miss 0.7 by a rounding error, so the exact comparison
    // below holds only if the end value itself is used for the last sample. The sampler also takes
    // a count that the range check would refuse: 2.4 gives 2 steps and 3 points.
    const Case cases[] = {{0.1L, 0.7L, 3, 4}, {0.1L, 0.7L, 1, 2}, {5, -1, 3, 4}, {0, 1, 2.4L, 3}};
    for (const Case& c : cases) {
        Samples s;
        EXPECT_TRUE(SampleFormulaCurve("t", "0", "0", c.t0, c.t1, c.n, s));
        const std::vector<Vector3> points = s.Points();
        ASSERT_EQ(points.size(), c.count) << double(c.n);
        EXPECT_EQ(points.front().x, c.t0);
        EXPECT_EQ(points.back().x, c.t1);
        EXPECT_EQ(Builtin(VariableT).Value, c.t1);
    }
}

TEST_F(FormulaCurves, FailedSamplesAreGaps) {
    const std::string rootMessage = ParserMessage("sqrt(-1)");
    Samples s;
    // False means that at least one sample failed, not that the chain is empty. The samples are t
    // = -2, -1, 0, 1 and 2; the first two are left out, so index 0 belongs to t = 0.
    EXPECT_FALSE(SampleFormulaCurve("t", "sqrt(t)", "0", -2, 2, 4, s));
    const std::vector<Vector3> points = s.Points();
    ASSERT_EQ(points.size(), 3u);  // t = -2 and t = -1 have no point
    EXPECT_EQ(points[0].x, 0);
    EXPECT_EQ(points[1].x, 1);
    EXPECT_NEAR(double(points[2].y), std::sqrt(2.0), 1e-15);
    EXPECT_EQ(model().ErrorText, rootMessage);

    Samples none;
    EXPECT_FALSE(SampleFormulaCurve("t", "0", "sqrt(-1-t*t)", 0, 1, 4, none));
    // When no sample succeeds the chain stays empty, and the destructor of Samples has to cope
    // with null ends.
    EXPECT_EQ(none.head, nullptr);
    EXPECT_EQ(model().ErrorText, rootMessage);
}

TEST_F(FormulaCurves, SamplingUsesUserVariables) {
    Tvarliste r;
    r.Name = "r";
    r.ValueText = "3";
    r.Value = 3;
    r.End = 3;
    // Appended behind the built-in variables, so their indices stay valid.
    variables().UserVariableList.push_back(r);
    Samples s;
    // A single step samples just the two ends: (3, 0, 3) at 0 degrees and (0, 3, 3) at 90.
    EXPECT_TRUE(SampleFormulaCurve("r*cos(t)", "r*sin(t)", "r", 0, 90, 1, s));
    const std::vector<Vector3> points = s.Points();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].x, 3);
    EXPECT_EQ(points[1].y, 3);
    EXPECT_EQ(points[1].z, 3);
}

// ---------------------------------------------------------------- graphs and surfaces

FormulaGridTexts Grid(const char* formula, RangeTexts first, RangeTexts second) { return {formula, first, second}; }

TEST_F(FormulaCurves, GraphLowestPoint) {
    // The lowest value, -2, occurs twice, at (-4, 5) and at (4, -5). The walk takes x in its outer
    // loop, so the point with x = -4 is met first and is kept.
    FormulaGridTexts texts = Grid("x*y/10", {"-4", "4", "8"}, {"-5", "5", "10"});
    Vector3 lowest;
    EXPECT_EQ(ReadFormulaGraph(texts, lowest).status, 0);
    // (4, -5, -2) comes later in the x-major walk and is not strictly lower.
    EXPECT_EQ(lowest.x, -4);
    EXPECT_EQ(lowest.y, 5);
    EXPECT_EQ(lowest.z, -2);
    EXPECT_EQ(Builtin(VariableX).Value, 4);
    EXPECT_EQ(Builtin(VariableY).Value, 5);
}

TEST_F(FormulaCurves, GraphAndSurfaceFailures) {
    const std::string rootMessage = ParserMessage("sqrt(-1)");
    struct Case {
        const char* what;
        bool surface;
        FormulaGridTexts texts;
        // Status 1 is the formula, 2 to 4 are the start, end and count of the first range, and 5
        // to 7 those of the second. A y count of 2.5 therefore gives 7.
        int32_t status;
        std::string message;
    };
    // A formula that does not parse or holds a semicolon gets the same message as one with a
    // foreign variable. The parser's own message appears only when a sound formula fails on the
    // grid, as sqrt(u*v) does at u = -1, v = 0.5.
    const Case cases[] = {
        {"graph uses t", false, Grid("x*t", {"0", "1", "2"}, {"0", "1", "2"}), 1, MessageText(171)},
        {"graph uses u", false, Grid("u", {"0", "1", "2"}, {"0", "1", "2"}), 1, MessageText(171)},
        {"graph does not parse", false, Grid("x*", {"0", "1", "2"}, {"0", "1", "2"}), 1, MessageText(171)},
        {"graph with a semicolon", false, Grid("x;y", {"0", "1", "2"}, {"0", "1", "2"}), 1, MessageText(171)},
        {"x start equals end", false, Grid("x", {"1", "1", "2"}, {"0", "1", "2"}), 2, MessageText(139)},
        {"x end does not evaluate", false, Grid("x", {"0", "1/0", "2"}, {"0", "1", "2"}), 3, ParserMessage("1/0")},
        {"y count 2.5", false, Grid("x", {"0", "1", "2"}, {"0", "1", "2.5"}), 7, MessageText(141)},
        {"graph fails on the grid", false, Grid("sqrt(x)", {"-1", "1", "2"}, {"0", "1", "2"}), 1, rootMessage},
        {"surface uses x", true, Grid("x+u", {"0", "1", "2"}, {"0", "1", "2"}), 1, MessageText(171)},
        {"surface uses t", true, Grid("t", {"0", "1", "2"}, {"0", "1", "2"}), 1, MessageText(171)},
        {"v start equals end", true, Grid("u", {"0", "1", "2"}, {"4", "4", "2"}), 5, MessageText(139)},
        {"surface fails on the grid", true, Grid("sqrt(u*v)", {"-1", "1", "2"}, {"0", "1", "2"}), 1, rootMessage},
    };
    for (const Case& c : cases) {
        FormulaGridTexts texts = c.texts;
        Vector3 lowest;
        bool usesUV = false;
        const FormulaCheck check = c.surface ? ReadFormulaSurface(texts, usesUV) : ReadFormulaGraph(texts, lowest);
        EXPECT_EQ(check.status, c.status) << c.what;
        EXPECT_EQ(check.focus, c.status) << c.what;
        EXPECT_EQ(model().ErrorText, c.message) << c.what;
    }
}

TEST_F(FormulaCurves, SurfaceFormulaUsesUOrV) {
    struct Case {
        const char* formula;
        bool usesUV;
    };
    for (const Case& c : {Case{"u", true}, Case{"2*v+1", true}, Case{"1", false}, Case{"sqrt(2)", false}}) {
        FormulaGridTexts texts = Grid(c.formula, {"0", "1", "4"}, {"10", "0", "5"});
        // Starts with the wrong answer, so the case passes only if the function writes the flag.
        bool usesUV = !c.usesUV;
        // A formula without u or v is still accepted, as a surface may hold one coordinate
        // constant; the flag merely tells the caller about it.
        EXPECT_EQ(ReadFormulaSurface(texts, usesUV).status, 0) << c.formula;
        EXPECT_EQ(usesUV, c.usesUV) << c.formula;
    }
    // The last grid values, the end of a range not put in their place.
    EXPECT_NEAR(double(Builtin(VariableU).Value), 1, 1e-15);
    EXPECT_NEAR(double(Builtin(VariableV).Value), 0, 1e-15);
}

TEST_F(FormulaCurves, SampledGraphOnAGrid) {
    FormulaSurface graph;
    ASSERT_TRUE(graph.CompileGraph("x*y"));
    SampledGrid grid;
    // Rows follow the first range and columns the second, each with one point more than its steps:
    // 2 steps give 3 rows, 4 steps give 5 columns.
    EXPECT_TRUE(SampleFormulaGrid(graph, {0, 2, 2}, {-1, 1, 4}, grid));
    ASSERT_EQ(grid.rows, 3);
    ASSERT_EQ(grid.columns, 5);
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c) {
            const Extended x = r, y = -1 + c * 0.5L;
            EXPECT_TRUE(grid.Valid(r, c));
            EXPECT_EQ(grid.At(r, c).x, x);
            // Exact comparison works because the steps, 1 and 0.5, have no rounding error in
            // binary.
            EXPECT_EQ(grid.At(r, c).y, y);
            EXPECT_NEAR(double(grid.At(r, c).z), double(x * y), 1e-15) << r << "," << c;
        }
}

TEST_F(FormulaCurves, SampledSurfaceWithGaps) {
    FormulaSurface surface;
    ASSERT_TRUE(surface.CompileParametric("u", "v", "sqrt(u*v)"));
    SampledGrid grid;
    // A grid keeps its full size of 9 when samples fail, unlike a chain, and marks the gaps
    // through Valid. Row and column numbers thus still match the parameters.
    EXPECT_FALSE(SampleFormulaGrid(surface, {-1, 1, 2}, {-1, 1, 2}, grid));
    ASSERT_EQ(grid.points.size(), 9u);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const Extended u = r - 1, v = c - 1;
            // Only the corners (-1, 1) and (1, -1) have a negative product, so two of the nine
            // points are missing.
            EXPECT_EQ(grid.Valid(r, c), u * v >= 0) << r << "," << c;
            if (grid.Valid(r, c)) {
                EXPECT_NEAR(double(grid.At(r, c).z), double(sqrtl(u * v)), 1e-15);
            }
        }
}

// The time of such a grid is bench_formula_bench's.
TEST_F(FormulaCurves, SampledSphere) {
    FormulaSurface sphere;
    ASSERT_TRUE(sphere.CompileParametric("cos(u)*cos(v)", "sin(u)*cos(v)", "sin(v)"));
    SampledGrid grid;
    // 199 steps each way give 200 x 200 = 40000 points.
    EXPECT_TRUE(SampleFormulaGrid(sphere, {0, 360, 199}, {-90, 90, 199}, grid));
    ASSERT_EQ(grid.points.size(), 40000u);
    // ASSERT ends the test at the first bad point instead of reporting thousands of them.
    for (const Vector3& p : grid.points) ASSERT_NEAR(double(VecLength(p)), 1, 1e-12);
    // Here the last u is compared with a tolerance, since the step 360/199 is not exact and the
    // grid does not put the range's end in its place.
    EXPECT_NEAR(double(Builtin(VariableU).Value), 360, 1e-12);

    // The check of one coordinate formula over the same grid.
    FormulaGridTexts texts = Grid("cos(u)*cos(v)", {"0", "360", "199"}, {"-90", "90", "199"});
    bool usesUV = false;
    EXPECT_EQ(ReadFormulaSurface(texts, usesUV).status, 0);
}

// ---------------------------------------------------------------- curve objects

TEST_F(FormulaCurves, FindCurveObject) {
    // Has to run before the searches: KURVE1 is found only as a cached object, and KURVE2, which
    // was not cached, is not found.
    CacheObjectFile({"KURVE1 created by DARA19z", "3", "0 0 0"});
    struct Case {
        const char* name;
        bool found;
        int32_t mode;
    };
    // Names match in either case, and a folder in front is ignored. A cached object answers with
    // mode -1, the names PXY0, pxz1 and POLY7 with a positive mode although no file was cached for
    // them.
    const Case cases[] = {
        {"PXY0", true, 1}, {"pxz1", true, 13}, {"POLY7", true, 10}, {"KURVE1", true, -1},
        {"kurve1", true, -1}, {"C:\\Daten\\KURVE1", true, -1}, {"KURVE2", false, 0}, {"", false, 0},
    };
    for (const Case& c : cases) {
        bool found = !c.found;
        int32_t mode = 0;
        FindCurveObject(c.name, found, mode);
        EXPECT_EQ(found, c.found) << c.name;
        // The mode has a meaning only for a curve that was found, so it is not compared otherwise.
        if (c.found) {
            EXPECT_EQ(mode, c.mode) << c.name;
        }
    }
}

}  // namespace
}  // namespace kiv
