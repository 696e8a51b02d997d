// The function values dialog without its window: the design function
// (t+1)(t-2)(t-4) against its closed forms, the exact result lines, a user
// variable carried through its definition line into the rebuilt model, and
// every refusal before anything is sampled.

#include "dialogs/function_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/variables.h"
#include "protocol/variable_definitions.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// Drives the tabulating, zero and extremum functions with typed texts and compares the returned
// lines, counts, focus and messages with values worked out by hand. The calls take their entries
// by reference and may rewrite them. They also work on shared state: the variable definition
// lines, the model, the chosen language and the message log of the headless fixture. Variables
// must be defined before protocol lines that use them are run.
const DialogFrame Frame{100, 50, 300};

// Multiplied out this is t³ - 5t² + 2t + 8, the form typed as a formula in the thirds table.
long double Design(long double t) { return (t + 1) * (t - 2) * (t - 4); }

FunctionEntries Entries(const std::string& variable, const std::string& formula, const std::string& start,
                        const std::string& end, const std::string& steps = "10") {
    return {variable, formula, start, end, steps};
}

// "x/f" or "x" as the numbers the line holds; each rounded to at most that many
// decimals (the writer ends every fraction with one zero).
std::vector<long double> Numbers(const std::string& line, size_t decimals) {
    std::vector<long double> numbers;
    size_t from = 0;
    while (from <= line.size()) {
        // The last number has no slash after it, so npos is cut to the line's length; from then
        // passes the end and the loop stops. " -1.0/ 0.0" has its slash at 5 and size 10, so from
        // runs 0, 6, 11.
        const size_t slash = std::min(line.find('/', from), line.size());
        const std::string part = line.substr(from, slash - from);
        const size_t point = part.find('.');
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_NE(point, std::string::npos) << line;
        EXPECT_EQ(part.back(), '0') << line;
        // The 2 stands for the point and the closing zero: " 0.333330" has size 9 and its point at
        // 2, which leaves 5 decimals.
        EXPECT_LE(part.size() - point - 2, decimals) << line;
        numbers.push_back(std::stold(part));
        from = slash + 1;
    }
    return numbers;
}

class FunctionValuesTest : public test::HeadlessModelTest {
protected:
    // The base must be set up first; the language is then fixed because the tests compare English
    // wording, and some switch to 1 for German.
    void SetUp() override {
        HeadlessModelTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
    // Returns void because ASSERT_TRUE needs it. A failed parse ends this helper but not the
    // calling test.
    static void DefineVariables(std::vector<std::string> lines) {
        variableDefinitions().DefinitionLines = std::move(lines);
        ASSERT_TRUE(ParseVariableDefinitions()) << model().ErrorText;
    }
    // A reference to the live lines, so each call sees what the last search wrote into them.
    static const std::vector<std::string>& Lines() { return variableDefinitions().DefinitionLines; }
    std::string LastMessage() const { return headless.messages().empty() ? "" : headless.messages().back().text; }
    // The extent of the last object along x.
    static long double Width() {
        // The limits start inverted so that the first point replaces both. The model must already
        // hold an object, since the list's tail is dereferenced.
        long double low = 1e9, high = -1e9;
        for (PointNode* p : Walk(model().ObjectListTail->firstPoint, model().ObjectListTail->lastPoint)) {
            low = std::min<long double>(low, p->position.x);
            high = std::max<long double>(high, p->position.x);
        }
        return high - low;
    }
};

TEST_F(FunctionValuesTest, TheDesignTableHasElevenExactRows) {
    // Untouched entries carry the design function over -4 to 6 in ten steps.
    FunctionEntries e;
    const FunctionOutcome table = TabulateFunction(e, Frame);
    ASSERT_TRUE(table.ok);
    // Ten steps give eleven rows because both ends are listed. The first is (-3)(-6)(-8) = -144.
    EXPECT_EQ(table.lines, (std::vector<std::string>{" -4.0/ -144.0", " -3.0/ -70.0", " -2.0/ -24.0", " -1.0/ 0.0",
                                                     " 0.0/ 8.0", " 1.0/ 6.0", " 2.0/ 0.0", " 3.0/ -4.0", " 4.0/ 0.0",
                                                     " 5.0/ 18.0", " 6.0/ 56.0"}));
    EXPECT_EQ(table.count, 11);

    // Thirds, rounded to five decimals; the comma of a typed number becomes a point.
    e = Entries("t", "t*t*t - 5*t*t + 2*t + 8", "0,0", "1", "3");
    // Values belong to the unrounded t: at 2/3 the function is 7.407407..., written 7.40741 plus
    // the closing zero, whereas at 0.66667 it would round to 7.40740.
    EXPECT_EQ(TabulateFunction(e, Frame).lines,
              (std::vector<std::string>{" 0.0/ 8.0", " 0.333330/ 8.148150", " 0.666670/ 7.407410", " 1.0/ 6.0"}));
    EXPECT_EQ(e.start, "0.0");
}

TEST_F(FunctionValuesTest, ZerosAndExtremaOfTheDesignFunctionAreItsClosedForms) {
    FunctionEntries e;
    const FunctionOutcome zeros = FindFunctionZeros(e, Frame);
    ASSERT_TRUE(zeros.ok);
    EXPECT_EQ(zeros.lines, (std::vector<std::string>{" -1.0", " 2.0", " 4.0"}));
    EXPECT_EQ(zeros.count, 3);

    const FunctionOutcome extrema = FindFunctionExtrema(e, Frame);
    ASSERT_TRUE(extrema.ok);
    // Fatal, because the loop below indexes lines by this count.
    ASSERT_EQ(extrema.count, 2);
    const long double r19 = sqrtl(19);
    const long double expected[] = {(5 - r19) / 3, (5 + r19) / 3};  // where 3t² - 10t + 2 = 0
    // This is 0.00002, the tolerance for the position alone. The value can be held to 1e-6 because
    // the function is flat at an extremum: with a second derivative of about 8.7 such a shift
    // changes it by less than 2e-9.
    const long double fineStep = 0.2L / 10000;                       // two coarse steps of 0.1, split
    for (size_t i = 0; i < 2; ++i) {
        const std::vector<long double> n = Numbers(extrema.lines[i], 6);
        ASSERT_EQ(n.size(), 2u);
        EXPECT_NEAR(n[0], expected[i], fineStep) << extrema.lines[i];
        EXPECT_NEAR(n[1], Design(expected[i]), 1e-6L) << extrema.lines[i];
    }

    EXPECT_EQ(SolutionWord(1), "Solution");
    EXPECT_EQ(SolutionWord(0), "Solutions");
    prefs().CurrentLanguage = 1;
    EXPECT_EQ(SolutionWord(1), "Lösung");
    EXPECT_EQ(SolutionWord(3), "Lösungen");
    EXPECT_EQ(ZerosButtonCaption("alpha"), "&f(alpha) = 0");
}

// The cube's width follows h = 2k. A search with a result leaves k at it and
// rebuilds the model; a table, a search without result and a failed one give
// the line its old text back.
TEST_F(FunctionValuesTest, AUserVariableIsLeftAtTheFirstResultAndTheModelFollows) {
    // The leading "' width" line takes index 0, so k's definition is Lines()[1] and h's is
    // Lines()[2].
    DefineVariables({"' width", "k = 1", "h = k*2"});
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt", "  S(h,1,1)"}));
    ASSERT_NEAR(Width(), 2, 1e-9L);

    FunctionEntries e = Entries("k", "h*h - 36", "0", "5");
    // At k = 0 the row must be -36, which shows that h is recomputed for each sample; a stale h =
    // 2 would give -32.
    EXPECT_EQ(TabulateFunction(e, Frame).lines.front(), " 0.0/ -36.0");
    EXPECT_EQ(Lines()[1], "k = 1");
    EXPECT_NEAR(variables().UserVariableList.back().Value, 2, 1e-12L);  // h follows k back

    const FunctionOutcome zeros = FindFunctionZeros(e, Frame);
    // (2k)² = 36 has the roots 3 and -3, and only 3 lies in 0 to 5.
    EXPECT_EQ(zeros.lines, (std::vector<std::string>{" 3.0"}));
    // The search writes the line anew without blanks, while h's line keeps its text and only its
    // value follows.
    EXPECT_EQ(Lines()[1], "k=3.0");
    EXPECT_EQ(Lines()[2], "h = k*2");
    EXPECT_NEAR(Width(), 6, 1e-9L);

    e.formula = "(k-1.3)*(k-1.3) + 1";
    const FunctionOutcome extrema = FindFunctionExtrema(e, Frame);
    EXPECT_EQ(extrema.lines, (std::vector<std::string>{" 1.30/ 1.0"}));
    EXPECT_EQ(Lines()[1], "k=1.30");
    EXPECT_NEAR(Width(), 2.6L, 1e-9L);

    // Never below 1, so there is no zero. That still counts as ok and must leave k at the earlier
    // 1.30.
    e.formula = "k*k + 1";
    EXPECT_TRUE(FindFunctionZeros(e, Frame).ok);
    EXPECT_EQ(Lines()[1], "k=1.30");
    // The root's argument is negative for every k, so evaluation itself fails.
    e.formula = "sqrt(-1-k*k)";
    const FunctionOutcome failed = FindFunctionZeros(e, Frame);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.focus, FunctionField::Formula);
    EXPECT_NE(LastMessage(), "");
    EXPECT_EQ(Lines()[1], "k=1.30");
}

TEST_F(FunctionValuesTest, RefusalsComeBeforeAnySample) {
    DefineVariables({"w = 0..1,0.25", "k = 1", "d = k*2"});
    const std::string message139 = MessageText(139);
    const std::string message141 = MessageText(141);
    struct Case {
        FunctionEntries entries;
        FunctionField focus;
        bool beep;
        std::string message;
    };
    // The end "1+1" is evaluated to 2 and so equals the start, and 2 to 2.000001 is too short a
    // range as well. Blank texts only beep, hence the empty message.
    const Case cases[] = {
        {Entries("w", "w", "0", "1"), FunctionField::Variable, true, "Range variable not allowed"},
        {Entries("q", "q", "0", "1"), FunctionField::Variable, true, "Variable is not defined"},
        {Entries("d", "d", "0", "1"), FunctionField::Variable, true,
         "in the definition from  a variable\nare variables not allowed"},
        {Entries("t", "t", "2", "1+1"), FunctionField::End, false, message139},
        {Entries("k", "k", "2", "2.000001"), FunctionField::End, false, message139},
        {Entries("t", "t", "0", "1", "0"), FunctionField::Steps, false, message141},
        {Entries("t", "t", "0", "1", "0.4"), FunctionField::Steps, false, message141},
        {Entries("t", "t", "0", "1", "-3"), FunctionField::Steps, false, message141},
        {Entries("t", "t", "0", "1", "1000001"), FunctionField::Steps, false, message141},
        {Entries("t", "t", " ", "1"), FunctionField::Start, true, ""},
        {Entries("", "t", "0", "1"), FunctionField::Variable, true, ""},
        {Entries("t", "  ", "0", "1"), FunctionField::Formula, true, ""},
    };
    for (const Case& c : cases) {
        for (auto* button : {&TabulateFunction, &FindFunctionZeros, &FindFunctionExtrema}) {
            const bool usesSteps = button == &TabulateFunction;
            // The searches take no step count, so a bad one cannot make them refuse.
            if (c.focus == FunctionField::Steps && !usesSteps) continue;
            SCOPED_TRACE(c.entries.variable + " " + c.entries.start + ".." + c.entries.end + " " + c.entries.steps);
            // Without clearing, an earlier case's message would hide that this call showed none.
            headless.clear();
            // A fresh copy for each button, as the call may rewrite its entries.
            FunctionEntries e = c.entries;
            const FunctionOutcome outcome = button(e, Frame);
            EXPECT_FALSE(outcome.ok);
            EXPECT_EQ(outcome.focus, c.focus);
            EXPECT_EQ(outcome.beep, c.beep);
            EXPECT_EQ(LastMessage(), c.message);
            EXPECT_EQ(Lines(), (std::vector<std::string>{"w = 0..1,0.25", "k = 1", "d = k*2"}));
        }
    }

    // Messages stand beside the dialog; a formula that cannot be read focuses its field.
    FunctionEntries e = Entries("t", "t", "2+", "3");
    EXPECT_EQ(FindFunctionZeros(e, Frame).focus, FunctionField::Start);
    e = Entries("q", "q", "0", "1");
    FindFunctionExtrema(e, Frame);
    ASSERT_FALSE(headless.messages().empty());
    // With the frame at left 100 and width 300 the message stands at x = 415.
    EXPECT_EQ(headless.messages().back().x, Frame.left + Frame.width + 15);
    EXPECT_EQ(headless.messages().back().y, Frame.top);
}

TEST_F(FunctionValuesTest, EachChangeOfTheNameIsChecked) {
    DefineVariables({"w = 0..1,0.25", "k = 1", "d = k*2"});
    struct Case {
        std::string name;
        VariableVerdict verdict;
    };
    // "K" is accepted although the definition says "k", so case does not matter; "t" needs no
    // definition.
    const Case cases[] = {{"", VariableVerdict::Empty},     {"2a", VariableVerdict::BadName},
                          {"a b", VariableVerdict::BadName}, {"t", VariableVerdict::Accepted},
                          {"K", VariableVerdict::Accepted},  {"w", VariableVerdict::Refused},
                          {"d", VariableVerdict::Refused},   {"q", VariableVerdict::Refused}};
    for (const Case& c : cases) {
        headless.clear();
        EXPECT_EQ(CheckFunctionVariable(c.name, Frame), c.verdict) << c.name;
        // Only Refused shows a message; an empty or malformed name stays silent.
        EXPECT_EQ(headless.messages().empty(), c.verdict != VariableVerdict::Refused) << c.name;
    }
    prefs().CurrentLanguage = 1;
    CheckFunctionVariable("w", Frame);
    EXPECT_EQ(LastMessage(), "Bereichsvariable nicht erlaubt");
}

}  // namespace
}  // namespace kiv
