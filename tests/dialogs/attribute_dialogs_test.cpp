// The attribute dialogs without windows: where a segment of a new length
// ends, the colour mixer's labels and its colour of new objects, and the
// checks of the length and the transparency.

#include "dialogs/attribute_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/preferences.h"
#include "dialogs/colour_mixer.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/segment_length.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

double Length(const Vector3& a, const Vector3& b) { return static_cast<double>(PointDistance(a, b)); }

// Collinear with A and B: the cross product of B − A and P − A vanishes.
bool OnLine(const Vector3& a, const Vector3& b, const Vector3& p) {
    // The bound applies to the cross product itself, which grows with the segment's length, so it
    // is not a distance from the line. If A and B coincide, any P passes; the callers need
    // distinct points.
    const Vector3 u = b - a, v = p - a;
    const Vector3 c{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    return std::fabs(static_cast<double>(c.x)) + std::fabs(static_cast<double>(c.y)) +
               std::fabs(static_cast<double>(c.z)) < 1e-9;
}

// A percentage refers to the present length of 5, so 50 gives 2.5 and 200 gives 10; otherwise the
// typed number is the new length itself.
TEST(SegmentLength, TheNewEndLiesAtTheTypedLength) {
    const Vector3 a{1, 2, 3}, b{1 + 3, 2 + 4, 3};  // length 5
    struct Case {
        Extended typed;
        bool percent;
        double length;  // signed: negative turns over A
    } cases[] = {{10, false, 10}, {2, false, 2}, {50, true, 2.5}, {200, true, 10}, {-2, false, -2}};
    for (const Case& c : cases) {
        const std::optional<Vector3> end = EndAtLength(a, b, c.typed, c.percent);
        // Stops the test before the empty optional would be dereferenced below.
        ASSERT_TRUE(end) << c.typed;
        EXPECT_NEAR(Length(a, *end), std::fabs(c.length), 1e-12) << c.typed;
        EXPECT_TRUE(OnLine(a, b, *end)) << c.typed;
        // The distance to B tells the two sides of A apart: for -2 it is 7, while an end at +2
        // would be 3 away.
        EXPECT_NEAR(Length(b, *end), std::fabs(c.length - 5), 1e-12) << c.typed;  // same side as B for positive
    }
}

TEST(SegmentLength, NoLengthAndNoDirectionAreRefused) {
    EXPECT_FALSE(EndAtLength({0, 0, 0}, {1, 0, 0}, 0, false));
    // A tiny length counts as none and is refused just like 0.
    EXPECT_FALSE(EndAtLength({0, 0, 0}, {1, 0, 0}, 1e-7L, false));
    const std::optional<Vector3> none = EndAtLength({2, 2, 2}, {2, 2, 2}, 3, false);  // a zero-length segment
    EXPECT_FALSE(none);
    EXPECT_FALSE(EndAtLength({2, 2, 2}, {2, 2, 2}, 50, true));
}

// The result runs from the kept end to the crossing. Beyond B (5) or inside the segment (1), A is
// kept; before A (-3), B is kept. A crossing at either end, 0 or 2, is reported through atEnd.
TEST(SegmentLength, UpToALineOrAPlane) {
    const Vector3 a{0, 0, 0}, b{2, 0, 0};
    struct Case {
        Extended x;       // the target crosses the segment's line at (x, 0, 0)
        bool atEnd;
        Vector3 from;
    } cases[] = {{5, false, a}, {1, false, a}, {-3, false, b}, {2, true, {}}, {0, true, {}}};
    for (const Case& c : cases) {
        // The target line runs diagonally through (x, 0, 0) and the plane is x = c.x. Both cross
        // the segment's line at the same point, so one set of checks serves both.
        const SegmentUpToTarget line = SegmentUpToLine(a, b, {c.x, -1, -1}, {c.x, 1, 1});
        const SegmentUpToTarget plane = SegmentUpToPlane(a, b, Plane{{1, 0, 0}, c.x});
        for (const SegmentUpToTarget& t : {line, plane}) {
            ASSERT_TRUE(t.meets) << c.x;
            EXPECT_EQ(t.atEnd, c.atEnd) << c.x;
            // With the crossing at an end the new segment is left unchecked; just the flags count.
            if (c.atEnd) continue;
            EXPECT_TRUE(PointsEqual(t.from, c.from)) << c.x;
            EXPECT_NEAR(static_cast<double>(t.to.x), static_cast<double>(c.x), 1e-12);
            // The distance of the y and z parts from the origin, which must vanish because the new
            // end stays on the x axis.
            EXPECT_NEAR(Length({0, 0, 0}, {0, t.to.y, t.to.z}), 0, 1e-12);
        }
    }
    EXPECT_FALSE(SegmentUpToLine(a, b, {0, 1, 0}, {2, 1, 0}).meets);  // parallel
    // This line passes the axis at height 1 above (1, 0, 0) without touching it.
    EXPECT_FALSE(SegmentUpToLine(a, b, {1, 1, 1}, {1, 2, 1}).meets);  // skew
    EXPECT_FALSE(SegmentUpToPlane(a, b, Plane{{0, 1, 0}, 1}).meets);  // parallel plane
    EXPECT_FALSE(SegmentUpToPlane(a, a, Plane{{1, 0, 0}, 1}).meets);  // no segment
}

TEST(ColourMixer, LabelsShowTheChannelsAndTheValue) {
    // Red sits in the lowest byte and blue in the highest: 229 · 65536 + 192 · 256 + 166 =
    // 15057062. The hexadecimal label therefore reads blue, green, red: E5, C0, A6.
    const MixLabels design = LabelsOfMix(166, 192, 229);
    EXPECT_EQ(design.value, "#E5C0A6");
    EXPECT_EQ(design.decimal, "15057062");
    EXPECT_EQ(design.redHex, "#A6");
    EXPECT_EQ(design.green, "192");
    EXPECT_EQ(MixColour(255, 0, 0), 255);
    EXPECT_EQ(MixColour(0, 0, 255), 16711680);
    // The limit itself still gets black lettering; one less does not.
    EXPECT_TRUE(LetteringBlackOn(5000000));
    EXPECT_FALSE(LetteringBlackOn(4999999));
}

// A suite of its own, because googletest does not allow TEST and TEST_F under one suite name.
class ColourMixerModel : public test::ModelTest {};

TEST_F(ColourMixerModel, TheMixBecomesTheColourOfNewObjects) {
    // The mix goes into one fixed slot, as decimal text in the names and as a number in the
    // values, and that slot becomes the current colour.
    ApplyMixedColour(255);
    EXPECT_EQ(prefs().CurrentColourIndex, MixedColourIndex);
    EXPECT_EQ(prefs().ColourNames[MixedColourIndex], "255");
    EXPECT_EQ(prefs().ColourValues[MixedColourIndex], 255);
    for (int32_t background : {6512995, 13026246, 16777215, 15197159, 12898518})
        EXPECT_TRUE(IsBackgroundColour(background)) << background;
    EXPECT_FALSE(IsBackgroundColour(255));
}

// Starts from the dialog's default fields, puts the text into the first one and validates, so the
// dialog needs at least one field. An empty list of choices stands for the defaults and cannot be
// used to test having none.
DialogVerdict Check(const DialogDescription& d, const std::string& text, std::vector<int> choices = {}) {
    std::vector<FormField> fields = DefaultFormFields(d);
    fields[0].text = text;
    if (choices.empty()) choices = DefaultChoices(d);
    return ValidateDialog(d, fields, choices, {}, false);
}

// Whole numbers from 0 to 99 pass. A number outside that range or with a fraction is refused with
// the range text, while empty input is refused without any literal.
TEST_F(ColourMixerModel, TransparencyChecks) {
    struct Case {
        const char* text;
        bool ok;
        const char* literal;
    } cases[] = {{"99", true, ""},  {"0", true, ""},  {"100", false, TransparencyRange},
                 {"12.5", false, TransparencyRange}, {"-1", false, TransparencyRange}, {"", false, ""}};
    for (const Case& c : cases) {
        const DialogVerdict v = Check(TransparencyDialog(), c.text);
        EXPECT_EQ(v.ok, c.ok) << c.text;
        EXPECT_EQ(v.failure.literal, c.literal) << c.text;
        if (!c.ok) {
            // The index must name the field at fault; it is checked on refusals alone.
            EXPECT_EQ(v.fieldIndex, 0) << c.text;
        }
    }
}

// Silent means that the verdict still points to the field but carries neither a message number nor
// a text. A formula such as "2*3" is accepted as a length.
TEST_F(ColourMixerModel, ALengthOfZeroIsRefusedSilently) {
    const DialogVerdict zero = Check(SegmentLengthDialog(), "0");
    EXPECT_FALSE(zero.ok);
    EXPECT_EQ(zero.fieldIndex, 0);
    EXPECT_EQ(zero.failure.message, 0);
    EXPECT_TRUE(zero.failure.literal.empty());
    EXPECT_TRUE(Check(SegmentLengthDialog(), "2*3").ok);
}

}  // namespace
}  // namespace kiv
