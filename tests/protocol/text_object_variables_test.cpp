// Whether a text object's lines depend on range or animated variables: the
// position fields of its DEF line and every field of its later lines count,
// its style, size, font and text do not, nor do plain variables.

#include "protocol/text_object_variables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/text_lines.h"
#include "protocol/variable_definitions.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class TextObjectVariablesTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        variableDefinitions().DefinitionLines = {"w = 0..1,0.25", "k = 2", "d = w*2"};
        ASSERT_TRUE(ParseVariableDefinitions()) << model().ErrorText;
    }
    void TearDown() override {
        FreeList(head, tail);
        FreeNode(object);
        ModelTest::TearDown();
    }

    // The object's lines, with one line of another object after them.
    bool UsesVariables(const std::vector<std::string>& lines) {
        FreeList(head, tail);
        for (const std::string& line : lines) AppendTextLine(line, head, tail);
        object->firstLine = head;
        object->lastLine = tail;
        AppendTextLine("  T(w,w,w)", head, tail);
        return TextObjectUsesVariables(object);
    }
    bool HasFormulas(const std::vector<std::string>& lines) {
        UsesVariables(lines);
        return TextObjectHasFormulas(object);
    }

    Objektdaten* object = NewNode<Objektdaten>();
    Texte* head = nullptr;
    Texte* tail = nullptr;
};

TEST_F(TextObjectVariablesTest, OnlyPositionsAndLaterLinesThatFollowARangeCount) {
    struct Case {
        std::vector<std::string> lines;
        bool uses;
    };
    const Case cases[] = {
        {{"TEXT 0,1,P", "  DEF(1,2,3,0,0,0,0,12,Arial,abc)"}, false},
        {{"TEXT 0,1,P", "  DEF(1,w,3,0,0,0,0,12,Arial,abc)"}, true},
        {{"TEXT 0,1,P", "  DEF(1,2,d+1,0,0,0,0,12,Arial,abc)"}, true},  // follows the range
        {{"TEXT 0,1,P", "  DEF(k,2,3,0,0,0,0,12,Arial,abc)"}, false},   // a plain variable
        {{"TEXT 0,1,P", "  DEF(1,2,3,0,0,0,0,12,w,w)"}, false},         // font and text
        {{"TEXT 0,1,P", "  DEF(1,2,3,0,0,0,0,12,Arial,abc)", "  T(0,0,1)", "  D(0,0,0,0,0,1,w)"}, true},
        {{"TEXT 0,1,P", "  DEF(1,2,3,0,0,0,0,12,Arial,abc)", "  T(k,0,1)"}, false},
        {{"TEXT 0,1,P"}, false},  // no DEF line
    };
    for (const Case& c : cases) EXPECT_EQ(UsesVariables(c.lines), c.uses) << c.lines.back();
}

TEST_F(TextObjectVariablesTest, AnyPositionOrLaterFieldThatIsNoNumberIsAFormula) {
    struct Case {
        std::vector<std::string> lines;
        bool formulas;
    };
    const Case cases[] = {
        {{"TEXT 0,1,P", "  DEF(1,-2.5,3e2,0,0,0,0,12,Arial,abc)"}, false},
        {{"TEXT 0,1,P", "  DEF(1,2,1+2,0,0,0,0,12,Arial,abc)"}, true},
        {{"TEXT 0,1,P", "  DEF(k,2,3,0,0,0,0,12,Arial,abc)"}, true},     // any variable
        {{"TEXT 0,1,P", "  DEF(1,2,3,0,0,0,0,12,Arial,a,b)"}, false},    // font and text are no numbers
        {{"TEXT 0,1,P", "  DEF(1,2,3,0,0,0,0,12,Arial,abc)", "  T(0,0,1)"}, false},
        {{"TEXT 0,1,P", "  DEF(1,2,3,0,0,0,0,12,Arial,abc)", "  T(0,0,k)"}, true},
        {{"TEXT 0,1,P"}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(HasFormulas(c.lines), c.formulas) << c.lines.back();
}

}  // namespace
}  // namespace kiv
