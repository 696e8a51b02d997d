/*
 * Checks how lines such as "a = 2" or "w = 0..1,0.25" become the variables that formulas read, and
 * what a faulty line leaves behind. The parsing tests put their lines into the shared definition
 * state, parse them, then compare the value a lookup gives with the stored record. That state is
 * global, so the fixture resets it before and after each test. Five built-in variables lead the
 * list, so sizes are counted from 5 and the first user variable has index 5. The closing tests
 * turn to view resets, the listing text and the copying of an object's transformation lines.
 */
#include "protocol/variable_definitions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "core/variables.h"
#include "display/view_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class VariableDefinitionsTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ResetVariableDefinitions();
    }
    // Runs in the reverse order of SetUp, so the definitions are reset before the base fixture
    // takes its model down.
    void TearDown() override {
        ResetVariableDefinitions();
        ModelTest::TearDown();
    }

    // Replaces all definition lines, so a second call within a test does not add to the first. The
    // lines stay in the shared state, where a test can edit or parse them again.
    static bool Parse(std::vector<std::string> lines, const std::string& startText = std::string()) {
        variableDefinitions().DefinitionLines = std::move(lines);
        return ParseVariableDefinitions(startText);
    }

    // The value that formulas see for the name; fails the test when it is unknown.
    static Extended ValueOf(const std::string& name) {
        Extended value = 0;
        std::string text;
        EXPECT_GE(FindVariable(name, variables().UserVariableList, value, text), 0) << name;
        return value;
    }

    // The reference points into the list's vector and must not be used after the list has been
    // rebuilt or has grown. An unknown name fails the test but falls back to index 0, so the
    // caller still gets a real record to read.
    static const Tvarliste& Record(const std::string& name) {
        Extended value = 0;
        std::string text;
        const int32_t index = FindVariable(name, variables().UserVariableList, value, text);
        EXPECT_GE(index, 0) << name;
        return variables().UserVariableList.at(static_cast<size_t>(index < 0 ? 0 : index));
    }

    static size_t ListSize() { return variables().UserVariableList.size(); }
};

TEST_F(VariableDefinitionsTest, PlainAndRangeDefinitionsGiveTheirValues) {
    ASSERT_TRUE(Parse({"a=2", "' a comment = 7", "", "   ", "h = a * 3", "k=5", "w = 0..1, 0.25", "c = w*2",
                       "a2 = sqrt(16) + a"}));
    EXPECT_TRUE(model().ErrorText.empty());
    // With a = 2, h is 2*3 = 6 and a2 is 4+2 = 6. Asking for "A2" shows that lookup ignores case.
    EXPECT_EQ(ValueOf("h"), 6);
    EXPECT_EQ(ValueOf("A2"), 6);
    // The stored text has lost the blanks of "a * 3".
    EXPECT_EQ(Record("h").ValueText, "a*3");
    EXPECT_EQ(Record("h").End, 6);
    EXPECT_EQ(Record("h").RangeFlag, 0);
    EXPECT_EQ(Record("h").DependsFlag, 0);

    // Outside an animation a range variable stands for its end, the record keeps its start.
    const Tvarliste& w = Record("w");
    EXPECT_EQ(ValueOf("w"), 1);
    EXPECT_EQ(w.ValueText, "0");
    EXPECT_EQ(w.Value, 0);
    EXPECT_EQ(w.End, 1);
    EXPECT_EQ(w.Step, 0.25L);
    EXPECT_EQ(w.RangeFlag, 1);
    EXPECT_EQ(w.KeepFlag, 0);
    EXPECT_EQ(ValueOf("c"), 2);
    EXPECT_EQ(Record("c").DependsFlag, 1);
    // Six user variables: a, h, k, w, c and a2. The comment line and the two blank lines add no
    // record.
    EXPECT_EQ(ListSize(), 5u + 6u);
}

// "A" meets the record of "a" and takes its place at index 5, new spelling included, so four lines
// give only two user variables. The second "b" then reads the range's end, 10, and counts as
// dependent on a range.
TEST_F(VariableDefinitionsTest, ALaterLineOverwritesTheVariableInPlace) {
    ASSERT_TRUE(Parse({"a=1", "b=3", "A = 0..10,2", "b = a"}));
    EXPECT_EQ(ListSize(), 7u);
    EXPECT_EQ(variables().UserVariableList[5].Name, "A");
    EXPECT_EQ(variables().UserVariableList[5].RangeFlag, 1);
    EXPECT_EQ(ValueOf("b"), 10);
    EXPECT_EQ(Record("b").DependsFlag, 1);
}

// A good line "k=5" precedes each faulty one, so a list size of 5 proves that a failure also
// discards what was already read.
TEST_F(VariableDefinitionsTest, EachFaultyLineGetsItsMessageAndOnlyTheBuiltinsStay) {
    const std::string functionName =
        std::string("Der Variablenname(") + "sin" + ")\ndarf kein Funktionsname sein.";
    struct Case {
        std::string line;
        std::string message;
    };
    // Message 161 carries the variable's name. Its cases bound the range: 0..1 in steps of 0.5 has
    // two steps and fails, while 0.25 with four passes in other tests. 0..0.00005 has five steps,
    // as many as the accepted 5..10,1, so there it is the small size that fails and not the count.
    const std::vector<Case> cases = {
        {"a = 1~2", MessageText(164)},
        {"a 1", MessageText(162)},
        {" = 1", MessageText(154)},
        {"a b = 1", MessageText(155)},
        {"x = 1", MessageText(156)},
        {"V = 20..40,2", MessageText(156)},
        {"sin = 1", functionName},
        {"2a = 1", MessageText(157)},
        {"a_b = 1", MessageText(157)},
        {"a =   ", MessageText(158)},
        {"a = 1;2", MessageText(159)},
        {"w = ..1,0.1", MessageText(160)},
        {"w = 1..,0.1", MessageText(160)},
        {"w = 1,2..3", MessageText(160)},
        {"w = 0..1,0.5", MessageText(161) + "w"},
        {"w = 1..0,0.1", MessageText(161) + "w"},
        {"w = 0..0.00005,0.00001", MessageText(161) + "w"},
        {"w = 0..1,0.00001", MessageText(161) + "w"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Parse({"k=5", c.line})) << c.line;
        // The faulty line is quoted as it was written, blanks included, on a line of its own after
        // the message.
        EXPECT_EQ(model().ErrorText, c.message + "\n" + c.line) << c.line;
        EXPECT_EQ(ListSize(), 5u) << c.line;
    }
}

TEST_F(VariableDefinitionsTest, FormulaErrorsStopAtTheFaultyLine) {
    // A name defined later is still unknown, and a range without a step is a formula.
    for (const std::vector<std::string>& lines :
         {std::vector<std::string>{"b=a*3", "a=2"}, std::vector<std::string>{"a=0..1"}}) {
        EXPECT_FALSE(Parse(lines));
        const std::string& text = model().ErrorText;
        // Only the last line of the text is compared, since the wording before it comes from the
        // formula evaluation. If there were no newline, rfind gives npos, npos + 1 wraps to 0 and
        // the whole text is compared; the size check below then fails.
        EXPECT_EQ(text.substr(text.rfind('\n') + 1), lines.front());
        EXPECT_GT(text.size(), lines.front().size() + 1);
        EXPECT_EQ(ListSize(), 5u);
    }
}

TEST_F(VariableDefinitionsTest, ARecursiveDefinitionShowsTheRightSideWithACaret) {
    EXPECT_FALSE(Parse({"b = 1", "r = b + R * 2"}));
    // The right side is shown without blanks, and two dots put the caret under the R, the third
    // character. R counts as r itself because case is ignored.
    EXPECT_EQ(model().ErrorText, MessageText(163) + "\nb+R*2\n..^...\nr = b + R * 2");
}

TEST_F(VariableDefinitionsTest, OnlyTheAnimatedRangeTakesTheStartText) {
    // While an animation runs, a range that is not the animated one stands for its start and not
    // for its end: w gives 0 here, where it would otherwise give 1.
    model().AnimationRunning = 1;
    ASSERT_TRUE(Parse({"z = 5..10,1", "w = 0..1,0.25", "c = w + z"}, " 0.75"));
    EXPECT_EQ(ValueOf("z"), 0.75L);  // with no name given, the first range is the animated one
    EXPECT_EQ(ValueOf("w"), 0);

    // Parse cannot pass a variable name, so the lines are set directly. With w animated at 0.75
    // and z at its start 5, c becomes 5.75.
    variableDefinitions().DefinitionLines = {"z = 5..10,1", "w = 0..1,0.25", "c = w + z"};
    ASSERT_TRUE(ParseVariableDefinitions(" 0.75", "w"));
    EXPECT_EQ(ValueOf("w"), 0.75L);
    EXPECT_EQ(ValueOf("z"), 5);
    EXPECT_EQ(ValueOf("c"), 5.75L);
    // A start text is taken as it is, outside the range or not.
    ASSERT_TRUE(ParseVariableDefinitions(" 7", "w"));
    EXPECT_EQ(ValueOf("w"), 7);
    // The start text replaces the record's text with its leading blank kept.
    EXPECT_EQ(Record("w").ValueText, " 7");
    model().AnimationRunning = 0;
}

TEST_F(VariableDefinitionsTest, AddRangeVariableTakesTheFirstFreeName) {
    ASSERT_TRUE(Parse({"a = 2", "a1 = 3"}));
    struct Case {
        std::string name;
        std::string made;
    };
    // The order matters, as each call adds a variable the next one meets: the second "w" finds the
    // first and becomes w1. "a" skips the defined a1 and becomes a2. No line defines t, yet it
    // becomes t1, because a built-in variable holds that name.
    for (const Case& c : std::vector<Case>{{"w", "w"}, {"a", "a2"}, {"w", "w1"}, {"t", "t1"}}) {
        const int32_t index = AddRangeVariable(c.name);
        // A new variable goes to the end of the list. This check stops the test before a -1 could
        // be used as an index.
        ASSERT_EQ(index, static_cast<int32_t>(ListSize()) - 1);
        const Tvarliste& v = variables().UserVariableList[static_cast<size_t>(index)];
        EXPECT_EQ(v.Name, c.made);
        EXPECT_EQ(v.ValueText, "0");
        EXPECT_EQ(v.Value, 0);
        EXPECT_EQ(v.End, 1);
        EXPECT_EQ(v.Step, 0.025L);
        EXPECT_EQ(v.RangeFlag, 1);
        EXPECT_EQ(v.DependsFlag, 0);
        EXPECT_EQ(variableDefinitions().DefinitionLines.back(), c.made + "=0..1,0.025");
    }
    // The lines written give the same list again.
    const std::vector<Tvarliste> before = variables().UserVariableList;
    ASSERT_TRUE(ParseVariableDefinitions());
    ASSERT_EQ(ListSize(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(variables().UserVariableList[i].Name, before[i].Name);
        EXPECT_EQ(variables().UserVariableList[i].End, before[i].End);
        EXPECT_EQ(variables().UserVariableList[i].Step, before[i].Step);
    }
}

TEST_F(VariableDefinitionsTest, AddRangeVariableGivesUpAfterAHundredSuffixes) {
    std::vector<std::string> lines = {"w = 1"};
    // Together with the plain "w" this makes 101 lines, which take the name and its suffixes 1 to
    // 100. The refusal must leave both the list and the lines as they were.
    for (int i = 1; i <= 100; ++i) lines.push_back("w" + std::to_string(i) + " = 1");
    ASSERT_TRUE(Parse(lines));
    const size_t size = ListSize();
    EXPECT_EQ(AddRangeVariable("w"), -1);
    EXPECT_EQ(ListSize(), size);
    EXPECT_EQ(variableDefinitions().DefinitionLines.size(), lines.size());
}

TEST_F(VariableDefinitionsTest, EvaluateVariableLinesReadsRewrittenPlainLines) {
    ASSERT_TRUE(Parse({"a = 2", "w = 0..1,0.25", "b = a * 3"}));
    // Only the text changes here; the record of a still holds 2 until the lines are evaluated.
    // Then a is 5 and b, which depends on it, is 15.
    variableDefinitions().DefinitionLines[0] = "a = 5";
    ASSERT_TRUE(EvaluateVariableLines());
    EXPECT_EQ(ValueOf("a"), 5);
    EXPECT_EQ(ValueOf("b"), 15);
    EXPECT_EQ(Record("w").Step, 0.25L);

    // q is defined nowhere, so the evaluation fails and leaves an error text.
    variableDefinitions().DefinitionLines[2] = "b = a * q";
    EXPECT_FALSE(EvaluateVariableLines());
    EXPECT_FALSE(model().ErrorText.empty());
}

TEST_F(VariableDefinitionsTest, ResetVariablesAndViewsLeavesTheBuiltinsAndTheStartViews) {
    ASSERT_TRUE(Parse({"a = 2"}));
    // These values differ from the ones expected below, so a reset that did nothing would fail the
    // test.
    view().KeepAnimationScale = 1;
    view().AxoLongitude = 10;
    view().ViewLongitude = 10;
    view().DialogPairs[1].first = 90;
    ResetVariablesAndViews();
    EXPECT_EQ(ListSize(), 5u);
    EXPECT_TRUE(variableDefinitions().DefinitionLines.empty());
    EXPECT_EQ(view().KeepAnimationScale, 0);
    EXPECT_EQ(view().ViewLongitude, 34.3L);
    EXPECT_EQ(view().ViewLatitude, 23.2L);
    EXPECT_EQ(view().DialogPairs[1].first, 135);

    // The reset picks its start angles by the kind of view that is set: 40 and 0 for the
    // perspective, 34.3 and 23.2 in the case above.
    view().ViewAxonometric = 0;
    view().ViewPerspective = 1;
    ResetVariablesAndViews();
    EXPECT_EQ(view().ViewLongitude, 40);
    EXPECT_EQ(view().ViewLatitude, 0);
}

TEST_F(VariableDefinitionsTest, TheOkTextListsEveryUserVariable) {
    // The expected sentence depends on the language, so it is fixed first. The built-in variables
    // do not appear in the listing.
    prefs().CurrentLanguage = 0;
    ASSERT_TRUE(Parse({"a = 2", "b = a / 4"}));
    EXPECT_EQ(VariablesOkText(), "The definitions of variables are okay.\na = 2.0\nb = 0.50");
}

TEST_F(VariableDefinitionsTest, TransformLinesAreTheLinesAfterHeaderAndParameters) {
    // The lines of all the objects made here join one protocol list, and an object only marks its
    // first and last line in it. Copying must therefore stop at lastLine: right after the last
    // line of bare comes the header of cube.
    auto makeObject = [](std::initializer_list<const char*> lines) {
        Objektdaten* object = NewNode<Objektdaten>();
        for (const char* text : lines) {
            Texte* line = NewNode<Texte>();
            line->line = text;
            Append(line, model().ProtocolHead, model().ProtocolTail);
            if (!object->firstLine) object->firstLine = line;
            object->lastLine = line;
        }
        return object;
    };
    // The copies belong to the caller, so their texts are taken out before the list is freed. For
    // a null object both ends stay null and the result is empty.
    auto copied = [](const Objektdaten* object) {
        Texte* head = nullptr;
        Texte* tail = nullptr;
        CopyObjectTransformLines(object, head, tail);
        std::vector<std::string> texts;
        for (const Texte* line : Walk(head, tail)) texts.push_back(line->line);
        FreeList(head, tail);
        return texts;
    };
    // A TEXT object has two lines before its transformations, the header and DEF; the EW object
    // below has only the header.
    Objektdaten* text = makeObject({"TEXT rot,1,Projekt", "  DEF(0,0,0,0,0,0,0,12,Arial,Aufriss)",
                                    "  T(1,0,0)", "  D(0,0,90)"});
    Objektdaten* bare = makeObject({"TEXT rot,1,Projekt", "  DEF(0,0,0,0,0,0,0,12,Arial,Grundriss)"});
    Objektdaten* cube = makeObject({"EW rot,1,Projekt", "  S(2,2,2)"});
    EXPECT_EQ(copied(text), (std::vector<std::string>{"  T(1,0,0)", "  D(0,0,90)"}));
    EXPECT_TRUE(copied(bare).empty());
    EXPECT_EQ(copied(cube), (std::vector<std::string>{"  S(2,2,2)"}));
    EXPECT_TRUE(copied(nullptr).empty());
    // These objects were never put into the model's object list, so they are freed by hand.
    for (Objektdaten* object : {text, bare, cube}) FreeNode(object);
}

}  // namespace
}  // namespace kiv
