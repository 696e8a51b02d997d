// The split-along-a-curve dialog without its window: the texts its direction
// choice sets and the checks OK makes, in their order.

#include "dialogs/curve_split_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "display/view_state.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"

namespace kiv::test {
namespace {

using CurveSplitDialogTest = ModelTest;

// Checks the logic behind the split dialog in three steps: a direction choice fills the three
// direction fields, the entries are tested in a fixed order and yield a world unit vector, and the
// line of sight is offered as a direction. Typed directions count in the active user system unless
// the world box is set, so the last two tests share a helper that activates a turned system. The
// active system and the view direction are global state that each test sets before calling.
TEST_F(CurveSplitDialogTest, AnAxisChoicePutsItsUnitVectorIntoTheFields) {
    const DialogDescription& d = CurveSplitDialog();
    ASSERT_EQ(d.fields.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(d.fields[i].tag, static_cast<int>(7 + i));
    struct Row {
        int item;
        std::vector<std::string> texts;
    };
    // The three axis rows overwrite all three fields; the others must leave the placeholder texts
    // a, b and c untouched.
    const std::vector<Row> rows{{SplitAlongX, {"1", "0", "0"}},  {SplitAlongY, {"0", "1", "0"}},
                                {SplitAlongZ, {"0", "0", "1"}},  {SplitNormalToPlane, {"a", "b", "c"}},
                                {SplitAnyDirection, {"a", "b", "c"}}, {SplitLineOfSight, {"a", "b", "c"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        DialogEntries e;
        // Names and texts are parallel by index, so the three fields must be listed in the same
        // order in both.
        e.fieldNames = {"tx", "ty", "tz"};
        e.texts = {"a", "b", "c"};
        e.choiceNames = {"modell", "CHpoly", "RGs"};
        e.choices = {row.item, 0, 0};
        d.choiceClicked("modell", e);
        EXPECT_EQ(e.texts, row.texts);
        const bool picks = row.item == SplitNormalToPlane || row.item == SplitAnyDirection;
        // A caption exists exactly for the two choices that need a pick in the drawing.
        EXPECT_EQ(DirectionPickCaption(row.item).english.empty(), !picks);
    }
}

// A system whose x, y and z axes are the world's y, z and x axes.
void ActivateTurnedSystem() {
    // The node is linked into the model's list and also made active. Resetting ActiveUserSystem
    // later only deactivates it; the node stays in the list.
    BKSliste* system = NewNode<BKSliste>();
    system->name = "BKS1";
    system->xAxis = {0, 1, 0};
    system->yAxis = {0, 0, 1};
    system->zAxis = {1, 0, 0};
    Append(system, model().UserSystemsHead, model().UserSystemsTail);
    model().ActiveUserSystem = system;
}

TEST_F(CurveSplitDialogTest, TheChecksRefuseInOrderAndGiveAWorldUnitDirection) {
    ASSERT_TRUE(RunProtocolLines({"EW rot,1,Projekt", "  S(10,10,10)", "POLY4 blau,1,Projekt", "  T(5,5,0)",
                                  "STRECKE rot,1,Projekt", "  DEF(0,0,0,1,1,1)"}));
    // The objects stand in the order of the protocol lines, so following next from the head gives
    // cube, square and segment.
    Objektdaten* cube = model().ObjectListHead;
    Objektdaten* square = cube->next;
    Objektdaten* segment = square->next;
    struct Row {
        const char* name;
        Vector3 typed;
        bool userSystem, world;
        Objektdaten* guide;
        Objektdaten* object;
        CurveSplitEntryCheck check;
        Vector3 direction;
    };
    // The order of the checks shows in rows with several faults: the zero direction also lacks
    // guide and object yet reports NoDirection, and (1,1,0) lacks an object yet reports
    // GuideParallel. For the turned system, (0,2,0) is twice its y axis, (0,0,2) in the world, and
    // is returned as (0,0,1). With the world box set it stays in the square's plane and is
    // refused.
    const std::vector<Row> rows{
        {"zero before anything", {0, 0, 0}, false, false, nullptr, nullptr, CurveSplitEntryCheck::NoDirection, {}},
        {"no guide", {0, 0, 1}, false, false, nullptr, cube, CurveSplitEntryCheck::NoGuide, {}},
        {"a segment guides nothing", {0, 0, 1}, false, false, segment, cube, CurveSplitEntryCheck::NoGuide, {}},
        {"direction in the guide's plane", {1, 1, 0}, false, false, square, nullptr,
         CurveSplitEntryCheck::GuideParallel, {}},
        {"no object", {0, 0, 1}, false, false, square, nullptr, CurveSplitEntryCheck::NoObject, {}},
        {"the guide itself", {0, 0, 1}, false, false, square, square, CurveSplitEntryCheck::NoObject, {}},
        {"ready, made unit", {0, 0, -3}, false, false, square, cube, CurveSplitEntryCheck::Ready, {0, 0, -1}},
        {"user y is world z", {0, 2, 0}, true, false, square, cube, CurveSplitEntryCheck::Ready, {0, 0, 1}},
        {"world box keeps y", {0, 2, 0}, true, true, square, cube, CurveSplitEntryCheck::GuideParallel, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts without a user system, so one activated by an earlier row cannot affect
        // it.
        model().ActiveUserSystem = nullptr;
        if (row.userSystem) ActivateTurnedSystem();
        // The start value is no unit vector, so a Ready row passes only if the check really writes
        // the direction.
        Vector3 d{9, 9, 9};
        EXPECT_EQ(CheckCurveSplitEntries(row.typed, row.world, row.guide, row.object, d), row.check);
        if (row.check == CurveSplitEntryCheck::Ready) {
            EXPECT_LT(PointDistance(d, row.direction), 1e-12L);
        }
    }
}

// The line of sight points from the scene to the viewer, in the user system unless world.
TEST_F(CurveSplitDialogTest, TheLineOfSightIsAgainstTheViewDirection) {
    // Already of length 1, since 0.36 + 0.64 = 1, so the expected results need no scaling.
    view().ViewDirection = {0.6L, 0, -0.8L};
    ActivateTurnedSystem();
    EXPECT_LT(PointDistance(LineOfSight(true), {-0.6L, 0, 0.8L}), 1e-15L);
    // The reversed direction (-0.6, 0, 0.8) is measured along the system's axes: 0 along its x
    // (world y), 0.8 along its y (world z) and -0.6 along its z (world x).
    EXPECT_LT(PointDistance(LineOfSight(false), {0, 0.8L, -0.6L}), 1e-15L);
}

}  // namespace
}  // namespace kiv::test
