// The scaling and shear dialogs without their window: typed texts and the
// chosen object give the exact protocol lines and the object's new extents;
// every refusal names its message and field and writes nothing.

#include "dialogs/scaling_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "commands/object_change.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "core/variables.h"
#include "dialogs/dialog_frame.h"
#include "display/undo_history.h"
#include "kernel/transform_lines.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

const std::string Cube = "EW rot,1,Projekt";
// Marks an extent that is not checked. NaN is not even equal to itself, so it has to be recognised
// with std::isnan and not with ==.
constexpr Extended Any = std::numeric_limits<Extended>::quiet_NaN();

std::vector<std::string> ProtocolTexts() {
    std::vector<std::string> lines;
    for (Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) lines.push_back(line->line);
    return lines;
}

struct Box {
    Vector3 low, high;
};
// The box starts inside out, so the first point sets both corners. An object without points keeps
// it that way, and coordinates must lie within 1e9 of zero.
Box ExtentsOf(const Objektdaten* object) {
    Box b{{1e9, 1e9, 1e9}, {-1e9, -1e9, -1e9}};
    for (PointNode* p : Walk(object->firstPoint, object->lastPoint)) {
        b.low = {std::min(b.low.x, p->position.x), std::min(b.low.y, p->position.y), std::min(b.low.z, p->position.z)};
        b.high = {std::max(b.high.x, p->position.x), std::max(b.high.y, p->position.y),
                  std::max(b.high.z, p->position.z)};
    }
    return b;
}

class ScalingDialogsTest : public test::HeadlessModelTest {
protected:
    // Only the last object made by the lines is chosen, and it is appended to the selection, which
    // is not emptied first.
    void Build(const std::vector<std::string>& lines) {
        ASSERT_TRUE(test::RunProtocolLines(lines));
        ModelState& m = model();
        AppendSelectionEntry(m.ObjectListTail, m.SelectionHead, m.SelectionTail);
    }
    // Fields beyond the given texts keep their defaults. There must not be more texts than the
    // dialog has fields.
    static std::vector<FormField> Fields(const DialogDescription& d, const std::vector<std::string>& texts) {
        std::vector<FormField> fields = DefaultFormFields(d);
        for (size_t i = 0; i < texts.size(); ++i) fields[i].text = texts[i];
        return fields;
    }
    // The OK of the dialog: checks, then the line on the chosen object.
    static DialogVerdict Confirm(const DialogDescription& d, const std::vector<std::string>& texts, int plane,
                                 bool animate) {
        std::vector<FormField> fields = Fields(d, texts);
        std::vector<int> choices = DefaultChoices(d);
        // Only a dialog with choices has a place for the plane; for the others the argument is
        // ignored.
        if (!choices.empty()) choices[0] = plane;
        const DialogVerdict v = ValidateDialog(d, fields, choices, {}, false);
        // A refusal returns before the change, so the protocol and the selection stay as they
        // were.
        if (!v.ok) return v;
        // Blanks are removed after the check and before the line is composed: " 2" and "3 " become
        // S(2,3,4).
        TrimFormEdits(fields);
        // An ASSERT is possible only in a function returning void, so a change that did not happen
        // is reported here without stopping.
        EXPECT_TRUE(ChangeChosenObject(ChangeOfDialog(d), EntriesOf(d, fields, choices, false), animate).changed);
        return v;
    }
};

TEST_F(ScalingDialogsTest, TextsAndTheChosenObjectGiveTheExactLinesAndTheNewExtents) {
    struct Case {
        const DialogDescription& dialog;
        std::vector<std::string> before;
        std::vector<std::string> texts;
        int plane;
        bool animate;
        std::string after;  // the protocol joined by "|", as a pattern
        Vector3 extent;
        Extended lowX = Any;
    };
    // An animated change starts from the unchanged object: (2)*w+1-w is 1 at w = 0 and 2 at w = 1,
    // and a shear (1)*w runs from 0 to 1. The extents listed are those at w = 1. A shear by 1
    // widens the unit cube from 1 to 2, in x for plane 0 and in y for plane 1.
    const std::vector<Case> cases = {
        {ScalingDialog(), {Cube}, {"2", "3", "4"}, 0, false, "EW rot,1,Projekt\\|  S\\(2,3,4\\)", {2, 3, 4}},
        // Before the move: the cube grows where it was made and then moves.
        {ScalingDialog(), {Cube, "  T(5,0,0)"}, {" 2", "3 ", "4"}, 0, false,
         "EW rot,1,Projekt\\|  S\\(2,3,4\\)\\|  T\\(5,0,0\\)", {2, 3, 4}, 5},
        {ScalingDialog(), {Cube}, {"2", "2", "2"}, 0, true,
         "EW rot,1,Projekt\\|  S\\(\\(2\\)\\*w\\+1-w,\\(2\\)\\*w\\+1-w,\\(2\\)\\*w\\+1-w\\)", {2, 2, 2}},
        {XyScalingDialog(), {Cube, "  T(5,0,0)"}, {"2", "3", "1"}, 0, false,
         "EW rot,1,Projekt\\|  SZ\\(2,3,1\\)\\|  T\\(5,0,0\\)", {Any, Any, 1}},
        {XyScalingDialog(), {Cube}, {"2", "1", "1"}, 0, true, "EW rot,1,Projekt\\|  SZ\\(\\(2- 1\\)\\*w\\+ 1,\\(1- 1\\)\\*w\\+ 1,1\\)",
         {Any, 1, 1}},
        {ShearDialog(), {Cube}, {"1", "0", "1"}, 0, false, "EW rot,1,Projekt\\|  SXY\\(1,0,1\\)", {2, 1, 1}},
        // A moved object is frozen first: its header names an object text, its T line is gone.
        {ShearDialog(), {Cube, "  T(5,0,0)"}, {"0", "2", "1"}, 0, false,
         "~[0-9]{7} rot,1,Projekt\\|  SXY\\(0,2,1\\)", {1, 3, 1}, 5},
        {ShearDialog(), {Cube}, {"1", "0", "1"}, 1, true, "EW rot,1,Projekt\\|  SYZ\\(\\(1\\)\\*w,\\(0\\)\\*w,1\\)",
         {1, 2, 1}},
    };
    for (const Case& c : cases) {
        // Each case needs an empty model, so it is set up here and torn down at the end of the
        // loop, besides the calls that the test framework makes around the whole test.
        SetUp();
        const std::string name = c.dialog.windowName + " " + c.after;
        Build(c.before);
        ASSERT_TRUE(Confirm(c.dialog, c.texts, c.plane, c.animate).ok) << name;
        std::string joined;
        for (const std::string& line : ProtocolTexts()) joined += (joined.empty() ? "" : "|") + line;
        // The pattern has to match the joined protocol from end to end, so a surplus line fails as
        // well.
        EXPECT_TRUE(std::regex_match(joined, std::regex(c.after))) << name << "\n" << joined;
        // A successful change empties the selection.
        EXPECT_EQ(model().SelectionHead, nullptr) << name;
        // Applied at once and run again from the protocol, the object agrees.
        for (int run = 0; run < 2; ++run) {
            if (run == 1) {
                // The first run measures the points as changed in place. The second saves the
                // state and restores it, which builds the object anew from its lines, so a line
                // that does not describe the changed object shows up here.
                SaveUndoSnapshot();
                RestoreSnapshot(model().CurrentSnapshot);
                ASSERT_EQ(model().ObjectCount, 1) << name << " " << model().ErrorText;
            }
            const Box b = ExtentsOf(model().ObjectListTail);
            const Extended got[3] = {b.high.x - b.low.x, b.high.y - b.low.y, b.high.z - b.low.z};
            const Extended want[3] = {c.extent.x, c.extent.y, c.extent.z};
            for (int i = 0; i < 3; ++i)
                if (!std::isnan(want[i])) {
                    EXPECT_NEAR(got[i], want[i], 1e-6) << name << " axis " << i << " run " << run;
                }
            if (!std::isnan(c.lowX)) {
                EXPECT_NEAR(b.low.x, c.lowX, 1e-6) << name << " run " << run;
            }
        }
        TearDown();
    }
}

TEST_F(ScalingDialogsTest, AnAnimatedChangeCreatesOneRangeVariableAndReusesIt) {
    Build({Cube});
    ASSERT_TRUE(Confirm(ScalingDialog(), {"2", "2", "2"}, 0, true).ok);
    // The first change emptied the selection, so the cube must be chosen again.
    AppendSelectionEntry(model().ObjectListTail, model().SelectionHead, model().SelectionTail);
    EXPECT_EQ(AnimationVariableName(), "w");
    ASSERT_TRUE(Confirm(ScalingDialog(), {"2", "2", "2"}, 0, true).ok);
    int named = 0;
    // Comparing the beginning of the name also counts a second variable with a longer name, such
    // as w1.
    for (const Tvarliste& v : variables().UserVariableList) named += v.Name.starts_with("w");
    EXPECT_EQ(named, 1);
}

TEST_F(ScalingDialogsTest, OfTwoChosenObjectsTheFirstChanges) {
    // Three lines, two objects: the cube moved by 5 is the head of the list, and the plain cube at
    // the tail is the one Build chooses.
    Build({Cube, "  T(5,0,0)", Cube});
    ModelState& m = model();
    AppendSelectionEntry(m.ObjectListHead, m.SelectionHead, m.SelectionTail);  // the first cube, second in the selection
    // First means first in the selection, not in the object list: the tail was chosen first, so
    // the S line goes behind the last header and the head keeps its height of 1.
    ASSERT_TRUE(Confirm(ScalingDialog(), {"2", "2", "2"}, 0, false).ok);
    EXPECT_EQ(ProtocolTexts(), (std::vector<std::string>{Cube, "  T(5,0,0)", Cube, "  S(2,2,2)"}));
    EXPECT_NEAR(ExtentsOf(m.ObjectListTail).high.z - ExtentsOf(m.ObjectListTail).low.z, 2, 1e-6);
    EXPECT_NEAR(ExtentsOf(m.ObjectListHead).high.z - ExtentsOf(m.ObjectListHead).low.z, 1, 1e-6);
}

TEST_F(ScalingDialogsTest, EveryRefusalNamesItsMessageAndFieldAndWritesNothing) {
    struct Case {
        const DialogDescription& dialog;
        std::vector<std::string> texts;
        int plane;
        std::string field;
        int message;
        std::string literal;
    };
    // When several fields are bad, the first is named: 0, 1, 0 is refused at sx and not at sz. In
    // the shear, two zero shifts are reported at the first one. Its third field is named z for
    // each plane, while the text names the axis across the plane: z for 0, x for 1, y for 2.
    const std::vector<Case> cases = {
        {ScalingDialog(), {"1", "", "1"}, 0, "sy", 0, ""},
        {ScalingDialog(), {"0", "1", "0"}, 0, "sx", 104, ""},
        {ScalingDialog(), {"1", "1", "0.000001"}, 0, "sz", 104, ""},
        {ScalingDialog(), {"1", "1+", "1"}, 0, "sy", 0, ""},
        {XyScalingDialog(), {"0.005", "1", "1"}, 0, "sx", 131, ""},
        {XyScalingDialog(), {"1", "-0.005", "1"}, 0, "sy", 131, ""},
        {XyScalingDialog(), {"0.001", "0.005", "1"}, 0, "sx", 131, ""},
        {ShearDialog(), {"0", "0", "1"}, 0, "tx", 129, ""},
        {ShearDialog(), {"1", "0", "0"}, 0, "z", 0, "z <> 0 ! (130)"},
        {ShearDialog(), {"1", "0", "0"}, 1, "z", 0, "x <> 0 ! (130)"},
        {ShearDialog(), {"0", "1", "0"}, 2, "z", 0, "y <> 0 ! (130)"},
    };
    // One cube serves all cases, as none of them may change it; the protocol is compared once
    // after the loop.
    Build({Cube});
    const std::vector<std::string> before = ProtocolTexts();
    for (const Case& c : cases) {
        const std::string name = c.dialog.windowName + " " + c.field + " " + c.texts.front();
        const DialogVerdict v = Confirm(c.dialog, c.texts, c.plane, false);
        ASSERT_FALSE(v.ok) << name;
        // Stops before a field index of -1 is converted to size_t and used to read outside the
        // fields.
        ASSERT_GE(v.fieldIndex, 0) << name;
        EXPECT_EQ(c.dialog.fields[static_cast<size_t>(v.fieldIndex)].name, c.field) << name;
        EXPECT_EQ(v.failure.message, c.message) << name;
        EXPECT_EQ(v.failure.literal, c.literal) << name;
    }
    EXPECT_EQ(ProtocolTexts(), before);
    ClearSelection();
    // With nothing chosen the change reports that it did nothing, even when called directly
    // without the checks of a dialog.
    EXPECT_FALSE(ChangeChosenObject(ObjectChange::Scale, {}, false).changed);
    EXPECT_EQ(ProtocolTexts(), before);
}

}  // namespace
}  // namespace kiv
