/*
 * Checks formula evaluation along two routes: directly from the text, and through a compiled form
 * that is run with parameter values. Most tests pass a text to a small helper that gathers
 * success, value, message and fault position, then compare these with closed forms or catalogue
 * messages. The tests share the variable list, the parser state and the language setting, so the
 * fixture initialises variables and parser before each one. Further tests cover the search for
 * zeros, parameter lists, the caret line under a faulty formula, and the growth of running time
 * with length.
 */
#include "core/formula_parser.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "core/formula_compiled.h"
#include "core/formula_functions.h"
#include "core/formula_syntax.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/variables.h"
#include "platform/headless_ui.h"
#include "platform/message_window.h"
#include "support/model_fixture.h"
#include "support/time_growth.h"

namespace kiv {
namespace {

// The variable list must be initialised before SetParameter is used, because that helper indexes
// the built-in slots directly and without a bounds check.
class FormulaTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        InitialiseVariables();
        InitialiseParser();
    }

    // Appends the variable, so the built-in parameters keep the positions by which SetParameter
    // finds them. Start and end are both set to the given value, so a range variable made with 0
    // also ends at 0.
    static void AddVariable(const std::string& name, Extended value, uint8_t range = 0) {
        Tvarliste v;
        v.Name = name;
        v.Value = value;
        v.End = value;
        v.Step = range ? 0.1L : 0;
        v.RangeFlag = range;
        variables().UserVariableList.push_back(v);
    }

    static void SetParameter(BuiltinVariable which, Extended value) {
        variables().UserVariableList[static_cast<size_t>(which)].Value = value;
    }
};

// Position counts characters from 1, and 0 means there is no fault to point at.
struct Result {
    bool ok = false;
    Extended value = 0;
    std::string message;
    int32_t position = 0;
};

// Mode 1 treats the built-in parameters such as u and t as unknown names, while mode 0 reads their
// current values from the variable list. Tests that call SetParameter therefore pass 0.
Result Evaluate(const std::string& text, int32_t mode = 1) {
    Result r;
    r.ok = EvaluateFormula(mode, text, r.value, r.message, r.position);
    return r;
}

const Extended E = expl(1.0L);
const Extended PiL = 3.141592653589793238462643383279502884L;

// ---------------------------------------------------------------- values

TEST_F(FormulaTest, ValuesAgainstClosedForms) {
    // A tolerance of 0 asks for the exact result, as for whole numbers and for the angles where
    // sine or cosine is 0 or 1 in size.
    struct Case {
        const char* text;
        Extended expected;
        Extended tolerance;
    };
    const Case cases[] = {
        {"3+4*2", 11, 0},
        {"-(2)*3", -6, 0},
        {"2*(-3)", -6, 0},
        {"2-3-4", -5, 0},             // left to right
        {"2/4/2", 0.25L, 0},
        {"+3", 3, 0},
        {" ( ( 1 ) ) ", 1, 0},
        {"1 2", 12, 0},               // blanks inside a number are passed over
        {"1 . 5", 1.5L, 0},
        {"1.", 1, 0},
        {"0.1+0.2", 0.3L, 1e-18L},
        {"sin(30)", 0.5L, 1e-18L},
        {"s i n (30)", 0.5L, 1e-18L},
        {"cos(60)", 0.5L, 1e-18L},
        {"sin(-30)", -0.5L, 1e-18L},
        {"sin(390)", 0.5L, 1e-18L},
        {"sin(3600030)", 0.5L, 1e-18L},
        {"cos(-120)", -0.5L, 1e-18L},
        {"cos(180)", -1, 0},
        {"sin(270)", -1, 0},
        {"sin(225)", -sqrtl(0.5L), 1e-18L},
        {"cos(315)", sqrtl(0.5L), 1e-18L},
        {"tan(45)", 1, 1e-18L},
        {"exp(1)", E, 1e-18L},
        {"ln(exp(2))", 2, 1e-18L},
        {"lg(1000)", 3, 1e-18L},
        {"atn(1)", 45, 1e-16L},
        {"sqr(3)", 9, 0},
        {"sqrt(16)", 4, 0},
        {"sqrt(2)*sqrt(2)", 2, 1e-18L},
        {"sqrt(0.00000009)", 0, 0},   // below 1e-7 counts as 0
        {"sqrt(-0.00000009)", 0, 0},
        {"abs(-2.5)", 2.5L, 0},
        {"sinh(1)", (E - 1 / E) / 2, 1e-18L},
        {"cosh(1)", (E + 1 / E) / 2, 1e-18L},
        {"tanh(0.5)", (E - 1) / (E + 1), 1e-18L},
        {"tanh(20000)", 1, 0},        // no overflow of the textbook formula
        {"rad(180)", PiL, 1e-18L},
        {"deg(rad(57))", 57, 1e-15L},
        {"rnd(2.5)", 2, 0},           // halves to even
        {"rnd(3.5)", 4, 0},
        {"rnd(-2.5)", -2, 0},
        {"rnd(0.5)", 0, 0},
        {"rnd(2.6)", 3, 0},
        {"asin(0.5)", 30, 1e-15L},
        {"acos(0.5)", 60, 1e-15L},
        {"asin(1.000001)", 90, 1e-15L},  // moved onto 1 first
        {"sgn(-3)", -1, 0},
        {"sgn(0)", 0, 0},
        {"sgn(0.001)", 1, 0},
        {"asinh(1)", logl(1 + sqrtl(2)), 1e-18L},
        {"acosh(2)", logl(2 + sqrtl(3)), 1e-18L},
        {"atanh(0.5)", logl(3) / 2, 1e-18L},
        {"-asinh(-sqr(sqr(sqr(10000))))", logl(2) + 32 * logl(10), 1e-15L},
        {"10/4", 2.5L, 0},
        {"0.333333333333333333333333333333333333333", 1.0L / 3, 1e-19L},
    };
    for (const Case& c : cases) {
        const Result r = Evaluate(c.text);
        ASSERT_TRUE(r.ok) << c.text << ": " << r.message << " at " << r.position;
        // The comparison is made in double. Neighbouring doubles near 1 are about 1e-16 apart, so
        // a tolerance of 1e-18 there means that both sides must round to the same double.
        EXPECT_NEAR(static_cast<double>(r.value), static_cast<double>(c.expected), static_cast<double>(c.tolerance))
            << c.text;
        EXPECT_TRUE(r.message.empty());
        EXPECT_EQ(r.position, 0);
    }
}

// Angles are in degrees, and small results are set to exactly 0, so SIN(180) does not leave the
// usual rounding remainder. The tangent is refused at 90 and also just beside it, here 9e-7
// degrees away.
TEST_F(FormulaTest, TrigonometryInDegrees) {
    EXPECT_EQ(Evaluate("SIN(180)").value, 0);  // exactly
    EXPECT_EQ(Evaluate("cos(90)").value, 0);
    EXPECT_EQ(Evaluate("sin(0.0005)").value, 0);  // results below 1e-5 become 0
    const Result r = Evaluate("tan(270)");
    ASSERT_TRUE(r.ok);  // only 90 itself is refused
    EXPECT_GT(fabsl(r.value), 1e15L);
    EXPECT_FALSE(Evaluate("tan(90)").ok);
    EXPECT_FALSE(Evaluate("tan(90.0000009)").ok);
}

TEST_F(FormulaTest, RoundingKeepsHugeValues) {
    const Extended a = 10000.0L * 10000.0L;
    // This is 1e32, the same as 10000 squared three times. It is far beyond a 64-bit integer, so
    // rounding by way of such an integer would lose it.
    const Extended big = (a * a) * (a * a);
    EXPECT_EQ(Evaluate("rnd(sqr(sqr(sqr(10000))))").value, big);
    EXPECT_EQ(Evaluate("-rnd(-sqr(sqr(sqr(10000))))").value, big);
}

TEST_F(FormulaTest, EmptyAndBlankTexts) {
    for (const char* text : {"", " ", "      "}) {
        const Result r = Evaluate(text);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.value, 0);
        EXPECT_EQ(r.position, 0);
        EXPECT_TRUE(r.message.empty());
    }
}

// ---------------------------------------------------------------- faults

TEST_F(FormulaTest, FaultTable) {
    // Kind is the parser's own fault class and message a number in the catalogue. Different
    // situations share a pair: a text that ends too early and an unknown name both give 4 and 171.
    // For a function argument outside its domain the position is where the argument starts, after
    // any blanks, so "sqrt( -1)" gives 7 and "sqrt(-1)" gives 6.
    struct Case {
        const char* text;
        int32_t kind;
        int32_t message;
        int32_t position;
    };
    const Case cases[] = {
        {"2*-3", 7, 174, 3},
        {"2/+3", 7, 174, 3},
        {"2+-3", 3, 170, 3},
        {"--3", 3, 170, 2},
        {".5", 4, 171, 1},
        {"1.2.3", 0, 173, 4},
        {"tan(90)", 2, 169, 5},
        {"1/0", 5, 172, 3},
        {"1/(1-1)", 5, 172, 3},
        {"2,5", 8, 241, 2},
        {"2;3", 11, 159, 2},
        {"(1+2", 1, 168, 5},
        {"sin(30", 1, 168, 7},
        {"sin 30", 4, 171, 1},
        {"sin30", 4, 171, 1},
        {"foo(1)", 4, 171, 1},
        {"2+foo", 4, 171, 3},
        {"2 x", 0, 173, 3},
        {"2(3)", 0, 173, 2},
        {"2)", 0, 173, 2},
        {")", 4, 171, 1},
        {"()", 4, 171, 2},
        {"sin()", 4, 171, 5},
        {"sin(", 4, 171, 5},
        {"2*", 4, 171, 3},
        {"-", 4, 171, 2},
        {"t+1", 4, 171, 1},       // a built-in parameter left in the text
        {"1+é", 4, 171, 3},       // positions count characters
        {"ln(0)", 2, 169, 4},
        {"ln(-1)", 2, 169, 4},
        {"lg(0)", 2, 169, 4},
        {"sqrt(-1)", 2, 169, 6},
        {"sqrt( -1)", 2, 169, 7},
        {"asin(2)", 2, 169, 6},
        {"acos(-1.1)", 2, 169, 6},
        {"acosh(0.5)", 2, 169, 7},
        {"atanh(1)", 2, 169, 7},
        {"atanh(-1)", 2, 169, 7},
        {"exp(100000)", 2, 169, 5},   // overflow is no value
        {"sinh(20000)", 2, 169, 6},
        {"cosh(-20000)", 2, 169, 6},
        {"ln(0)+)", 2, 169, 4},       // the first fault along the text wins
        {"1/0+)", 5, 172, 3},
    };
    for (const Case& c : cases) {
        const Result r = Evaluate(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        // A failed evaluation gives the value 0, not a partial result. The position is reported
        // twice, to the caller and in the parser's state, and the two have to agree.
        EXPECT_EQ(r.value, 0) << c.text;
        EXPECT_EQ(parser().ParserErrorKind, c.kind) << c.text;
        EXPECT_EQ(r.message, MessageText(c.message)) << c.text;
        EXPECT_EQ(r.position, c.position) << c.text;
        EXPECT_EQ(parser().ParserErrorPos, c.position) << c.text;
    }
}

TEST_F(FormulaTest, OverflowOfArithmeticAndNumbers) {
    // Eleven squarings of 10 give the exponent 2^11 = 2048. The first product, 10^4096, still fits
    // into Extended and the second does not, so the fault belongs to the second operator. One
    // factor has 57 characters, which puts that operator at 2 * 57 + 2 = 116.
    const std::string a = "sqr(sqr(sqr(sqr(sqr(sqr(sqr(sqr(sqr(sqr(sqr(10)))))))))))";  // 10^2048
    const std::string text = a + "*" + a + "*" + a;  // 10^6144 is beyond Extended
    const Result r = Evaluate(text);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, MessageText(169));
    EXPECT_EQ(r.position, static_cast<int32_t>(2 * a.size() + 2));  // the second "*"

    // Here a single literal is too large. The fault points at its first digit, the third
    // character, and not at the place where the digits become too many.
    const Result tooLong = Evaluate("2+1" + std::string(5000, '0'));
    EXPECT_FALSE(tooLong.ok);
    EXPECT_EQ(tooLong.message, MessageText(169));
    EXPECT_EQ(tooLong.position, 3);

    // The divisor is 1e-6001, below the smallest Extended, so this must be reported as a division
    // by zero and not as an overflow.
    const Result tiny = Evaluate("1/0." + std::string(6000, '0') + "1");
    EXPECT_FALSE(tiny.ok);  // the divisor reads as exactly 0
    EXPECT_EQ(tiny.message, MessageText(172));
}

TEST_F(FormulaTest, NestingIsCapped) {
    // The position expected below is that of the first bracket beyond the cap. The parser thus has
    // to stop on the way in, before the depth of the text can use up the call stack.
    auto nested = [](int depth) { return std::string(depth, '(') + "7" + std::string(depth, ')'); };
    const Result deepest = Evaluate(nested(MaxFormulaDepth));
    ASSERT_TRUE(deepest.ok) << deepest.message;
    EXPECT_EQ(deepest.value, 7);

    for (int depth : {MaxFormulaDepth + 1, 100000}) {
        const Result r = Evaluate(nested(depth));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, MessageText(173));
        EXPECT_EQ(r.position, MaxFormulaDepth + 1);
    }
    std::string calls;
    for (int i = 0; i < 5000; ++i) calls += "abs(";
    const Result r = Evaluate(calls + "1" + std::string(5000, ')'));
    EXPECT_FALSE(r.ok);
    // A call takes four characters up to its bracket, so the first call beyond the cap starts at 4
    // * MaxFormulaDepth + 1.
    EXPECT_EQ(r.position, 4 * MaxFormulaDepth + 1);

    // Nothing closes these brackets, so the text is both too deep and incomplete. Just the refusal
    // is checked, not which of the two faults is named.
    std::string unbalanced(50000, '(');
    EXPECT_FALSE(Evaluate(unbalanced).ok);
}

// A text of n terms "1+...+1".
std::string SumOfOnes(int terms) {
    // Despite the parameter's name the sum has one more 1 than it has plus signs: 50000 gives the
    // value 50001 and a text of 100001 characters.
    std::string sum;
    for (int i = 0; i < terms; ++i) sum += "1+";
    return sum + "1";
}

// Texts of 100 KB, evaluated in time in proportion to their length: sixteen
// times the terms take about sixteen times as long, not 256.
TEST_F(FormulaTest, LongFormulas) {
    const std::string sum = SumOfOnes(50000);
    ASSERT_GE(sum.size(), 100000u);
    Result r;
    // The two lengths differ by a factor of 16. Linear work gives a growth near 16 and quadratic
    // work one near 256, so the limit of 64 leaves a factor of four on either side for noise. The
    // checks on r need the long text to be the last one run.
    const double growth = test::TimeGrowth([&r](int terms) { r = Evaluate(SumOfOnes(terms)); }, 50000 / 16, 50000);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.value, 50001);
    EXPECT_LT(growth, 64);
    const Result broken = Evaluate(sum + "+");
    EXPECT_FALSE(broken.ok);
    // The added plus sign is character size + 1, and the operand missing after it is reported one
    // further, just past the end of the text.
    EXPECT_EQ(broken.position, static_cast<int32_t>(sum.size() + 2));
    std::string names;
    for (int i = 0; i < 20000; ++i) names += "sin(1)-";
    names += "x";
    const Result unknown = Evaluate(names);
    // The unknown name is the last character, behind 20000 complete terms. Its position must still
    // count from the start of the whole text.
    EXPECT_EQ(unknown.position, static_cast<int32_t>(names.size()));
}

TEST_F(FormulaTest, LongTextsOfCalls) {
    std::string text;
    // One call with its plus sign has 12 characters, so 8400 of them make 100800. They add up to
    // 8400, and the zero of t-1 brings the sum to 8401.
    for (int i = 0; i < 8400; ++i) text += "if(1<2:1:2)+";
    text += "nls(t-1:0:2)";
    ASSERT_GE(text.size(), 100000u);
    const Result r = Evaluate(text);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_NEAR(static_cast<double>(r.value), 8401, 1e-6);

    // Five thousand nested IF calls are accepted, although the same number of nested abs calls is
    // refused in NestingIsCapped. IF nesting must therefore not count against MaxFormulaDepth.
    std::string nested;
    for (int i = 0; i < 5000; ++i) nested += "if(1<2:";
    nested += "3";
    for (int i = 0; i < 5000; ++i) nested += ":0)";
    const Result deep = Evaluate(nested);
    ASSERT_TRUE(deep.ok) << deep.message;
    EXPECT_EQ(deep.value, 3);
}

// n calls "if(t<1:1:2)+" and a last "t".
std::string SumOfCalls(int calls) {
    std::string text;
    for (int i = 0; i < calls; ++i) text += "if(t<1:1:2)+";
    return text + "t";
}

// n terms "t+" and a last "1".
std::string SumOfParameters(int terms) {
    std::string sum;
    for (int i = 0; i < terms; ++i) sum += "t+";
    return sum + "1";
}

// Calls nested two thousand deep and texts of 600 KB, as the protocol of a
// curve samples them: each evaluation takes time in proportion to the text, a
// step at most for each character, and so does the compiling: sixteen times
// the text take about sixteen times as long, not 256.
TEST_F(FormulaTest, DeepCallsAndLongTextsAreSampledInLinearTime) {
    std::string nested;
    for (int i = 0; i < 2000; ++i) nested += "if(t<2:";
    nested += "t";
    for (int i = 0; i < 2000; ++i) nested += ":0)";
    CompiledFormula deep;
    ASSERT_TRUE(deep.Compile(nested));
    // The cost stands for the steps of one evaluation. Bounding it by the text length catches a
    // compiled form that repeats a branch, which a check of the values alone would miss.
    EXPECT_LE(deep.Cost(), nested.size());
    for (int i = 0; i <= 12; ++i) {
        Extended value = -1;
        ASSERT_TRUE(deep.Evaluate({0, 0, i * 0.25L, 0, 0}, value)) << i;
        // All levels test the same condition. Up to t = 1.75, at i = 7, the innermost t comes
        // through, and from t = 2 on the outermost call already chooses 0.
        EXPECT_EQ(value, i < 8 ? i * 0.25L : 0) << i;
    }

    // At the cap the compiled nest stays within the stack; beyond it the text decides.
    for (int depth : {MaxCompiledIfDepth, MaxCompiledIfDepth + 1}) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "if(t>0:";
        text += "t";
        // The logarithm has no value at t = 0.5, so both depths succeed only if the branch not
        // taken is left out of the evaluation.
        for (int i = 0; i < depth; ++i) text += ":ln(t-1))";  // never taken
        CompiledFormula capped;
        ASSERT_TRUE(capped.Compile(text)) << depth;
        Extended value = 0;
        ASSERT_TRUE(capped.Evaluate({0, 0, 0.5L, 0, 0}, value)) << depth;
        EXPECT_EQ(value, 0.5L) << depth;
    }

    const std::string calls = SumOfCalls(50000);
    ASSERT_GE(calls.size(), 600000u);
    CompiledFormula wide;
    // The same object is compiled again for each length, so the cost and the values below rely on
    // the long text having been compiled last.
    const double callsGrowth =
        test::TimeGrowth([&wide](int n) { ASSERT_TRUE(wide.Compile(SumOfCalls(n))); }, 50000 / 16, 50000);
    EXPECT_LT(callsGrowth, 64);
    EXPECT_LE(wide.Cost(), calls.size());
    for (int i = 0; i < 3; ++i) {
        Extended value = 0;
        ASSERT_TRUE(wide.Evaluate({0, 0, Extended(i), 0, 0}, value)) << i;
        // At t = 0 the condition holds and 50000 calls give 1 each. From t = 1 on they give 2
        // each, and the final t is added: 100002 at t = 2.
        EXPECT_EQ(value, (i < 1 ? 50000 : 100000) + i) << i;
    }

    const std::string sum = SumOfParameters(300000);
    CompiledFormula parsed;
    const double sumGrowth =
        test::TimeGrowth([&parsed](int n) { ASSERT_TRUE(parsed.Compile(SumOfParameters(n))); }, 300000 / 16, 300000);
    EXPECT_LT(sumGrowth, 64);
    EXPECT_LE(parsed.Cost(), sum.size());
    Extended value = 0;
    ASSERT_TRUE(parsed.Evaluate({0, 0, 2, 0, 0}, value));
    // At t = 2 the 300000 terms give 600000, and the last 1 completes the sum.
    EXPECT_EQ(value, 600001);
}

// The message is put together in the language current at the time of the evaluation, so switching
// needs no new initialisation of the parser.
TEST_F(FormulaTest, MessagesFollowTheLanguage) {
    prefs().CurrentLanguage = 0;
    EXPECT_EQ(Evaluate("1/0").message, MessageTextIn(172, 0));
    prefs().CurrentLanguage = 1;
    EXPECT_EQ(Evaluate("1/0").message, MessageTextIn(172, 1));
}

// ---------------------------------------------------------------- variables

TEST_F(FormulaTest, UserVariablesAndParameters) {
    AddVariable("a", 2);
    AddVariable("neg", -3);
    EXPECT_EQ(Evaluate("a*3").value, 6);
    // A negative value must act as a complete operand. Putting its digits into the text as they
    // are would give "2*-3", which FaultTable lists as a fault.
    EXPECT_EQ(Evaluate("2*neg").value, -6);
    // Names of variables are found regardless of upper and lower case.
    EXPECT_EQ(Evaluate("A+Neg").value, -1);

    SetParameter(VariableU, 0.5L);
    EXPECT_FALSE(Evaluate("u*2", 1).ok);  // mode 1 leaves u as an unknown name
    const Result r = Evaluate("u*2", 0);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.value, 1);
}

// ---------------------------------------------------------------- IF

TEST_F(FormulaTest, IfCalls) {
    // The chosen branch becomes one operand of the surrounding formula, so a negative result may
    // follow a multiplication sign. An empty chosen branch counts as 0, like a blank text.
    struct Case {
        const char* text;
        Extended expected;
    };
    const Case cases[] = {
        {"if(2<3:10:20)", 10},        {"if(2>=3:10:20)", 20},   {"IF(2<=2:1:0)", 1},
        {"if(1<>2:5:6)", 5},          {"if(1><1:5:6)", 6},      {"if(2>1:5:6)", 5},
        {"if(2=2:-3:0)*2", -6},       {"2*if(1<2:-1:1)", -2},   {"if(1<2:if(3<2:1:2):3)", 2},
        {"if(1<2:1:2)+if(1>2:1:2)", 3}, {"if(1=1::5)", 0},     {"if(1+1=2:sqrt(16):0)", 4},
    };
    for (const Case& c : cases) {
        const Result r = Evaluate(c.text);
        ASSERT_TRUE(r.ok) << c.text << ": " << r.message << " at " << r.position;
        EXPECT_EQ(r.value, c.expected) << c.text;
    }
}

TEST_F(FormulaTest, IfFaults) {
    // Positions refer to the whole text, not to the operand or branch being read: the missing
    // operand in "if(1<2*:1:2)" is at 8, on the colon. Faults in the number of parts or the last
    // bracket point at the start of the call instead.
    struct Case {
        const char* text;
        std::string message;
        int32_t position;
    };
    const Case cases[] = {
        {"IF(1=1:1:1/0)", MessageText(169), 10},   // the branch not chosen fails all the same
        {"if(1<2:1)", MessageText(298), 1},
        {"if(1<2:1:2:3)", MessageText(298), 1},
        {"if(1<2:1:2", "IF-Befehl: letzte Klammer fehlt.", 1},
        {"3+if 5", MessageText(171), 3},
        {"if(1:2:3)", MessageText(173), 4},       // a condition without a comparison
        {"if(1<2*:1:2)", MessageText(171), 8},    // in the right operand
        {"if(1+<2:1:2)", MessageText(171), 6},    // in the left operand
        {"if(1<2:u:3)", MessageText(171), 8},     // in the chosen branch
    };
    for (const Case& c : cases) {
        const Result r = Evaluate(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.message, c.message) << c.text;
        EXPECT_EQ(r.position, c.position) << c.text;
    }
}

TEST_F(FormulaTest, IfWithParameters) {
    SetParameter(VariableU, 3);
    const Result r = Evaluate("if(u>2:u*2:0)", 0);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.value, 6);
    SetParameter(VariableU, 1);
    // With u = 1 the last branch is chosen and gives 1/1, so a changed parameter must take effect
    // at the next evaluation.
    EXPECT_EQ(Evaluate("if(u>2:u*2:1/u)", 0).value, 1);
}

// ---------------------------------------------------------------- NLS and roots

TEST_F(FormulaTest, NlsFindsTheFirstZero) {
    // The parts of the call are a function of t, the start and the end of the interval. With
    // several zeros inside, the one nearest the start is returned, hence the negative root for the
    // interval from -2 to 2.
    const Result r = Evaluate("nls(t*t-2:0:2)");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_NEAR(static_cast<double>(r.value), std::sqrt(2.0), 1e-7);
    const Result negative = Evaluate("nls(t*t-2:-2:2)");
    EXPECT_NEAR(static_cast<double>(negative.value), -std::sqrt(2.0), 1e-7);
    const Result twice = Evaluate("2*NLS(t-1:0:2)");
    EXPECT_NEAR(static_cast<double>(twice.value), 2, 1e-7);
    // Inner and outer call both use t. The inner one has to be settled first, to 2, so that its
    // variable is not mixed up with the outer one.
    const Result nested = Evaluate("nls(t-nls(t*t-4:0:3):0:5)");
    EXPECT_NEAR(static_cast<double>(nested.value), 2, 1e-7);
    // IF goes first, so the colons of an NLS inside it are counted as its own.
    EXPECT_EQ(Evaluate("if(nls(t-1:0:2)>0.5:1:0)").message, MessageText(298));
}

TEST_F(FormulaTest, NlsFaults) {
    const Result none = Evaluate("nls(t*t+1:0:2)");
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(parser().ParserErrorKind, KindNoZero);
    // Asks whether the message begins with text 256, since details may follow it.
    EXPECT_EQ(none.message.rfind(MessageText(256), 0), 0u);
    EXPECT_EQ(none.position, 5);

    // f cannot be evaluated at an end: the message of that end follows.
    const Result end = Evaluate("nls(sqrt(t)-1:-1:4)");
    EXPECT_FALSE(end.ok);
    // The start of the interval, -1, has no square root. The reason for that failure is added on a
    // line of its own below the general message.
    EXPECT_EQ(end.message, MessageText(256) + "\n" + MessageText(169));

    // 1/t changes sign across its pole: a failed sample is no zero and no bracket.
    const Result pole = Evaluate("nls(1/t:-1:1)");
    EXPECT_FALSE(pole.ok);
    EXPECT_EQ(parser().ParserErrorKind, KindNoZero);

    // A limit that cannot be evaluated is reported as 169, not with the message 172 that a
    // division by zero gives elsewhere.
    EXPECT_EQ(Evaluate("nls(t:0:1/0)").message, MessageText(169));
    EXPECT_EQ(Evaluate("nls(t-1:0)").message, MessageText(298));
    EXPECT_EQ(Evaluate("nls(t-1:0:2").message, "NLS-Befehl: letzte Klammer fehlt.");
}

std::vector<Extended> Roots(const std::string& formula, Extended start, Extended end) {
    // Starting at -1 shows that FormulaRoots sets the count itself, also when it finds nothing.
    int32_t count = -1;
    std::vector<Extended> roots;
    FormulaRoots("t", formula, start, end, count, roots);
    EXPECT_EQ(count, static_cast<int32_t>(roots.size()));
    return roots;
}

TEST_F(FormulaTest, FormulaRoots) {
    std::vector<Extended> r = Roots("t*t-2", 0, 2);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(static_cast<double>(r[0]), 1.41421356, 1e-7);

    r = Roots("t*t-2", -2, 2);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NEAR(static_cast<double>(r[0]), -std::sqrt(2.0), 1e-7);
    EXPECT_NEAR(static_cast<double>(r[1]), std::sqrt(2.0), 1e-7);

    EXPECT_TRUE(Roots("t*t+1", 0, 2).empty());

    // Zeros at 0, 180 and 360 degrees; SIN is 0 within 1e-5 of a zero, about 6e-4 degrees.
    r = Roots("sin(t)", -10, 370);
    // Around each of these zeros lies a short stretch where the sine is exactly 0. Several samples
    // may fall into it, and they must still count as one root.
    ASSERT_EQ(r.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(static_cast<double>(r[i]), 180.0 * i, 6e-4);

    EXPECT_EQ(Roots("t-1", 1, 0).size(), 1u);  // a reversed interval tests its start only
    EXPECT_TRUE(Roots("t-0.5", 1, 0).empty());
}

TEST_F(FormulaTest, FormulaRootsTreatFailedSamplesAsGaps) {
    EXPECT_TRUE(Roots("1/t", -1, 1).empty());
    // The zero at exp(-100), about 4e-44, lies between samples that fail and samples that are
    // positive. No two valid samples have opposite signs, so nothing is found.
    EXPECT_TRUE(Roots("ln(t)+100", -1, 1).empty());
    // Clearing the text first makes sure that the message checked below comes from the next call
    // and not from an earlier one.
    model().ErrorText.clear();
    EXPECT_TRUE(Roots("ln(t)", -2, -1).empty());
    EXPECT_EQ(model().ErrorText, MessageText(169));  // nothing could be evaluated

    const std::vector<Extended> r = Roots("sqrt(t)", -1, 1);  // defined from 0 on
    ASSERT_EQ(r.size(), 1u);
    // The start of the domain is met by a sample itself, so the root is exactly 0 and not an
    // approximation from a bracket.
    EXPECT_EQ(r[0], 0);
    // A zero found at a sample opens no bracket that finds it again.
    EXPECT_EQ(Roots("t-0.00000005", -1, 1).size(), 1u);
}

TEST_F(FormulaTest, FormulaRootsEndOnTinySteps) {
    // h is far below the spacing of the numbers near the start.
    const Extended start = 1e18L;
    EXPECT_TRUE(Roots("t", start, nextafterl(start, 2 * start)).empty());
    EXPECT_TRUE(Roots("t", 0, std::numeric_limits<Extended>::infinity()).empty());
}

TEST_F(FormulaTest, EvaluateFormulaAt) {
    Extended value = 0;
    std::string message;
    // The T in TAN must not be taken for the parameter t, so the parameter has to be matched as a
    // whole name and not as a letter.
    ASSERT_TRUE(EvaluateFormulaAt("t", "t*t+TAN(t)", value, 0.5L, message));
    EXPECT_NEAR(static_cast<double>(value), 0.25 + std::tan(0.5 * M_PI / 180), 1e-12);
    // A negative parameter after a multiplication sign must work here too, although "2*-1.5"
    // written out would be a fault.
    ASSERT_TRUE(EvaluateFormulaAt("t", "2*t", value, -1.5L, message));
    EXPECT_EQ(value, -3);
    EXPECT_FALSE(EvaluateFormulaAt("t", "ln(t)", value, 0, message));
    EXPECT_EQ(message, MessageText(169));
    EXPECT_EQ(value, 0);
}

// ---------------------------------------------------------------- parameter lists

TEST_F(FormulaTest, ParameterLists) {
    std::vector<Extended> values;
    std::string message;
    // The number passed after the values is the position of the opening bracket, counted from 1: 6
    // in this line because of its two leading blanks, and 4 for "DEF(" below.
    const std::string line = "  DEF(1,2)";
    EXPECT_FALSE(EvaluateParameterList(line, 3, values, 6, message));
    EXPECT_EQ(message, "Fehler.\n" + MessageText(165));
    // Three values are wanted and two are there. The fault lies on the closing bracket, the tenth
    // character of the line, where another comma was needed.
    EXPECT_EQ(parser().ParserErrorPos, 10);
    prefs().CurrentLanguage = 0;
    EXPECT_FALSE(EvaluateParameterList(line, 3, values, 6, message));
    EXPECT_EQ(message, "Error.\n" + MessageText(165));

    ASSERT_TRUE(EvaluateParameterList(line, 2, values, 6, message));
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 2);

    EXPECT_FALSE(EvaluateParameterList("DEF(1)", 2, values, 4, message));
    EXPECT_EQ(message, "Error.\n" + MessageText(167));
    EXPECT_FALSE(EvaluateParameterList("DEF(1,2,3)", 2, values, 4, message));
    EXPECT_EQ(message, "Error.\n" + MessageText(166));

    EXPECT_FALSE(EvaluateParameterList("DEF(1,2+)", 2, values, 4, message));
    EXPECT_EQ(message, "Error in protocol!\n" + MessageText(171));
    // This position counts from the character after the opening bracket, not from the start of the
    // line. In "1,2+)" the missing operand is noticed at the fifth character, the closing bracket.
    EXPECT_EQ(parser().ProtocolErrorPos, 5);
    EXPECT_FALSE(EvaluateParameterList("DEF(1,2;3)", 2, values, 4, message));
    EXPECT_EQ(message, "Error in protocol!\n" + MessageText(159));
    EXPECT_EQ(parser().ProtocolErrorPos, 4);

    // The colons inside the IF belong to the call and do not disturb the split at commas, and a
    // blank before a value is passed over.
    ASSERT_TRUE(EvaluateParameterList("T(1,if(1<2:3:4), -2)", 3, values, 2, message));
    EXPECT_EQ(values[1], 3);
    EXPECT_EQ(values[2], -2);

    // The opening position may lie beyond the line or be 0. Both must be refused without reading
    // outside the text.
    EXPECT_FALSE(EvaluateParameterList("DEF", 1, values, 40, message));
    EXPECT_FALSE(EvaluateParameterList("DEF(1", 1, values, 0, message));
}

TEST_F(FormulaTest, IfSparesBranchesWithRangeVariables) {
    AddVariable("w", 0, 1);  // a range variable whose end is 0
    AddVariable("z", 0);
    std::vector<Extended> values;
    std::string message;
    // The branch not chosen divides by a range variable that is 0 and is spared. The same text
    // with the plain variable z, also 0, fails below, so the range flag alone makes the
    // difference.
    ASSERT_TRUE(EvaluateParameterList("DEF(if(1<2:1:1/w))", 1, values, 4, message)) << message;
    EXPECT_EQ(values[0], 1);
    EXPECT_FALSE(EvaluateParameterList("DEF(if(1<2:1:1/z))", 1, values, 4, message));
    EXPECT_NE(message.find(MessageText(169)), std::string::npos);
}

// ---------------------------------------------------------------- caret text

TEST_F(FormulaTest, CaretText) {
    // The marker line is one column longer than the text, which leaves room for a fault just past
    // the end. Position 3 in a text of three characters gives two dots, the caret and one dot.
    EXPECT_EQ(FormulaErrorText("M", "1+)", 3), "M\n1+)\n..^.");
    EXPECT_EQ(FormulaErrorText("M", "1+", 3), "M\n1+\n..^");
    EXPECT_EQ(FormulaErrorText("M", "1+)", 0), "M\n1+)");
    // A position far beyond the end is brought back to the column after the last character, and
    // position 0 above leaves out the marker line altogether.
    EXPECT_EQ(FormulaErrorText("M", "1+)", 99), "M\n1+)\n...^");
    EXPECT_EQ(FormulaErrorText("M", "ä+)", 3), "M\nä+)\n..^.");  // one column per character

    const Result r = Evaluate("2*(3+)");
    EXPECT_EQ(FormulaErrorText(r.message, "2*(3+)", r.position), r.message + "\n2*(3+)\n.....^.");
}

TEST_F(FormulaTest, ShowFormulaErrorUsesTheFixedPitchWindow) {
    HeadlessUi headless;
    setUi(&headless);
    ShowFormulaError("M", "1+)", 3, 100, 50, 200);
    ShowFormulaError("M", "1+)", 3);
    // The headless object is local to this test, so it has to be deregistered before it goes out
    // of scope.
    setUi(nullptr);
    ASSERT_EQ(headless.messages().size(), 2u);
    EXPECT_EQ(headless.messages()[0].text, "M\n1+)\n..^.");
    EXPECT_TRUE(headless.messages()[0].fixedPitch);
    EXPECT_EQ(headless.messages()[0].x, 315);
    EXPECT_EQ(headless.messages()[0].y, 50);
    EXPECT_TRUE(headless.messages()[1].fixedPitch);
    // Without a place given, the message is shown as a modal window. The fixed pitch matters in
    // both cases, as the caret must stand under its character.
    EXPECT_EQ(headless.messages()[1].mode, MessageMode::Modal);
}

// ---------------------------------------------------------------- helpers

TEST_F(FormulaTest, FunctionNamesGiveTheCodes) {
    EXPECT_EQ(FunctionCodeOf("SIN"), 1);
    EXPECT_EQ(FunctionCodeOf("SQRT"), 9);
    EXPECT_EQ(FunctionCodeOf("ATANH"), 22);
    EXPECT_EQ(FunctionCodeOf("IF"), FunctionIf);
    EXPECT_EQ(FunctionCodeOf("NLS"), FunctionNls);
    EXPECT_EQ(FunctionCodeOf("sin"), 0);  // callers upper-case first
    // The whole name has to match. A longer name that merely begins with a function's name gives
    // 0, the code for no function.
    EXPECT_EQ(FunctionCodeOf("SINX"), 0);
}

TEST_F(FormulaTest, ReplaceAllTextAndBlanks) {
    std::string text = "aa";
    // The replacement contains the pattern. The search must go on behind the inserted text, or it
    // would find the new "a" again and not come to an end.
    ReplaceAllText(text, "a", "ab");
    EXPECT_EQ(text, "abab");
    text = "abc";
    ReplaceAllText(text, "", "x");  // would never end
    EXPECT_EQ(text, "abc");
    ReplaceAllText(text, "b", "b");
    EXPECT_EQ(text, "abc");
    ReplaceAllText(text, "z", "y");
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(BlankString(0), "");
    EXPECT_EQ(BlankString(3), "   ");
    EXPECT_EQ(BlankString(254).size(), 254u);
    // A length above 254 gives an empty string and not one cut down to 254, so callers must keep
    // within the limit.
    EXPECT_EQ(BlankString(255), "");
}

TEST_F(FormulaTest, NumbersIgnoreTheLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Later calls of setlocale may overwrite the string that this one returned, so the name is
    // copied before the locale is changed.
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale";
    const Result r = Evaluate("if(1<2:1.25:0)*2+0.5");
    // The locale belongs to the whole process. It is restored before the first assertion, because
    // a failing ASSERT leaves the function and would pass the German locale on to later tests.
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.value, 3);
}

// ---------------------------------------------------------------- compiled formulas

TEST_F(FormulaTest, CompiledFormulasAgreeWithTheText) {
    // The variable has to exist before the formulas that use it are compiled.
    AddVariable("a", 2);
    const char* formulas[] = {
        "sin(u)*cos(v)+0.5*u*u-v/3", "a*u-v", "-u", "sqrt(u*u+v*v)", "2*(u+1)/(v+3)",
        "if(u>v:u:v)", "x+y+t", "3", "abs(-u)*(-1)+0*v", "nls(t*t-2:0:2)*u+v",
        "u-v*2-3/u+v/2-t", "2-u-(v-u)-1", "1/(u+1/(v+1/(u+2)))", "if(u<1:2:3)*v+if(v>=u:u:1)",
    };
    const FormulaParameters samples[] = {
        {0, 0, 0, 1.25L, -0.5L}, {1, 2, 3, -3, 7}, {0.1L, 0.2L, 0.3L, 45, 30},
    };
    for (const char* formula : formulas) {
        CompiledFormula compiled;
        ASSERT_TRUE(compiled.Compile(formula)) << formula;
        for (const FormulaParameters& p : samples) {
            Extended fast = 0;
            ASSERT_TRUE(compiled.Evaluate(p, fast)) << formula;
            // The compiled form gets its parameters as an argument, while the text route reads
            // them from the variable list. They are therefore copied there before the text is
            // evaluated in mode 0.
            SetParameter(VariableX, p.x);
            SetParameter(VariableY, p.y);
            SetParameter(VariableT, p.t);
            SetParameter(VariableU, p.u);
            SetParameter(VariableV, p.v);
            const Result slow = Evaluate(formula, 0);
            ASSERT_TRUE(slow.ok) << formula << ": " << slow.message;
            // The tolerance is wide because one of the formulas contains an NLS call, whose zero
            // is found by approximation.
            EXPECT_NEAR(static_cast<double>(fast), static_cast<double>(slow.value), 1e-7) << formula;
        }
    }
    CompiledFormula surface;
    ASSERT_TRUE(surface.Compile("sin(u)*cos(v)+0.5*u*u-v/3"));
    Extended value = 0;
    ASSERT_TRUE(surface.Evaluate({0, 0, 0, 30, 60}, value));
    // The sine of 30 and the cosine of 60 degrees give 0.25, half of 30 squared gives 450, and
    // 60/3 gives 20.
    EXPECT_NEAR(static_cast<double>(value), 0.25 + 450 - 20, 1e-15);
}

// Each step of a right-nested formula leaves a value on the stack until the
// innermost is computed: more values than the small stack of a run holds.
TEST_F(FormulaTest, CompiledFormulaNestedToTheRight) {
    std::string text = "1";
    // Wraps the text from the inside out. The last round, i = 149, puts "u+(" in front, so the
    // whole text reads u+(v*(u+(v*(...
    for (int i = 0; i < 150; ++i) text = (i % 2 == 0 ? "v*(" : "u+(") + text + ")";
    CompiledFormula compiled;
    ASSERT_TRUE(compiled.Compile(text));
    Extended fast = 0;
    ASSERT_TRUE(compiled.Evaluate({0, 0, 0, 1.25L, -0.5L}, fast));
    SetParameter(VariableU, 1.25L);
    SetParameter(VariableV, -0.5L);
    const Result slow = Evaluate(text, 0);
    ASSERT_TRUE(slow.ok) << slow.message;
    EXPECT_NEAR(static_cast<double>(fast), static_cast<double>(slow.value), 1e-12);
    // The closed form is for endless nesting. The 150 levels multiply by v = -0.5 seventy-five
    // times, so the innermost 1 contributes about 3e-23 and cannot be noticed.
    EXPECT_NEAR(static_cast<double>(fast), 1.25 / 1.5, 1e-12);  // u + v * (u + v * ...) = u / (1 - v)
}

TEST_F(FormulaTest, CompiledFormulaFaults) {
    CompiledFormula f;
    std::string message;
    int32_t position = 0;
    // A value other than 0 at the start shows that a failed evaluation really resets it.
    Extended value = 7;

    ASSERT_TRUE(f.Compile("1+ln(u)"));
    EXPECT_FALSE(f.Evaluate({0, 0, 0, 0, 0}, value, message, position));
    EXPECT_EQ(message, MessageText(169));
    EXPECT_EQ(position, 6);
    EXPECT_EQ(value, 0);
    // A failed run does not spoil the compiled formula: with u = 1 the same object gives a value
    // again.
    EXPECT_TRUE(f.Evaluate({0, 0, 0, 1, 0}, value));

    ASSERT_TRUE(f.Compile("1/(u-1)"));
    EXPECT_FALSE(f.Evaluate({0, 0, 0, 1, 0}, value, message, position));
    EXPECT_EQ(message, MessageText(172));
    EXPECT_EQ(position, 3);

    ASSERT_TRUE(f.Compile("1+u/v"));  // the divisor read by the step itself
    EXPECT_FALSE(f.Evaluate({0, 0, 0, 1, 0}, value, message, position));
    EXPECT_EQ(message, MessageText(172));
    EXPECT_EQ(position, 5);

    ASSERT_TRUE(f.Compile("exp(u)"));
    EXPECT_FALSE(f.Evaluate({0, 0, 0, 100000, 0}, value));

    struct Case {
        const char* text;
        int32_t message;
        int32_t position;
    };
    // These faults do not depend on parameters, so Compile itself must report them. That includes
    // the constant division in "u*(1/0)", whereas ln(u) above compiles and fails only for certain
    // values of u.
    const Case cases[] = {
        {"u+", 171, 3}, {"u,v", 241, 2}, {"u;v", 159, 2}, {"u v", 173, 3}, {"2u", 173, 2},
        {"uv", 171, 1}, {"u*(1/0)", 172, 6}, {"sin(u", 168, 6},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(f.Compile(c.text, message, position)) << c.text;
        EXPECT_EQ(message, MessageText(c.message)) << c.text;
        EXPECT_EQ(position, c.position) << c.text;
        // After a failed Compile the object keeps the fault, and an attempt to evaluate it repeats
        // the message instead of running the formula compiled before.
        EXPECT_FALSE(f.Evaluate({}, value, message, position));
        EXPECT_EQ(message, MessageText(c.message)) << c.text;
    }
    // A blank text is a valid formula with the value 0. Compiling it also shows that the fault
    // kept from the last case is cleared.
    ASSERT_TRUE(f.Compile("  "));
    EXPECT_TRUE(f.Evaluate({}, value));
    EXPECT_EQ(value, 0);
}

TEST_F(FormulaTest, CompiledFormulaLeavesTheParametersAsTheyWere) {
    SetParameter(VariableU, 0.25L);
    CompiledFormula f;
    ASSERT_TRUE(f.Compile("if(u>1:u:0)"));
    Extended value = 0;
    ASSERT_TRUE(f.Evaluate({0, 0, 0, 5, 0}, value));
    EXPECT_EQ(value, 5);
    // The evaluation saw u = 5, yet the shared variable still holds 0.25. Values passed in must
    // not remain in the list, where a later text evaluation in mode 0 would read them.
    EXPECT_EQ(variables().UserVariableList[VariableU].Value, 0.25L);
}

TEST_F(FormulaTest, CompiledLongFormula) {
    std::string text;
    for (int i = 0; i < 25000; ++i) text += "u*v+";
    text += "1";
    CompiledFormula f;
    ASSERT_TRUE(f.Compile(text));
    Extended value = 0;
    ASSERT_TRUE(f.Evaluate({0, 0, 0, 2, 3}, value));
    // With u = 2 and v = 3 the 25000 products add up to 150000, and the last 1 is added to that.
    EXPECT_EQ(value, 150001);
}

}  // namespace
}  // namespace kiv
