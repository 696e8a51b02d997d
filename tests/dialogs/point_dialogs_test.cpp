// The point, segment, space curve, grid and axes dialogs without their
// window: typed texts give the exact protocol lines and the lines build the
// expected object; every refusal names its message and field; the move-point
// choice and the sizes that follow the model.

#include "dialogs/point_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "dialogs/dialog_frame.h"
#include "dialogs/move_point_dialog.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

// Composed headers carry this style as "rot,1,Projekt" behind the object keyword, which is how the
// expected header lines below are spelled.
const HeaderStyle Red{"rot", 1, "Projekt"};

// Starts from the dialog's default texts and overwrites them from the first field on, so an empty
// list keeps the defaults, as in the space curve case. The indexing is unchecked: texts must not
// hold more entries than the dialog has fields.
std::vector<FormField> Fields(const DialogDescription& d, const std::vector<std::string>& texts) {
    std::vector<FormField> fields = DefaultFormFields(d);
    for (size_t i = 0; i < texts.size(); ++i) fields[i].text = texts[i];
    return fields;
}

// Listed choices replace the defaults from the front, and the list must not be longer than the
// dialog's own list of choices.
std::vector<int> Choices(const DialogDescription& d, const std::vector<int>& chosen) {
    std::vector<int> choices = DefaultChoices(d);
    for (size_t i = 0; i < chosen.size(); ++i) choices[i] = chosen[i];
    return choices;
}

// Copies the positions in list order, so front() and back() of the result are the object's first
// and last point. The object must not be null.
std::vector<Vector3> PointsOf(const Objektdaten* object) {
    std::vector<Vector3> points;
    for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) points.push_back(p->position);
    return points;
}

class PointDialogsTest : public test::HeadlessModelTest {
protected:
    // Goes the way of a confirmed dialog: validate, trim, complete the entries, compose. A refused
    // input returns an empty list, which cannot equal an expectation that holds a header line, so
    // a wrong refusal shows up as a mismatch in the caller.
    std::vector<std::string> Lines(const DialogDescription& d, const std::vector<std::string>& texts,
                                   const std::vector<int>& chosen = {}) {
        std::vector<FormField> fields = Fields(d, texts);
        const std::vector<int> choices = Choices(d, chosen);
        if (!ValidateDialog(d, fields, choices, {}, false).ok) return {};
        // The edits are trimmed before the entries are read from them; the point size typed as " 1
        // " is expected to give no S line, just like "1".
        TrimFormEdits(fields);
        return ComposeDialogLines(d, CompletedEntries(d, fields, choices, false), Red);
    }
};

TEST_F(PointDialogsTest, TextsGiveTheExactLinesAndTheObject) {
    struct Case {
        const DialogDescription& dialog;
        std::vector<std::string> texts;
        std::vector<int> choices;
        std::vector<std::string> lines;
        std::vector<Vector3> ends;  // first and last point of the built object; none: not checked
    };
    // A point size of 1 and a shift of 0,0,0 are left out of the lines. With choice 1 the
    // segment's second triple is a displacement: 1,1,1 plus 1,0,0 ends at 2,1,1, and the sums are
    // written out as formulas. The curve ends at t = 360 with height 360/360*8 = 8.
    const std::vector<Case> cases = {
        {PointDialog(), {"0", "0", "0", "1"}, {}, {"PUNKT rot,1,Projekt"}, {}},
        {PointDialog(), {"0", "0", "0", "0.2"}, {}, {"PUNKT rot,1,Projekt", "  S(0.2,0.2,0.2)"}, {}},
        {PointDialog(), {"1", "0", "0", "0.2"}, {}, {"PUNKT rot,1,Projekt", "  S(0.2,0.2,0.2)", "  T(1,0,0)"}, {}},
        // A formula stays although its value is 0, so that it follows its variables.
        {PointDialog(), {"0*2", "0", "0", " 1 "}, {}, {"PUNKT rot,1,Projekt", "  T(0*2,0,0)"}, {}},
        {SegmentDialog(), {"0", "0", "0", "1", "2", "3"}, {0}, {"STRECKE rot,1,Projekt", "  DEF(0,0,0,1,2,3)"},
         {{0, 0, 0}, {1, 2, 3}}},
        {SegmentDialog(), {"1", "1", "1", "1", "0", "0"}, {1},
         {"STRECKE rot,1,Projekt", "  DEF(1,1,1,1 + (1),1 + (0),1 + (0))"}, {{1, 1, 1}, {2, 1, 1}}},
        {SpaceCurveDialog(), {}, {}, {"KURVE rot,1,Projekt", "  DEF(5*cos(t),5*sin(t),t/360*8,0,360,40)"},
         {{5, 0, 0}, {5, 0, 8}}},
        {AxesDialog(), {"2", "3", "4"}, {0}, {"KA rot,1,Projekt", "  S(2,3,4)"}, {}},
        // The optimal size reaches past the curve built above (radius 5, height 8), the edits unread.
        {AxesDialog(), {"-1", "1", "1"}, {1}, {"KA rot,1,Projekt", "  S(6.25,6.25,10.00)"}, {}},
    };
    // The model is not cleared between cases, so their order matters: the last axes case needs the
    // curve's extent, 1.25 * 5 = 6.25 and 1.25 * 8 = 10. A larger object built before it would
    // change that line.
    for (const Case& c : cases) {
        const std::string name = c.dialog.windowName + " " + c.lines.back();
        EXPECT_EQ(Lines(c.dialog, c.texts, c.choices), c.lines) << name;
        if (c.ends.empty()) continue;
        // A failed run has to stop the test, since the tail of the object list could then be null
        // or belong to an earlier case.
        ASSERT_TRUE(test::RunProtocolLines(c.lines)) << name;
        const std::vector<Vector3> points = PointsOf(model().ObjectListTail);
        for (size_t i = 0; i < 2; ++i) {
            const Vector3& p = i ? points.back() : points.front();
            EXPECT_NEAR(p.x, c.ends[i].x, 1e-9) << name;
            EXPECT_NEAR(p.y, c.ends[i].y, 1e-9) << name;
            EXPECT_NEAR(p.z, c.ends[i].z, 1e-9) << name;
        }
    }
}

TEST_F(PointDialogsTest, GridLinesFollowThePlaneAndTheShift) {
    struct Case {
        std::vector<std::string> texts;
        int plane;
        std::vector<std::string> lines;
    };
    // The lengths are written as the definition lines' numbers.
    const auto n = [](Extended x) { return FormatNumber(NumberDecimals, x); };
    // The texts are start, end and step of one direction, then of the other. From -2 to 4 and from
    // 1 to 3 gives the lengths 6 and 2, and the starts become the shift T(-2,1,0). Plane 1 swaps
    // lengths and steps, adds a rotation and turns the shift into T(0,-2,1). A shift of zero
    // writes no T line.
    const std::vector<Case> cases = {
        {{"0", "10", "1", "0", "10", "1"}, 0, {"RASTER rot,1,Projekt", "  DEF(" + n(10) + "," + n(10) + ",1,1)"}},
        {{"-2", "4", "0.5", "1", "3", "1"}, 0, {"RASTER rot,1,Projekt", "  DEF(" + n(6) + "," + n(2) + ",0.5,1)", "  T(-2,1,0)"}},
        {{"-2", "4", "0.5", "1", "3", "1"}, 1,
         {"RASTER rot,1,Projekt", "  DEF(" + n(2) + "," + n(6) + ",1,0.5)", "  D(0,-90,0)", "  T(0,-2,1)"}},
        {{"0", "4", "1", "0", "3", "1"}, 2, {"RASTER rot,1,Projekt", "  DEF(" + n(4) + "," + n(3) + ",1,1)", "  D(90,0,0)"}},
    };
    for (const Case& c : cases) {
        std::vector<FormField> fields = Fields(GridDialog(), c.texts);
        const std::vector<int> choices = {c.plane};
        ASSERT_TRUE(ValidateDialog(GridDialog(), fields, choices, {}, false).ok) << c.lines[1];
        // The grid's line width is always 1.
        EXPECT_EQ(GridLines(EntriesOf(GridDialog(), fields, choices, false), {"rot", 3, "Projekt"}), c.lines);
        // Matching text is not enough: the same lines must also run as protocol, so an expectation
        // the reader rejects fails here.
        EXPECT_TRUE(test::RunProtocolLines(c.lines)) << c.lines[1];
    }
}

TEST_F(PointDialogsTest, EveryRefusalNamesItsMessageAndField) {
    // A refusal is described by a message number or by a literal text. Message 0 with an empty
    // literal means that only the field is reported.
    struct Case {
        const DialogDescription& dialog;
        std::vector<std::string> texts;
        std::vector<int> choices;
        std::string field;
        int message;
        std::string literal;
    };
    // Segment ends that nearly coincide are refused in both modes: choice 0 compares 1 with
    // 1.000001, choice 1 takes the typed displacement 0.000001 itself. In the grid a step of 0.05
    // gives message 125; a step of 11 over a length of 10, or a range running from 5 down to 4,
    // gives 126.
    const std::vector<Case> cases = {
        {PointDialog(), {"0", "0", "0", "0.000001"}, {}, "Tg", 0, ">0 !"},
        {PointDialog(), {"0", "", "0", "1"}, {}, "Ty", 0, ""},
        {SegmentDialog(), {"1", "2", "3", "1.000001", "2", "3"}, {0}, "x1", 100, ""},
        {SegmentDialog(), {"1", "2", "3", "0", "0", "0.000001"}, {1}, "x1", 100, ""},
        {SpaceCurveDialog(), {"5*cos(t)", "", "t", "0", "360", "40"}, {}, "y1", 0, ""},
        {SpaceCurveDialog(), {"5*cos(t)", "5*sin(t)", "t", "0", "360", "0"}, {}, "z2", 0, ""},
        {GridDialog(), {"0", "10", "0.05", "0", "10", "1"}, {0}, "Te1", 125, ""},
        {GridDialog(), {"0", "10", "11", "0", "10", "1"}, {0}, "Tmi1", 126, ""},
        {GridDialog(), {"0", "10", "1", "0", "10", "0.05"}, {0}, "Te2", 125, ""},
        {GridDialog(), {"0", "10", "1", "5", "4", "1"}, {0}, "Tmi2", 126, ""},
        {AxesDialog(), {"1", "-1", "1"}, {0}, "ty", 0, "> 0 !"},
        {AxesDialog(), {"1", "1", "0"}, {0}, "tz", 0, "> 0 !"},
    };
    for (const Case& c : cases) {
        const std::string name = c.dialog.windowName + " " + c.field;
        std::vector<FormField> fields = Fields(c.dialog, c.texts);
        const DialogVerdict v = ValidateDialog(c.dialog, fields, Choices(c.dialog, c.choices), {}, false);
        ASSERT_FALSE(v.ok) << name;
        // A negative index would become a huge size_t in the lookup below, so the test stops
        // before it.
        ASSERT_GE(v.fieldIndex, 0) << name;
        EXPECT_EQ(c.dialog.fields[static_cast<size_t>(v.fieldIndex)].name, c.field) << name;
        EXPECT_EQ(v.failure.message, c.message) << name;
        EXPECT_EQ(v.failure.literal, c.literal) << name;
    }
    // Checking alone must not write: after all the refusals the protocol is still empty.
    EXPECT_EQ(model().ProtocolHead, nullptr);
}

TEST_F(PointDialogsTest, ChainedSegmentsStartWhereTheLastEnded) {
    const DialogDescription& d = SegmentDialog();
    std::vector<FormField> fields = Fields(d, {"1", "1", "1", "1", "0", "0"});
    DialogEntries entries = EntriesOf(d, fields, {1}, false);
    // The call both answers whether the dialog stays open and rewrites the entries for the next
    // input, so it has to come before the comparison. The displacement 1,0,0 from 1,1,1 leaves the
    // end 2,1,1 in the first three texts.
    ASSERT_TRUE(d.staysOpen(entries));
    EXPECT_EQ(std::vector<std::string>(entries.texts.begin(), entries.texts.begin() + 3),
              (std::vector<std::string>{FormatNumber(NumberDecimals, 2), FormatNumber(NumberDecimals, 1),
                                        FormatNumber(NumberDecimals, 1)}));
    DialogEntries absolute = EntriesOf(d, fields, {0}, false);
    // With choice 0, where the end is typed as absolute coordinates, the segment dialog does not
    // stay open; the point dialog does, even with its default texts.
    EXPECT_FALSE(d.staysOpen(absolute));
    DialogEntries point = EntriesOf(PointDialog(), Fields(PointDialog(), {}), {}, false);
    EXPECT_TRUE(PointDialog().staysOpen(point));
}

TEST_F(PointDialogsTest, MoveLengthIsPositiveOrEmpty) {
    struct Case {
        std::string text;
        bool confirmed;
        Extended length;
    };
    // Empty or blank text is accepted and means length 0, whereas a typed "0" is refused like a
    // negative or malformed one. Formulas are evaluated, so "2*1.5" gives 3.
    for (const Case& c : std::vector<Case>{{"", true, 0}, {" \t", true, 0}, {"2*1.5", true, 3}, {"-1", false, 0},
                                           {"0", false, 0}, {"1+", false, 0}}) {
        ResetMovePointChoice();
        // A fresh state for each text keeps the confirmed flag and length of the previous case
        // from satisfying the checks.
        movePoint() = MovePointState{};
        movePoint().lengthText = c.text;
        EXPECT_EQ(ConfirmMovePoint(), c.confirmed) << c.text;
        EXPECT_EQ(movePoint().PointDialogConfirmed, c.confirmed ? 1 : 0) << c.text;
        EXPECT_EQ(movePoint().mode, MoveInOwnPlane) << c.text;  // no choice: the standard move
        if (c.confirmed) {
            EXPECT_DOUBLE_EQ(movePoint().PointMoveLength, c.length) << c.text;
        }
    }
    // Closing without a confirmation must also end in the standard move.
    movePoint() = MovePointState{};
    CloseMovePoint();
    EXPECT_EQ(movePoint().mode, MoveInOwnPlane);
    // Walks the modes from 0 to MoveOntoPoint; the box is enabled just for the run from
    // MoveParallelXY to MoveAlongZ, both included, so the check relies on the numeric order of
    // these constants.
    for (int32_t mode = 0; mode <= MoveOntoPoint; ++mode)
        EXPECT_EQ(WorldSystemBoxEnabled(mode), mode >= MoveParallelXY && mode <= MoveAlongZ) << mode;
}

TEST_F(PointDialogsTest, SizesFollowTheModel) {
    // A cube of edge 4 from the origin: its diagonal is 4 * sqrt(3).
    const std::vector<std::string> lines = {"EW rot,1,Projekt",  "  S(4,4,4)",       "PUNKT rot,1,Projekt",
                                            "  S(0.2,0.2,0.2)",  "  T(1,2,3)",       "\"PUNKT rot,1,Projekt",
                                            "\"  S(0.5,0.5,0.5)"};
    ASSERT_TRUE(test::RunProtocolLines({lines[0], lines[1]}));
    // The diagonal is about 6.928, and 6.928 * 0.2 / 17.3 gives about 0.0801, which the fitted
    // scale lines show as 0.08.
    EXPECT_NEAR(DefaultPointSize(), 4 * std::sqrt(3.0L) * 0.2L / 17.3L, 1e-9);
    EXPECT_EQ(AxesScaleLine(), "  S(5.00,5.00,5.00)");
    // The points are appended as protocol text after the cube has been built, so the size is
    // fitted to the cube's box.
    test::AppendProtocolLines({lines[2], lines[3], lines[4], lines[5], lines[6]});
    EXPECT_EQ(FitPointSizes(), "0.08");
    std::vector<std::string> fitted;
    for (Texte* t = model().ProtocolHead; t; t = t->next) fitted.push_back(t->line);
    // Both points take the new size, including the one entered with leading quotes, which are gone
    // from the result. The cube's own scale and the point's T line stay as they were.
    EXPECT_EQ(fitted, (std::vector<std::string>{"EW rot,1,Projekt", "  S(4,4,4)", "PUNKT rot,1,Projekt",
                                                "  S(0.08,0.08,0.08)", "  T(1,2,3)", "PUNKT rot,1,Projekt",
                                                "  S(0.08,0.08,0.08)"}));
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

// Each axis reaches 1.25 times the model's largest coordinate in its
// direction; a value below 0.1 becomes 1, and the empty model 1.25.
TEST_F(PointDialogsTest, AxesScaleLineFromTheModelBox) {
    // The cube of edge 2 shifted by -5 spans x from -5 to -3, so 1.25 * -3 lies below 0.1 and the
    // x axis becomes 1, while y and z give 2.5. In the last case 1.25 * 0.06 = 0.075 also becomes
    // 1, and 1000 gives 1250.
    const struct {
        std::vector<std::string> lines;
        const char* expected;
    } cases[] = {
        {{}, "  S(1.25,1.25,1.25)"},
        {{"EW rot,1,Projekt", "  S(2,2,2)", "  T(-5,0,0)"}, "  S(1.00,2.50,2.50)"},
        {{"EW rot,1,Projekt", "  S(4,0.06,1000)"}, "  S(5.00,1.00,1250.00)"},
    };
    for (const auto& c : cases) {
        // Clears the previous case's objects, whose box would otherwise enter the next result;
        // without lines the model stays empty.
        InitialiseAll();
        if (!c.lines.empty()) {
            ASSERT_TRUE(test::RunProtocolLines(c.lines));
        }
        EXPECT_EQ(AxesScaleLine(), c.expected);
    }
}

}  // namespace
}  // namespace kiv
