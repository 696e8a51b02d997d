// The services of the dialogs: counted fields to values with the comma rule and
// the ";" refusal, the empty-field search, planes from four fields, the user
// system's lines, point and plane texts, and the group operations.

#include "dialogs/form_services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/formula_parser.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/query_test_objects.h"
#include "core/user_systems.h"
#include "platform/headless_ui.h"
#include "protocol/protocol_append.h"
#include "support/headless_fixture.h"

namespace kiv {
namespace {

class FormServicesTest : public test::HeadlessModelTest {
protected:
    // Makes the system with origin u, x axis through x and xy-plane through y the active one.
    BKSliste* Activate(const Vector3& u, const Vector3& x, const Vector3& y) {
        BKSliste* s = NewNode<BKSliste>();
        Append(s, model().UserSystemsHead, model().UserSystemsTail);
        s->origin = u;
        int32_t flag = 1;
        std::string error;
        // Fills the three axes of the node. Neither the flag nor the error is looked at, so
        // callers must pass three points that do not lie on one line.
        UserAxesFromPoints(u, x, y, s->xAxis, s->yAxis, s->zAxis, flag, error);
        model().ActiveUserSystem = s;
        return s;
    }
    std::vector<std::string> ProtocolLines() const {
        std::vector<std::string> lines;
        for (Texte* t : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(t->line);
        return lines;
    }
    // Keeps the order of the selection list, so the comparisons check the order as well as the
    // members.
    std::vector<Objektdaten*> Selected() const {
        std::vector<Objektdaten*> objects;
        for (SelectionEntry* e : Walk(model().SelectionHead, model().SelectionTail)) objects.push_back(e->object);
        return objects;
    }
    const DialogFrame frame{100, 50, 300};
};

// ---------------------------------------------------------------- counted fields

TEST_F(FormServicesTest, FieldsFillTheSlotsOfTheirTags) {
    struct Case {
        FormField field;
        std::string textAfter;
        Extended value;  // in the slot of the field's tag, when the tag is counted
    };
    // Tags 1 to 15 are counted and own a slot. The rows with tags 0, 16 and -3 hold faulty or
    // comma texts on purpose: if one were read, the call would fail or its text would change.
    const std::vector<Case> cases = {
        {{1, "1,5", true}, "1.5", 1.5L},                 // comma rule, written back
        {{2, " 2*(3+1) ", true}, " 2*(3+1) ", 8},
        {{4, "sqrt(16)-1,25", true}, "sqrt(16)-1.25", 2.75L},
        {{3, "if(2<1:1:2)", true}, "if(2<1:1:2)", 2},
        {{15, "7,5*2", true}, "7.5*2", 15},
        {{5, "", true}, "", 0},                          // empty is 0 without fault
        {{6, "9,5", false}, "9,5", 0},                   // disabled: not read, not rewritten
        {{0, "rubbish;", true}, "rubbish;", 0},          // not counted
        {{16, "1/0", true}, "1/0", 0},                   // no slot 16: not counted
        {{-3, "1,5", true}, "1,5", 0},
    };
    std::vector<FormField> fields;
    for (const Case& c : cases) fields.push_back(c.field);
    FormValues values;
    // Every slot starts at 99, so a 0 afterwards proves that the reader cleared it and did not
    // just leave it alone.
    values.values.fill(99);
    const FormReadResult r = ReadFormValues(fields, frame, values);
    ASSERT_TRUE(r.ok) << r.fieldIndex << ": " << r.message;
    // -1 and 0 are the values for "no field" and "no tag" after a successful read.
    EXPECT_EQ(r.fieldIndex, -1);
    EXPECT_EQ(r.errorTag, 0);
    EXPECT_TRUE(headless.messages().empty());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(fields[i].text, cases[i].textAfter) << i;
        const int tag = cases[i].field.tag;
        if (tag >= 1 && tag <= FormValueCount) {
            EXPECT_EQ(values.slot(tag), cases[i].value) << "tag " << tag;
        }
    }
    // No row uses these tags. Together with the rows above, all fifteen slots are checked.
    for (int tag : {7, 8, 9, 10, 11, 12, 13, 14}) EXPECT_EQ(values.slot(tag), 0) << "unused slot " << tag;
}

TEST_F(FormServicesTest, IfTextsKeepTheirCommas) {
    // An "if" in any mixture of capitals and anywhere in the text switches the comma rule off for
    // the whole text: even the 2,5 before the iF stays as typed. Whether the formula can then be
    // evaluated does not matter here, so the result is dropped.
    for (const std::string text : {"if(x<1:0,5:2)", "IF(x<1:0,5:2)", "2,5+iF(1<2:1:2)"}) {
        std::vector<FormField> fields = {{1, text, true}};
        FormValues values;
        ReadFormValues(fields, frame, values);
        EXPECT_EQ(fields[0].text, text);
    }
}

TEST_F(FormServicesTest, SemicolonIsRefusedBesideTheDialog) {
    // The field with tag 0 is not counted but still takes a place in the list. The faulty field is
    // therefore at index 2 by position, and its tag is 2 as well.
    std::vector<FormField> fields = {{1, "4", true}, {0, "x", true}, {2, "2,5;3", true}, {3, "7,5", true}};
    FormValues values;
    const FormReadResult r = ReadFormValues(fields, frame, values);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fieldIndex, 2);
    EXPECT_EQ(r.errorTag, 2);
    // Positions count from 1: in "2.5;3" the semicolon is the fourth character, which the caret
    // line below the text marks with three dots before it.
    EXPECT_EQ(r.errorPos, 4);
    EXPECT_EQ(r.message, MessageText(159));
    EXPECT_EQ(fields[2].text, "2.5;3");  // the comma rule came first
    EXPECT_EQ(fields[3].text, "7,5");    // nothing after the fault is touched
    // A value read before the fault stays, while the slots of the faulty field and of those after
    // it are 0.
    EXPECT_EQ(values.slot(1), 4);
    EXPECT_EQ(values.slot(2), 0);
    EXPECT_EQ(values.slot(3), 0);
    ASSERT_EQ(headless.messages().size(), 1u);
    const MessageRequest& shown = headless.messages().back();
    EXPECT_EQ(shown.text, MessageText(159) + "\n2.5;3\n...^..");
    // The message stands 15 to the right of the dialog's right edge, level with its top, so that
    // it does not cover the fields.
    EXPECT_EQ(shown.x, frame.left + frame.width + 15);
    EXPECT_EQ(shown.y, frame.top);
    EXPECT_TRUE(shown.fixedPitch);
}

TEST_F(FormServicesTest, FormulaErrorNamesTheFieldAndItsPosition) {
    // The faulty field comes first in the list but has tag 2, so index 0 and tag 2 cannot be
    // mistaken for each other.
    std::vector<FormField> fields = {{2, "1+", true}, {1, "2", true}};
    FormValues values;
    const FormReadResult r = ReadFormValues(fields, frame, values);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fieldIndex, 0);
    EXPECT_EQ(r.errorTag, 2);
    Extended value = 0;
    std::string message;
    int32_t position = 0;
    // Message and position are taken from the parser itself on the same text. The test thus
    // requires that the reader passes them on unchanged, without fixing their wording.
    EXPECT_FALSE(EvaluateFormula(1, "1+", value, message, position));
    EXPECT_EQ(r.message, message);
    EXPECT_EQ(r.errorPos, position);
    EXPECT_EQ(values.slot(1), 0);  // read after the fault: not read at all
    ASSERT_EQ(headless.messages().size(), 1u);
    EXPECT_EQ(headless.messages().back().text, FormulaErrorText(message, "1+", position));
}

// The same rules as with a frame, the comma rule and the refusal of ";" included, but the fault is
// only returned and no message appears.
TEST_F(FormServicesTest, MainFormValuesReportSilently) {
    std::vector<FormField> fields = {{1, "3,5", true}, {4, "1;2", true}};
    FormValues values;
    FormReadResult r = ReadMainFormValues(fields, values);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorTag, 4);
    EXPECT_EQ(r.errorPos, 2);
    EXPECT_EQ(r.message, MessageText(159));
    EXPECT_EQ(values.slot(1), 3.5L);
    EXPECT_TRUE(headless.messages().empty());
    // Only the faulty text is mended before the second read, which must also reset the tag of the
    // first fault.
    fields[1].text = "2";
    r = ReadMainFormValues(fields, values);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.errorTag, 0);
    EXPECT_EQ(values.slot(4), 2);
}

TEST_F(FormServicesTest, QuietReadTakesTextsAsTheyStand) {
    // The list is const, so this reader cannot write texts back. A failed field shows only as 0,
    // the same as the disabled one, and tag 17 has no slot.
    const std::vector<FormField> fields = {
        {1, "1,5", true}, {2, "1+", true}, {3, "2;3", true}, {4, "6/4", true}, {5, "8", false}, {17, "1", true}};
    FormValues values;
    values.values.fill(99);
    ReadFormValuesQuiet(fields, values);
    EXPECT_EQ(values.slot(1), 0);  // no comma rule: the comma fails
    EXPECT_EQ(values.slot(2), 0);
    EXPECT_EQ(values.slot(3), 0);
    EXPECT_EQ(values.slot(4), 1.5L);  // a failure does not stop the reading
    EXPECT_EQ(values.slot(5), 0);
    EXPECT_TRUE(headless.messages().empty());
}

TEST_F(FormServicesTest, FirstEmptyEditAndTrimming) {
    struct Case {
        std::vector<FormField> fields;
        int tag;
    };
    // The result is the tag of the first blank field in list order, or 0 if there is none. In the
    // third row the disabled field and the tags 0 and 16 are passed over although they are empty,
    // so 5 is found.
    const std::vector<Case> cases = {
        {{{1, "1", true}, {2, "2", true}}, 0},
        {{{3, "   ", true}, {1, "", true}}, 3},  // blanks only, in list order
        {{{1, "", false}, {0, "", true}, {16, "", true}, {2, " 1 ", true}, {5, "", true}}, 5},
        {{}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstEmptyEdit(c.fields), c.tag);
    std::vector<FormField> fields = {{1, "  a b ", true}, {0, " x", false}, {2, "", true}};
    // Unlike the search above, trimming also covers disabled fields and those with tag 0. Blanks
    // inside a text stay.
    TrimFormEdits(fields);
    EXPECT_EQ(fields[0].text, "a b");
    EXPECT_EQ(fields[1].text, "x");
    EXPECT_EQ(fields[2].text, "");
}

// ---------------------------------------------------------------- planes

TEST_F(FormServicesTest, ReadPlaneEdits) {
    struct Case {
        std::string a, b, c, d;
        PlaneEditFault fault;
        Plane plane;  // expected when there is no fault
    };
    // A recognisable plane put in before each call. After a fault it must come back unchanged, so
    // a caller keeps its old plane.
    const Plane untouched{{7, 7, 7}, 7};
    const std::vector<Case> cases = {
        {"1", "2,5", "0", "-4", PlaneEditFault::None, {{1, 2.5L, 0}, -4}},  // kept as entered, not normalised
        {"0", "0", "3*0", "2", PlaneEditFault::NoPlane, untouched},         // no plane
        {"1/0", "1", "1", "1", PlaneEditFault::FieldA, untouched},
        {"1", "(", "1", "1", PlaneEditFault::FieldB, untouched},
        {"1", "1", "1+", "1", PlaneEditFault::FieldC, untouched},
        {"1", "1", "1", "2;3", PlaneEditFault::FieldD, untouched},
    };
    // Copied, because the four texts are passed as changeable strings and the comma rule rewrites
    // them.
    for (Case c : cases) {
        Plane plane = untouched;
        const PlaneEditsResult got = ReadPlaneEdits(c.a, c.b, c.c, c.d, plane);
        EXPECT_EQ(got.fault, c.fault) << c.a << " " << c.b << " " << c.c << " " << c.d;
        const Plane& expected = c.fault == PlaneEditFault::None ? c.plane : untouched;
        EXPECT_EQ(plane.normal.x, expected.normal.x);
        EXPECT_EQ(plane.normal.y, expected.normal.y);
        EXPECT_EQ(plane.normal.z, expected.normal.z);
        EXPECT_EQ(plane.d, expected.d);
        // An error text is present exactly when there is a fault.
        EXPECT_EQ(got.errorText.empty(), c.fault == PlaneEditFault::None);
    }
    // A normal of length 0.000001 already counts as no plane. The normal is judged before d is
    // read, so b gets its decimal point while d keeps its comma.
    std::string a = "0", b = "0,000001", c = "0", d = "1,5";
    Plane plane;
    prefs().CurrentLanguage = 0;
    const PlaneEditsResult english = ReadPlaneEdits(a, b, c, d, plane);
    EXPECT_EQ(english.fault, PlaneEditFault::NoPlane);
    EXPECT_EQ(english.errorText, "no plane !");
    EXPECT_EQ(b, "0.000001");
    EXPECT_EQ(d, "1,5");  // d is not read
    prefs().CurrentLanguage = 1;
    EXPECT_EQ(ReadPlaneEdits(a, b, c, d, plane).errorText, "keine Ebene !");
}

TEST_F(FormServicesTest, PlaneEquationText) {
    // The expected texts are built with the program's own number format, so only the signs, blanks
    // and left-out terms are fixed here.
    const auto F = [](int n, Extended x) { return FormatNumber(n, x); };
    struct Case {
        int decimals;
        Extended a, b, c, d;
        std::string text;
    };
    // Terms with coefficient 0 are left out, the first term gets no plus, and a later negative one
    // gets just a blank because the number brings its own minus. In the fifth row 0.000004 rounds
    // to 0 at five decimals, so the x term goes and 1.0000049 is written as 1.
    const std::vector<Case> cases = {
        {1, 0, 1, -2, 3, F(1, 1) + "y " + " " + F(1, -2) + "z " + " = " + F(1, 3)},
        {2, 1, 2, 3, 4, F(2, 1) + "x " + "+ " + F(2, 2) + "y " + "+ " + F(2, 3) + "z " + " = " + F(2, 4)},
        {2, -1, -2, 0, 0, F(2, -1) + "x " + " " + F(2, -2) + "y " + " = " + F(2, 0)},
        {3, 0, 0, 1, -1, F(3, 1) + "z " + " = " + F(3, -1)},
        {5, 0.000004L, 1.0000049L, 0, 2, F(5, 1) + "y " + " = " + F(5, 2)},  // rounded to 5 decimals first
        {3, 0.5L, 0, 0, 0, F(3, 0.5L) + "x " + " = " + F(3, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaneEquationText(c.decimals, c.a, c.b, c.c, c.d), c.text) << c.text;
    // One coefficient or a distance that is not finite replaces the whole equation by message 239.
    EXPECT_EQ(PlaneEquationText(2, std::numeric_limits<Extended>::quiet_NaN(), 1, 1, 1), MessageText(239));
    EXPECT_EQ(PlaneEquationText(2, 1, 1, 1, std::numeric_limits<Extended>::infinity()), MessageText(239));
}

TEST_F(FormServicesTest, PlaneOfAFaceInTheUserSystem) {
    FaceNode* face = NewNode<FaceNode>();
    face->plane = {{0, 0, 1}, 5};  // z = 5
    EXPECT_EQ(PlaneEquationTextInUserSystem(2, face, {1, 1, 5}), PlaneEquationText(2, 0, 0, 1, 5));
    // User x along world y, y along world x, z along world -z, origin (1, 2, 3).
    Activate({1, 2, 3}, {1, 4, 3}, {6, 3, 3});
    // User z runs against world z from height 3. The normal (0, 0, 1) becomes (0, 0, -1) and the
    // distance 5 - 3 = 2, that is -z = 2, and user z = -2 is indeed world z = 5.
    EXPECT_EQ(PlaneEquationTextInUserSystem(2, face, {1, 1, 5}), PlaneEquationText(2, 0, 0, -1, 2));
    // The face was never put into an object, so the test frees it itself.
    FreeNode(face);
}

// ---------------------------------------------------------------- texts and lines

TEST_F(FormServicesTest, PointTexts) {
    // The number of decimals follows the value: one for 1, two for -2.5, five for a third.
    EXPECT_EQ(PointToText({1, -2.5L, 1.0L / 3}), " 1.0/ -2.50/ 0.33333");
    Activate({1, 2, 3}, {1, 4, 3}, {6, 3, 3});
    // From the origin (1, 2, 3) the point lies at (3, 4, -5) in world directions. User x takes the
    // world y part, user y the x part and user z the reversed z part: 4, 3, 5.
    EXPECT_EQ(PointToTextInUserSystem({4, 6, -2}), " 4.0/ 3.0/ 5.0");
    // The plain text stays in world coordinates even while a user system is active.
    EXPECT_EQ(PointToText({4, 6, -2}), " 4.0/ 6.0/ -2.0");
}

TEST_F(FormServicesTest, WorldSystemOptionOnlyWithAUserSystem) {
    EXPECT_FALSE(ShowWorldSystemOption().shown);
    Activate({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    prefs().CurrentLanguage = 1;
    EXPECT_TRUE(ShowWorldSystemOption().shown);
    EXPECT_EQ(ShowWorldSystemOption().caption, "bzgl. WKS");
    prefs().CurrentLanguage = 0;
    EXPECT_EQ(ShowWorldSystemOption().caption, "relative to WKS");
}

TEST_F(FormServicesTest, UserSystemLinesFollowTheObject) {
    BKSliste* s = NewNode<BKSliste>();
    Append(s, model().UserSystemsHead, model().UserSystemsTail);
    AppendUserSystemLines(nullptr);
    AppendUserSystemLines(s);  // both texts empty
    EXPECT_TRUE(ProtocolLines().empty());
    s->rotationText = " 90.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0";
    s->translationText = " 1.0, 2.0, 3.0";
    AppendUserSystemLines(s);
    // Without a rotation text only the translation line is written. The second call thus adds one
    // line, three in all.
    s->rotationText.clear();
    AppendUserSystemLines(s);
    EXPECT_EQ(ProtocolLines(), (std::vector<std::string>{"  DG( 90.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0)",
                                                         "  T( 1.0, 2.0, 3.0)", "  T( 1.0, 2.0, 3.0)"}));
    EXPECT_EQ(model().ProtocolLineCount, 3);
    // The composition must point to the new last line, so that whatever continues there does not
    // work on an older one.
    EXPECT_EQ(protocolComposition().LastAppendedLine, model().ProtocolTail);
}

// ---------------------------------------------------------------- groups

TEST_F(FormServicesTest, SelectingAGroup) {
    Objektdaten* a = test::AddObject("QUADER rot,1,Dach", 2);
    Objektdaten* b = test::AddObject("KUGEL blau,1,Projekt", 1);
    Objektdaten* c = test::AddObject("PR6 gelb,1,Dach", -2);  // locked already
    Objektdaten* d = test::AddObject("TEXT schwarz,1,Dach", 2, true);
    Objektdaten* e = test::AddObject("WUERFEL rot,1,Dach", 2);
    test::Fade(e);
    // An object outside the group is selected beforehand. It is missing from the result, so
    // selecting a group replaces the old selection.
    AppendSelectionEntry(b, model().SelectionHead, model().SelectionTail);
    SelectGroupObjects(2);
    // The number -2 belongs to group 2 as well, so the locked c is taken. The faded e is left out
    // although its number matches.
    EXPECT_EQ(Selected(), (std::vector<Objektdaten*>{a, c, d}));
}

TEST_F(FormServicesTest, AskingAboutTheWholeGroup) {
    Objektdaten* a = test::AddObject("QUADER rot,1,Projekt", 1);
    Objektdaten* b = test::AddObject("KUGEL", -3);
    // Nothing is selected yet, and the answer is Cancel.
    EXPECT_EQ(ConfirmWholeGroup(nullptr), Answer::Cancel);
    AppendSelectionEntry(a, model().SelectionHead, model().SelectionTail);
    AppendSelectionEntry(b, model().SelectionHead, model().SelectionTail);
    const std::string prompt = "?";
    // With objects numbered 1 and -3 selected the answer is No, and the prompt is never shown
    // although one was given.
    EXPECT_EQ(ConfirmWholeGroup(&prompt), Answer::No);
    EXPECT_TRUE(headless.questions().empty());
}

}  // namespace
}  // namespace kiv
