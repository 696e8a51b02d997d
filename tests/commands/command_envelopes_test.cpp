// What each frame of a menu command resets before and after the command, and
// what a pop-up on an object keeps for it.

#include "commands/command_envelopes.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/menu_command_fixture.h"

namespace kiv {
namespace {

using Envelope = std::function<void(const MenuCommand&, CommandId)>;

// Filled inside the command callback, because the envelope resets the same state again before it
// returns.
struct Seen {
    bool ran = false;
    bool popupObject = false;  // the object the pop-up was opened on
    bool textsPickable = false;
};

// SetUp draws two segments and leaves Undo as the last menu item, so finding Redo there later
// proves that an envelope recorded its own command.
class CommandEnvelopesTest : public test::MenuCommandTest {
protected:
    void SetUp() override {
        MenuCommandTest::SetUp();
        DrawSegments(2);
        lastCommand().LastMenuItem = CommandId::Undo;
    }
    // Hands the envelope a command that only samples the state. If the envelope never calls it,
    // every field keeps its false default.
    Seen Run(const Envelope& envelope) {
        Seen seen;
        envelope(
            [&] {
                seen.ran = true;
                seen.popupObject = pick().PickedObject != nullptr;
                seen.textsPickable = prefs().TextObjectsPickable != 0;
            },
            CommandId::Redo);
        return seen;
    }
};

// One table covers the envelopes, two of them both from the menu and from a pop-up or with and
// without texts, since the start state decides what the command finds.
TEST_F(CommandEnvelopesTest, EachEnvelopeResetsItsOwnPartOfThePickState) {
    struct Case {
        const char* name;
        Envelope envelope;
        bool fromPopup;
        // The first two columns are compared with what the command saw while it ran, the last two
        // with what is left afterwards.
        bool seesPopupObject, textsPickable, pickedAfter, selectionAfter;
    };
    // Binds the third argument of RunOnObjectSet so that it fits the two-argument Envelope type.
    const auto objectSet = [](bool withTexts) {
        return [withTexts](const MenuCommand& c, CommandId s) { RunOnObjectSet(c, s, withTexts); };
    };
    const std::vector<Case> cases = {
        {"remembered", RunRemembered, false, true, false, true, true},
        {"reset picks", RunThenResetPicks, true, true, false, false, true},
        {"clear selection", RunThenClearSelection, true, true, false, false, false},
        {"measurement", RunMeasurement, false, false, false, false, true},
        {"measurement from a pop-up", RunMeasurement, true, true, false, false, true},
        {"object set with texts", objectSet(true), false, false, true, false, false},
        {"object set from a pop-up", objectSet(false), true, true, false, false, false},
        {"may leave one object", RunMayLeaveOneObject, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        // Earlier cases may have cleared the selection or the picked object, so both are set up
        // anew. PickedObject is set in every case and SelectionPreset alone marks a pop-up: with 0
        // the measurement sees a null object, with 1 it sees Object(0).
        ClearSelection();
        Select(Object(0));
        pick().PickedObject = Object(0);
        prefs().SelectionPreset = c.fromPopup ? 1 : 0;
        // The previous case left Redo here, which would let the last check pass without a write.
        lastCommand().LastMenuItem = CommandId::Undo;
        const Seen seen = Run(c.envelope);
        EXPECT_TRUE(seen.ran) << c.name;
        EXPECT_EQ(seen.popupObject, c.seesPopupObject) << c.name;
        EXPECT_EQ(seen.textsPickable, c.textsPickable) << c.name;
        EXPECT_EQ(pick().PickedObject != nullptr, c.pickedAfter) << c.name;
        EXPECT_EQ(!Selection().empty(), c.selectionAfter) << c.name;
        EXPECT_EQ(prefs().TextObjectsPickable, 0) << c.name;
        EXPECT_EQ(lastCommand().LastMenuItem, CommandId::Redo) << c.name;
    }
}

// The pop-up's object lies in no selection: nothing to apply the command to.
TEST_F(CommandEnvelopesTest, AnObjectSetFromAPopupWithNothingSelectedOnlyRedraws) {
    // The pop-up is opened without a preceding Select, so the object set is empty.
    PopupOn(Object(0));
    const int drawnBefore = drawing.lists;
    const Seen seen = Run([](const MenuCommand& c, CommandId s) { RunOnObjectSet(c, s, true); });
    EXPECT_FALSE(seen.ran);
    EXPECT_GT(drawing.lists, drawnBefore);
    EXPECT_EQ(pick().PickedObject, nullptr);
    EXPECT_EQ(prefs().SelectionPreset, 0);
    EXPECT_EQ(prefs().TextObjectsPickable, 0);
    // A command that did not run must not be remembered either.
    EXPECT_EQ(lastCommand().LastMenuItem, CommandId::Undo);
}

TEST_F(CommandEnvelopesTest, ACommandThatLeavesOneObjectDrawsItUnselected) {
    Select(Object(0));
    Select(Object(1));
    const int drawnBefore = drawing.lists;
    // The command hides the second segment, as a decomposition might replace two objects by one.
    RunMayLeaveOneObject(
        [] {
            // The visible flag and the hidden count are changed together, as the model keeps both.
            Object(1)->visible = 0;
            ++model().HiddenObjectCount;
        },
        CommandId::None);
    EXPECT_GT(drawing.lists, drawnBefore);
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(lastCommand().LastMenuItem, CommandId::Undo);  // no item given: the last one stays
}

}  // namespace
}  // namespace kiv
