// The transformation dialogs without their window: typed texts, choices and
// copy options give the exact lines; the objects move or are copied; every
// refusal names its field and writes nothing.

#include "dialogs/transform_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "dialogs/transform_fixture.h"
#include "kernel/transform_lines.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

class TransformDialogsTest : public test::TransformTest {
protected:
    // Fields are passed by reference because validation may rewrite them: a singular matrix sets
    // the typed count back to 1, and WriteTransform must get the fields in that state.
    TransformVerdict Check(const TransformDescription& d, std::vector<FormField>& fields,
                           const std::vector<int>& choices = {}, TransformOptions o = {}) {
        return ValidateTransform(d, fields, choices, o, {});
    }
};

// The code decides how k applications are written. T and the angle of DG are multiplied by k, the
// factor of Z is repeated as a product, so 3 with k = 2 gives 3*3, and M is written k times. A sum
// gets brackets first, since 2*x-1 would differ from 2*(x-1). The comma inside max(1,2) does not
// split the parameter.
TEST(TransformLinesTest, CopyParametersFollowTheCode) {
    struct Case { const char* code; const char* params; int k; std::vector<std::string> lines; };
    const Case cases[] = {
        {"T", "1,2,3", 1, {"  T(1,2,3)"}},
        {"T", "1,2,3", 3, {"  T(3*1,3*2,3*3)"}},
        {"T", "x-1,0,max(1,2)", 2, {"  T(2*(x-1),2*0,2*max(1,2))"}},
        {"Z", "3,0,0,0", 2, {"  Z(3*3,0,0,0)"}},
        {"Z", "a+1,1,2,3", 3, {"  Z((a+1)*(a+1)*(a+1),1,2,3)"}},
        {"DG", "30,0,0,0,1,1,1", 2, {"  DG(2*30,0,0,0,1,1,1)"}},
        {"SP", "1, 0, 0, 0", 4, {"  SP(1, 0, 0, 0)"}},
        {"M", "1,0,0,0,1,0,0,0,1", 2, {"  M(1,0,0,0,1,0,0,0,1)", "  M(1,0,0,0,1,0,0,0,1)"}},
    };
    for (const Case& c : cases) EXPECT_EQ(CopyTransformLines(c.code, c.params, c.k), c.lines) << c.code << c.k;
    // An empty name and a 0 leave the header's own values; given ones replace them, and the object
    // code EW stays.
    EXPECT_EQ(CopyHeader("EW rot,2,Projekt", {"", 0, ""}), "EW rot,2,Projekt");
    EXPECT_EQ(CopyHeader("EW rot,2,Projekt", {"blau", 3, "G2"}), "EW blau,3,G2");
}

TEST_F(TransformDialogsTest, LinesOfTheFourDialogs) {
    struct Case {
        const TransformDescription* dialog;
        std::vector<std::string> texts;
        std::vector<int> choices;
        bool animated;
        std::string line;
    };
    // The dilation is typed centre first and factor last, but its line starts with the factor: 0,
    // 0, 0, 3 becomes Z(3,0,0,0). Mirror choice 3 takes the plane from the texts, while 0 and 1
    // bring fixed ones.
    const Case cases[] = {
        {&TranslationDialog(), {" 1", "2 ", "3"}, {}, false, "  T(1,2,3)"},
        {&MirrorDialog(), {}, {1}, false, "  SP(1, 0, 0, 0)"},
        {&MirrorDialog(), {}, {0}, false, "  SP(0, 0, 1, 0)"},
        {&MirrorDialog(), {"2", "0", "0", "4"}, {3}, false, "  SP( 2.0, 0.0, 0.0, 4.0)"},
        {&DilationDialog(), {"0", "0", "0", "3"}, {}, false, "  Z(3,0,0,0)"},
        {&MatrixDialog(), {}, {}, false, "  M(1,0,0,0,1,0,0,0,1)"},
    };
    for (const Case& c : cases) {
        std::vector<FormField> fields = TransformFormFields(*c.dialog, c.texts, c.choices);
        EXPECT_EQ(ComposeTransformLine(*c.dialog, fields, c.choices, {}), c.line);
    }
}

// One model goes through a move in place and then a copy run, so the copies start from a cube that
// already has its T line.
TEST_F(TransformDialogsTest, TranslationMovesTheCubeAndCopiesCount) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    SelectLastObject();
    const Extended xMin = model().ObjectListTail->xMin;
    std::vector<FormField> fields = TransformFormFields(TranslationDialog(), {"1", "2", "3", "1"}, {});
    ASSERT_TRUE(Check(TranslationDialog(), fields).ok);
    WriteTransform(TranslationDialog(), fields, {}, {}, false);
    EXPECT_EQ(Protocol(), (std::vector<std::string>{"EW rot,1,Projekt", "  T(1,2,3)"}));
    Extended lowest = 1e9;
    for (PointNode* p = model().ObjectListTail->firstPoint; p; p = p->next) {
        lowest = std::min(lowest, p->position.x);
        // The object's points end at lastPoint, whatever next holds there.
        if (p == model().ObjectListTail->lastPoint) break;
    }
    EXPECT_NEAR(lowest, xMin + 1, 1e-9);

    TransformOptions copying;
    copying.copying = true;
    fields = TransformFormFields(TranslationDialog(), {"1", "2", "3", "2*1"}, {});
    ASSERT_TRUE(Check(TranslationDialog(), fields, {}, copying).ok);
    WriteTransform(TranslationDialog(), fields, {}, copying, false);
    // The count 2*1 is evaluated to 2. Each copy repeats the cube's lines and then adds its own
    // multiple of the shift, so copy 2 ends with T(2*1,2*2,2*3) and is moved by 1 + 2 = 3 in x
    // altogether.
    const std::vector<std::string> expected = {"EW rot,1,Projekt", "  T(1,2,3)",
                                               "EW rot,1,Projekt", "  T(1,2,3)", "  T(1,2,3)",
                                               "EW rot,1,Projekt", "  T(1,2,3)", "  T(2*1,2*2,2*3)"};
    EXPECT_EQ(Protocol(), expected);
    int objects = 0;
    for (Objektdaten* o = model().ObjectListHead; o; o = o->next) ++objects;
    EXPECT_EQ(objects, 3);
}

TEST_F(TransformDialogsTest, RefusalsNameTheirFieldAndWriteNothing) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    TransformOptions copying;
    copying.copying = true;
    struct Case {
        const TransformDescription* dialog;
        std::vector<std::string> texts;
        std::vector<int> choices;
        TransformOptions options;
        bool select;
        int field;
        int message;
        bool noObjects;
    };
    // Field -1 means the refusal belongs to no field: nothing is selected and noObjects is set
    // instead. A count of 1.5 is refused even when not copying, and so are a factor of 0 and a
    // mirror plane whose direction is 0, 0, 0.
    const Case cases[] = {
        {&TranslationDialog(), {"1", " ", "3"}, {}, {}, true, 1, 0, false},
        {&TranslationDialog(), {"1", "2", "3", ""}, {}, copying, true, 3, 0, false},
        {&TranslationDialog(), {"1", "2", "3", "1.5"}, {}, {}, true, 3, 24, false},
        {&TranslationDialog(), {"1", "2", "3"}, {}, {}, false, -1, 0, true},
        {&DilationDialog(), {"0", "0", "0", "0"}, {}, {}, true, 3, 137, false},
        {&MirrorDialog(), {"0", "0", "0", "1"}, {3}, {}, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        // The selection outlives a row, so it is cleared before the row sets its own.
        ClearSelection();
        if (c.select) SelectLastObject();
        std::vector<FormField> fields = TransformFormFields(*c.dialog, c.texts, c.choices);
        const TransformVerdict v = Check(*c.dialog, fields, c.choices, c.options);
        EXPECT_FALSE(v.ok);
        EXPECT_EQ(v.fieldIndex, c.field) << c.texts.front();
        EXPECT_EQ(v.failure.message, c.message);
        EXPECT_EQ(v.noObjects, c.noObjects);
        EXPECT_EQ(Protocol().size(), 1u);
    }
}

// The zero at the end of the diagonal makes the determinant 0 and flattens the cube into z = 0.
// Such a matrix is accepted but flagged, and the typed count of 5 becomes 1. The flag goes on to
// WriteTransform, after which the object has no faces.
TEST_F(TransformDialogsTest, SingularMatrixWritesOnceAndRemovesFaces) {
    ASSERT_TRUE(test::RunProtocolLines({"EW rot,1,Projekt"}));
    SelectLastObject();
    std::vector<FormField> fields =
        TransformFormFields(MatrixDialog(), {"1", "0", "0", "0", "1", "0", "0", "0", "0", "5"}, {});
    const TransformVerdict v = Check(MatrixDialog(), fields);
    ASSERT_TRUE(v.ok);
    EXPECT_TRUE(v.singular);
    EXPECT_EQ(fields.back().text, "1");
    WriteTransform(MatrixDialog(), fields, {}, {}, v.singular);
    EXPECT_EQ(Protocol().back(), "  M(1,0,0,0,1,0,0,0,0)");
    EXPECT_EQ(model().ObjectListTail->faceCount, 0);
}

}  // namespace
}  // namespace kiv
