/*
 * Pins down how variables are looked up by name, classified, and replaced by their values in
 * formula text. The fixture resets the model and loads five built-in entries, and the tests then
 * append their own entries to the same shared list, so list positions depend on the order of the
 * Add calls. Most expectations name an index: built-ins take 0 to 4, and the first added variable
 * takes 5. Substitution rewrites the caller's string in place and reports a failure through the
 * return value and the model's error text.
 */
#include "core/variables.h"

#include <gtest/gtest.h>

#include <string>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "support/model_fixture.h"
#include "support/time_growth.h"

namespace kiv {
namespace {

class VariablesTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        InitialiseVariables();
    }

    // Value and End are equal, and RangeFlag keeps its default. The stored text "x" does not match
    // the value, so an output such as " 3.0" must have been formatted from Value.
    static void AddPlain(const std::string& name, Extended value, uint8_t depends = 0) {
        Tvarliste v;
        v.Name = name;
        v.ValueText = "x";
        v.Value = value;
        v.End = value;
        v.DependsFlag = depends;
        variables().UserVariableList.push_back(v);
    }

    // The current value begins at the start of the range, but the text is "0" whatever the start
    // is. A test that checks the text therefore needs a range starting at 0.
    static void AddRange(const std::string& name, Extended start, Extended end, Extended step) {
        Tvarliste v;
        v.Name = name;
        v.ValueText = "0";
        v.Value = start;
        v.End = end;
        v.Step = step;
        v.RangeFlag = 1;
        variables().UserVariableList.push_back(v);
    }

    static std::vector<Tvarliste>& List() { return variables().UserVariableList; }
};

TEST_F(VariablesTest, BuiltinsComeFirst) {
    // Must be an ASSERT: the loop below indexes five entries and would read past the end of a
    // shorter list.
    ASSERT_EQ(List().size(), 5u);
    const char* names[] = {"x", "y", "t", "u", "v"};
    for (size_t i = 0; i < 5; ++i) {
        const Tvarliste& v = List()[i];
        EXPECT_EQ(v.Name, names[i]);
        EXPECT_EQ(v.ValueText, "0");
        EXPECT_EQ(v.Value, 0);
        EXPECT_EQ(v.End, 1);
        EXPECT_EQ(v.Step, 0.1L);
        EXPECT_EQ(v.RangeFlag, 1);
        EXPECT_EQ(v.DependsFlag, 0);
        EXPECT_EQ(v.KeepFlag, 1);
    }
    EXPECT_EQ(model().BuiltinVariableCount, 5);
}

TEST_F(VariablesTest, FindVariableIgnoresCaseAndKnowsRanges) {
    AddPlain("Breite", 2.5L);
    AddRange("w", 0, 1, 0.25L);
    List()[VariableT].Value = 0.75L;
    // Written differently from how 0.75 would be printed elsewhere, so getting " 0.750" back shows
    // that the stored text is handed out.
    List()[VariableT].ValueText = " 0.750";

    Extended value = 0;
    std::string text;
    EXPECT_EQ(FindVariable("BREITE", List(), value, text), 5);
    EXPECT_EQ(value, 2.5L);
    EXPECT_EQ(FindVariable("nix", List(), value, text), -1);

    // A built-in parameter is never read as a range: its current value counts.
    EXPECT_EQ(FindVariable("T", List(), value, text), 2);
    EXPECT_EQ(value, 0.75L);
    EXPECT_EQ(text, " 0.750");

    // Outside an animation a range variable stands for its end.
    EXPECT_EQ(FindVariable("W", List(), value, text), 6);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(text, "1.00000000");
    // The same entry now yields its current value and stored text, 0 and "0", instead of its end,
    // 1.
    model().AnimationRunning = 1;
    FindVariable("w", List(), value, text);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(text, "0");
}

TEST_F(VariablesTest, SubstitutionTable) {
    AddPlain("a", 3);
    AddPlain("neg", -2.5L);
    AddPlain("ab", 7);
    List()[VariableT].Value = 0.5L;
    struct Case {
        int32_t mode;
        const char* in;
        const char* out;
    };
    // Once something is replaced, the result gains a blank at both ends, and each number brings
    // its own leading blank: "a*2" becomes " " + " 3.0" + "*2" + " ".
    const Case cases[] = {
        {1, "a*2", "  3.0*2 "},
        {1, "a*t", "  3.0*t "},             // mode 1 keeps the built-in parameter
        {0, "a*t", "  3.0* 0.50 "},         // mode 0 replaces it too
        {1, "neg+1", " ( -2.50)+1 "},       // a negative value goes in parentheses
        {1, "ab+a", "  7.0+ 3.0 "},         // whole tokens only
        {1, "  A  ", "  3.0 "},             // trimmed, any case
        {1, "if(a<1:a:2)", " if( 3.0<1: 3.0:2) "},
        {1, "a.5+b", "a.5+b"},              // the point joins a token
        {1, "sin(30)", "sin(30)"},          // nothing replaced: the text stays as it was
        {0, "", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        EXPECT_TRUE(SubstituteVariables(c.mode, "", text)) << c.in;
        EXPECT_EQ(text, c.out) << c.in;
    }
}

// The second argument names the variable being defined. Finding that name in the text, in any
// case, fails and leaves the text alone; the same text under another name passes and clears the
// old error.
TEST_F(VariablesTest, RecursiveDefinitionStops) {
    AddPlain("r", 1);
    model().ErrorText = "old";
    std::string text = "2+R*3";
    EXPECT_FALSE(SubstituteVariables(0, "r", text));
    EXPECT_EQ(model().ErrorText, MessageText(163));
    EXPECT_EQ(text, "2+R*3");

    std::string other = "2+r";
    EXPECT_TRUE(SubstituteVariables(0, "q", other));
    EXPECT_TRUE(model().ErrorText.empty());
}

// Kind 0 asks for added variables, kind 1 for those that depend or have a range, kind 2 for
// built-ins. Names match as whole tokens, so "tan" holds no t and "a2+ta" holds no a.
TEST_F(VariablesTest, UsesVariablesByKind) {
    AddPlain("a", 1);
    AddPlain("d", 1, 1);
    AddRange("w", 0, 1, 0.1L);
    struct Case {
        const char* text;
        bool kind0, kind1, kind2;
    };
    const Case cases[] = {
        {"2*a", true, false, false},  {"2*d", true, true, false}, {"w+1", true, true, false},
        {"sin(t)", false, false, true}, {"X+1", false, false, true}, {"tan(30)", false, false, false},
        {"a2+ta", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UsesVariables(c.text, 0), c.kind0) << c.text;
        EXPECT_EQ(UsesVariables(c.text, 1), c.kind1) << c.text;
        EXPECT_EQ(UsesVariables(c.text, 2), c.kind2) << c.text;
    }
}

TEST_F(VariablesTest, RangeVariableLookUp) {
    EXPECT_TRUE(NoRangeVariable());  // the built-ins carry the flag but do not count
    AddPlain("a", 1);
    EXPECT_FALSE(HasRangeVariable(List()));
    AddRange("w", 2, 4, 0.5L);
    AddRange("z", 0, 1, 0.1L);
    std::string text;
    Extended value = 0, end = 0, step = 0;
    // Two ranges exist, w at index 6 and z at 7; the first one in the list is reported.
    EXPECT_EQ(FindRangeVariable(List(), text, value, end, step), 6);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(end, 4);
    EXPECT_EQ(step, 0.5L);
    EXPECT_FALSE(NoRangeVariable());
}

// Sixteen times the text take about sixteen times as long, not 256.
TEST_F(VariablesTest, LongTextStaysLinear) {
    AddPlain("a", 1);
    std::string text;
    const double growth = test::TimeGrowth(
        [&text](int terms) {
            text.clear();
            for (int i = 0; i < terms; ++i) text += "a+";
            text += "a";
            // A fatal failure leaves just the lambda, not the test, so the checks after the timing
            // still run.
            ASSERT_TRUE(SubstituteVariables(1, "", text));
        },
        25000 / 16, 25000);
    EXPECT_EQ(text.find('a'), std::string::npos);
    // The long input has 25000 · 2 + 1 = 50001 characters and grows when replaced, so this also
    // proves that the text left behind is from the long run.
    EXPECT_GT(text.size(), 50000u);
    // The bound lies a factor of four above linear growth and a factor of four below quadratic,
    // which leaves room for timing noise.
    EXPECT_LT(growth, 64);
}

}  // namespace
}  // namespace kiv
