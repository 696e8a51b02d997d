// The VRML options as data: the window's first state is the export's default,
// its entries become the export's options, and OK refuses a manual crease
// angle outside 0 .. 3.14.

#include "export/vrml_options_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/dialog_frame.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// Tests of the VRML options dialog, run on its description and plain data rather than an open
// window. An Entries value holds one way of filling in the dialog, preset to the state the window
// opens with; a test changes a few members and passes it on. Validate puts the entries through the
// check behind OK, while Read turns the same entries into export options. Both build their input
// with Fields and Choices, so the order in those two must match the order in the dialog's
// description.
struct Entries {
    std::string angle = "0.42";
    int world = 1, crease = 1, u3d = 0, contour = 0;
    std::string seconds = "8", percent = "50";
    int animate = 0, transparent = 0, repeat = 0, single = 0, back = 0, stopStart = 0, byTurns = 0;
};

class VrmlOptionsDialogTest : public test::ModelTest {
protected:
    // The flag of the angle field is true only for crease 1, the manual setting. Seconds and
    // percent pass true even when animate is 0, so leaving them unchecked in that case has to come
    // from the validator.
    static std::vector<FormField> Fields(const Entries& e) {
        return {{0, e.angle, e.crease == 1}, {0, e.seconds, true}, {0, e.percent, true}};
    }
    // The positions carry the meaning: world is choice 0 and byTurns choice 10. A choice added to
    // the dialog needs its value at the same place here, or the later ones shift.
    static std::vector<int> Choices(const Entries& e) {
        return {e.world,       e.crease, e.u3d,       e.contour,   e.animate,
                e.transparent, e.repeat, e.single,    e.back,      e.stopStart, e.byTurns};
    }
    static DialogVerdict Validate(const Entries& e) {
        std::vector<FormField> fields = Fields(e);
        return ValidateDialog(VrmlOptionsDialog(), fields, Choices(e), DialogFrame{}, false);
    }
    // Read does not call Validate, so a test that needs accepted entries has to check them first.
    // A sky of -1 leaves the export's default sky colour in place.
    static VrmlDialogChoice Read(const Entries& e, int32_t sky = -1) {
        return ReadVrmlOptions(EntriesOf(VrmlOptionsDialog(), Fields(e), Choices(e), false), sky);
    }
};

TEST_F(VrmlOptionsDialogTest, TheFirstStateIsTheExportsDefault) {
    const DialogDescription& d = VrmlOptionsDialog();
    ASSERT_EQ(d.fields.size(), 3u);
    EXPECT_EQ(d.fields[0].defaultText, "0.42");
    EXPECT_EQ(d.fields[1].defaultText, "8");
    EXPECT_EQ(d.fields[2].defaultText, "50");
    std::vector<int> designed;
    // Gathered into one vector, so that a missing or additional choice fails the comparison as
    // well as a changed default.
    for (const ChoiceSpec& c : d.choices) designed.push_back(c.defaultIndex);
    EXPECT_EQ(designed, (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));  // world box ticked, manual angle
    // From here on the values come from Entries, which repeats the dialog's defaults by hand. If a
    // default changes, the description, Entries and VrmlOptions have to change together.
    const Entries first;
    ASSERT_TRUE(Validate(first).ok);
    const VrmlDialogChoice choice = Read(first);
    const VrmlOptions defaults;
    EXPECT_EQ(choice.options.centreAndScaleWorld, defaults.centreAndScaleWorld);
    EXPECT_EQ(choice.options.automaticCrease, defaults.automaticCrease);
    EXPECT_EQ(choice.options.creaseAngle, defaults.creaseAngle);
    EXPECT_EQ(choice.options.skyColour, defaults.skyColour);
    EXPECT_FALSE(choice.u3dCompatible);
    EXPECT_FALSE(choice.options.exportAnimations);
}

TEST_F(VrmlOptionsDialogTest, TheEntriesBecomeTheOptions) {
    Entries e;
    e.world = 0;
    // The blanks around the number are deliberate: the text must still read as 1.5.
    e.angle = " 1.5 ";
    e.u3d = 1;
    e.contour = 1;
    VrmlDialogChoice choice = Read(e, 0x00FF8000);
    EXPECT_FALSE(choice.options.centreAndScaleWorld);
    EXPECT_FALSE(choice.options.automaticCrease);
    EXPECT_DOUBLE_EQ(static_cast<double>(choice.options.creaseAngle), 1.5);
    EXPECT_EQ(choice.options.skyColour, 0x00FF8000);
    EXPECT_TRUE(choice.u3dCompatible);
    EXPECT_TRUE(choice.allFacesWithContour);

    e.crease = 0;  // automatic: the typed angle does not count
    e.u3d = 0;     // the contour box only argues for the U3D preparation
    choice = Read(e);
    EXPECT_TRUE(choice.options.automaticCrease);
    EXPECT_FALSE(choice.allFacesWithContour);
}

// A refused angle focuses its field with a beep only.
TEST_F(VrmlOptionsDialogTest, AManualAngleOutsideItsRangeIsRefused) {
    // Both ends of the range, 0 and 3.14, are accepted. A decimal comma, an empty text and letters
    // are refused like a number out of range, but with crease 0 the text is not looked at, so even
    // "abc" passes.
    struct Case {
        const char* angle;
        int crease;
        bool ok;
    } cases[] = {{"3.14", 1, true}, {"0", 1, true}, {"3.5", 1, false}, {"-0.1", 1, false}, {"abc", 1, false},
                 {"", 1, false},    {"0,5", 1, false}, {"abc", 0, true}, {"3.5", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Entries e;
        e.angle = c.angle;
        e.crease = c.crease;
        const DialogVerdict verdict = Validate(e);
        EXPECT_EQ(verdict.ok, c.ok);
        if (!c.ok) {
            EXPECT_EQ(verdict.fieldIndex, 0);
            EXPECT_EQ(verdict.failure.message, 0);
            EXPECT_TRUE(verdict.failure.literal.empty());
        }
    }
}

TEST_F(VrmlOptionsDialogTest, AnimationEntriesAreCheckedOnlyWhenAnimationsAreExported) {
    struct Case {
        const char* seconds;
        const char* percent;
        int animate;
        bool ok;
        // Index of the field expected to be refused, 1 for seconds and 2 for percent; it is not
        // read in accepted rows. The row "0", "101" passes although both values are bad, because
        // animate is 0.
        int field;
    } cases[] = {{"0", "50", 1, false, 1},  {"abc", "50", 1, false, 1}, {"12", "101", 1, false, 2},
                 {"12", "-1", 1, false, 2}, {"0", "101", 0, true, 0},   {"12", "100", 1, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.seconds) + " " + c.percent);
        Entries e;
        e.seconds = c.seconds;
        e.percent = c.percent;
        e.animate = c.animate;
        const DialogVerdict verdict = Validate(e);
        EXPECT_EQ(verdict.ok, c.ok);
        if (!c.ok) {
            EXPECT_EQ(verdict.fieldIndex, c.field);
        }
    }
    Entries e;
    // Everything is ticked at once to show which box wins: single suppresses repeat and byTurns,
    // while back and stopStart stay in force beside it.
    e.animate = e.transparent = e.single = e.repeat = e.byTurns = e.back = e.stopStart = 1;
    e.seconds = "12";
    e.percent = "30";
    VrmlDialogChoice choice = Read(e);
    EXPECT_TRUE(choice.options.exportAnimations);
    EXPECT_EQ(choice.options.animationSeconds, 12);
    EXPECT_EQ(choice.options.animatedTransparency, 30);
    EXPECT_TRUE(choice.options.individualTimers);
    EXPECT_FALSE(choice.options.repeatAnimation);  // individual timers never loop
    EXPECT_FALSE(choice.options.animateByTurns);
    EXPECT_TRUE(choice.options.returnToStart);
    EXPECT_TRUE(choice.options.allowStopStart);
    e.u3d = 1;  // the converter takes no animation
    EXPECT_FALSE(Read(e).options.exportAnimations);
}

// Scroll positions are hundredths of the angle, so 42 stands for 0.42 and 150 is written with both
// decimals as 1.50. In the other direction a third decimal is dropped, 1.234 giving 123, and -1
// reports a text that is no number or lies beyond the last step.
TEST_F(VrmlOptionsDialogTest, TheScrollBarAndTheAngleFollowEachOther) {
    EXPECT_EQ(CreaseAngleText(42), "0.42");
    EXPECT_EQ(CreaseAngleText(CreaseAngleSteps), "3.14");
    EXPECT_EQ(CreaseAngleText(150), "1.50");
    EXPECT_EQ(CreaseAnglePosition("0.42"), 42);
    EXPECT_EQ(CreaseAnglePosition("3.14"), CreaseAngleSteps);
    EXPECT_EQ(CreaseAnglePosition("1.234"), 123);
    EXPECT_EQ(CreaseAnglePosition("3.5"), -1);
    EXPECT_EQ(CreaseAnglePosition("x"), -1);
}

}  // namespace
}  // namespace kiv
