// Reading the corner and edge dialog: which fields each layout reads, the
// refusals, and what OK starts.

#include "dialogs/corner_edge_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/preferences.h"
#include "support/headless_fixture.h"

namespace kiv::test {
namespace {

using CornerEdgeDialog = HeadlessModelTest;

// Exercises the corner and edge dialog at three points: reading the four text fields into values
// or a refusal, choosing the visible fields and the focus, and running the action behind OK. The
// mode and, for an edge, the chamfer or rounding model decide which fields count. Reading and
// layout are checked from tables, while the actions are replaced by recording callbacks in the
// shared dialog state, which the last test has to empty again.
constexpr auto Edge = CornerEdgeMode::Edge;
constexpr auto Corner = CornerEdgeMode::OneCorner;
constexpr auto All = CornerEdgeMode::AllCorners;

// One row of input texts with the outcome expected for it. The texts are indexed like the dialog
// fields: 0 to 2 are distances, with 2 doubling as the rounding radius, and 3 is the strip count.
// When a refusal is given, a and segments are not compared.
struct ReadingCase {
    const char* name;
    CornerEdgeMode mode;
    int model;
    std::array<std::string, 4> texts;
    std::optional<CornerEdgeRefusal> refusal;  // none: accepted with the values
    std::array<Extended, 3> a;
    int segments;
};

// A refusal lists field, message and beep. Empty fields beep without a message, a distance that is
// too small gives message 133, and a bad strip count gives neither. Hidden fields hold values that
// would be refused if read, such as the 0 in the first row or the x in the corner row.
const std::vector<ReadingCase> ReadingCases{
    {"chamfer ignores a 0 in the hidden radius", Edge, ChamferModel, {"0.1", "0.2", "0", ""}, {}, {0.1L, 0.2L, 0}, 0},
    {"chamfer reads formulas", Edge, ChamferModel, {"1/4", "2*0.1", "", ""}, {}, {0.25L, 0.2L, 0}, 0},
    {"chamfer with an empty second distance beeps", Edge, ChamferModel, {"0.1", " ", "0.3", "4"},
     CornerEdgeRefusal{1, 0, true}, {}, 0},
    {"rounding ignores the hidden distances", Edge, RoundModel, {"", "0", "0.3", "4"}, {}, {0, 0, 0.3L}, 4},
    {"rounding takes 25 strips", Edge, RoundModel, {"0.1", "0.2", "0.3", "25"}, {}, {0, 0, 0.3L}, 25},
    {"rounding refuses 26 strips", Edge, RoundModel, {"0.1", "0.2", "0.3", "26"}, CornerEdgeRefusal{3, 0, false}, {},
     0},
    {"rounding refuses 1 strip", Edge, RoundModel, {"0.1", "0.2", "0.3", "1"}, CornerEdgeRefusal{3, 0, false}, {}, 0},
    {"rounding refuses 3.5 strips", Edge, RoundModel, {"0.1", "0.2", "0.3", "3.5"}, CornerEdgeRefusal{3, 0, false},
     {}, 0},
    {"rounding with an empty strip count beeps", Edge, RoundModel, {"0.1", "0.2", "0.3", ""},
     CornerEdgeRefusal{3, 0, true}, {}, 0},
    {"corner reads three distances", Corner, ChamferModel, {"0.5", "0.25", "1/8", "x"}, {}, {0.5L, 0.25L, 0.125L}, 0},
    {"corner refuses a zero distance", Corner, ChamferModel, {"0.5", "0", "0.1", ""},
     CornerEdgeRefusal{1, 133, false}, {}, 0},
    {"corner refuses a formula below 1e-5", Corner, ChamferModel, {"0.5", "0.5", "1/1000000", ""},
     CornerEdgeRefusal{2, 133, false}, {}, 0},
    {"all corners reads half the shortest edge", All, ChamferModel, {"1.000000000/2", "0", "", ""}, {}, {0.5L, 0, 0},
     0},
};

TEST_F(CornerEdgeDialog, ReadsTheActiveLayoutOnly) {
    for (const ReadingCase& c : ReadingCases) {
        SCOPED_TRACE(c.name);
        CornerEdgeTexts texts{c.texts, c.model};
        const CornerEdgeReading r = ReadCornerEdgeEntries(c.mode, texts, {});
        // Both sides must agree on whether there is a refusal before either optional is
        // dereferenced.
        ASSERT_EQ(r.refusal.has_value(), c.refusal.has_value());
        if (c.refusal) {
            EXPECT_EQ(r.refusal->field, c.refusal->field);
            EXPECT_EQ(r.refusal->message, c.refusal->message);
            EXPECT_EQ(r.refusal->beep, c.refusal->beep);
            // A refused reading has no values worth comparing, so the row ends here.
            continue;
        }
        // The casts are there because EXPECT_NEAR compares doubles, while the values are Extended.
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(static_cast<double>(r.values.a[k]), static_cast<double>(c.a[k]), 1e-12);
        EXPECT_EQ(r.values.segments, c.segments);
    }
}

TEST_F(CornerEdgeDialog, LayoutsAndFocus) {
    struct LayoutCase {
        CornerEdgeMode mode;
        int model;
        std::array<bool, 4> shown;
        bool modelShown;
        int focus;
    };
    // The focus goes to the first visible field, which is 2 for a rounding because its two
    // distances are hidden. The corner row passes RoundModel on purpose: outside edge mode the
    // three distances show regardless of the model, and the model choice is hidden.
    for (const LayoutCase& c : {LayoutCase{Edge, ChamferModel, {true, true, false, false}, true, 0},
                                LayoutCase{Edge, RoundModel, {false, false, true, true}, true, 2},
                                LayoutCase{Corner, RoundModel, {true, true, true, false}, false, 0},
                                LayoutCase{All, ChamferModel, {true, false, false, false}, false, 0}}) {
        const CornerEdgeLayout layout = LayoutOf(c.mode, c.model);
        EXPECT_EQ(layout.fieldShown, c.shown);
        EXPECT_EQ(layout.modelShown, c.modelShown);
        EXPECT_EQ(FirstFocusField(c.mode, c.model), c.focus);
    }
}

// OK passes a1 to the chamfer, minus the radius to the rounding, and the three
// distances to the corner cut; it clears the error label of the corner first.
TEST_F(CornerEdgeDialog, OkStartsTheModesAction) {
    // Both callbacks record into this one list, so it shows the order of the calls as well as
    // their arguments.
    std::vector<std::array<Extended, 3>> calls;
    CornerEdgeDialogState& s = cornerEdgeDialog();
    s.actions.chamferOrRoundEdge = [&](Extended a2, Extended b, int n) { calls.push_back({a2, b, Extended(n)}); };
    s.actions.cutOneCorner = [&](Extended a1, Extended a2, Extended a3) {
        // Checked inside the callback, because the label must already be cleared and
        // PickSolidsOnly already set while the cut runs, not merely afterwards.
        EXPECT_EQ(s.errorField, -1);
        EXPECT_EQ(prefs().PickSolidsOnly, 1);
        calls.push_back({a1, a2, a3});
    };
    const CornerEdgeValues values{{0.1L, 0.2L, 0.3L}, 4};
    RunCornerEdgeAction(Edge, values, ChamferModel);
    RunCornerEdgeAction(Edge, values, RoundModel);
    // Puts an error on field 0 first, so that the check for -1 in the corner callback has
    // something to prove.
    ShowDistanceTooLong(0, 1);
    EXPECT_EQ(s.errorText, prefs().CurrentLanguage == 1 ? "zu groß, höchstens 1.0" : "too long, highest 1.0");
    RunCornerEdgeAction(Corner, values, ChamferModel);
    RunCornerEdgeAction(All, values, ChamferModel);
    // Four runs give three entries, so the AllCorners run reaches neither callback. The chamfer
    // passes the second distance first, {0.2, 0.1, 0}; the rounding passes the same 0.2, then -0.3
    // and 4 strips. Exact comparison works because the values are only handed on or negated.
    const std::vector<std::array<Extended, 3>> expected{{0.2L, 0.1L, 0}, {0.2L, -0.3L, 4}, {0.1L, 0.2L, 0.3L}};
    EXPECT_EQ(calls, expected);
    // The pick filter that was on during the corner cut must be off again once the actions are
    // done.
    EXPECT_EQ(prefs().PickSolidsOnly, 0);
    // The callbacks hold references to locals of this test, while the dialog state outlives it;
    // they must be dropped before returning.
    s.actions = {};
}

}  // namespace
}  // namespace kiv::test
