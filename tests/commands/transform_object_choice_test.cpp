// The objects radio group of the transformation dialogs as a model: each item
// against the selection it leaves and the count label it shows.

#include "commands/transform_object_choice.h"

#include <gtest/gtest.h>

#include "core/groups.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// Segments at heights 1, 3 and 5; the third in group "Dach"; a text object last.
const std::vector<std::string> Scene = {"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,5,1)",
                                        "STRECKE rot,1,Projekt", "  DEF(0,1,3,0,5,3)",
                                        "STRECKE rot,1,Dach",    "  DEF(0,1,5,0,5,5)",
                                        "TEXT 0,1,Projekt",      "  DEF(0,3,8,0,0,0,0,12,Arial,Text)"};

// Both dialog functions take the window and a state whose item index goes in and whose label,
// colour and index are read back. The caption set here has to reappear in the select prompt and as
// the title of the group request.
class TransformObjectChoiceTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
        window.caption = "Rotation";
    }
    // Gives object numbers counted from 1, in selection order and not in scene order: picking the
    // third segment and then the first yields {3, 1}.
    std::vector<int> Selected() const {
        std::vector<int> numbers;
        for (SelectionEntry* e : Walk(model().SelectionHead, model().SelectionTail))
            numbers.push_back(static_cast<int>(IndexOf(e->object, model().ObjectListHead, model().ObjectListTail)));
        return numbers;
    }
    ObjectChoiceWindow window;
};

TEST_F(TransformObjectChoiceTest, EachItemChoosesItsObjectsAndShowsTheirCount) {
    // The changes are made after the scene is built, so one scene serves cases with a locked group
    // or a faded object.
    enum Change { Nothing, LockDach, FadeFirst };
    struct Case {
        const char* name;
        int item;
        Change change;
        std::vector<int> script;  // 1 to 3 click a segment, else a key
        std::optional<std::string> group;
        std::vector<int> selected;
        std::string label;
        CountColour colour;
        // The value -1 means that no radio item stays chosen.
        int itemAfter;
    };
    const auto Lime = CountColour::Lime;
    const auto Red = CountColour::Red;
    // Locking "Dach" takes object 3 out and fading takes object 1 out, so both leave three of the
    // four objects. Nothing chosen always reads "0 !" in red, but only Esc in the select item also
    // clears the radio group; a cancelled group choice keeps its item.
    const std::vector<Case> cases = {
        {"last", ObjectsLast, Nothing, {}, {}, {4}, "1", Lime, ObjectsLast},
        {"all: text objects in, a locked group out", ObjectsAll, LockDach, {}, {}, {1, 2, 4}, "3", Lime, ObjectsAll},
        {"all: faded objects out", ObjectsAll, FadeFirst, {}, {}, {2, 3, 4}, "3", Lime, ObjectsAll},
        {"select two", ObjectsSelect, Nothing, {3, 1, 13}, {}, {3, 1}, "2", Lime, ObjectsSelect},
        {"select, Enter alone takes all", ObjectsSelect, LockDach, {13}, {}, {1, 2, 4}, "3", Lime, ObjectsSelect},
        {"select, Esc", ObjectsSelect, Nothing, {27}, {}, {}, "0 !", Red, -1},
        {"group", ObjectsGroup, Nothing, {}, "Dach", {3}, "1", Lime, ObjectsGroup},
        {"locked group", ObjectsGroup, LockDach, {}, "Dach", {}, "0 !", Red, ObjectsGroup},
        {"group choice cancelled", ObjectsGroup, Nothing, {}, std::nullopt, {}, "0 !", Red, ObjectsGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Build(Scene);
        // A negative group number marks the group as locked.
        if (c.change == LockDach) ObjectNumber(3)->group = -GroupNumber("Dach");
        // The model counts its hidden objects separately, so the counter has to move together with
        // the flag.
        if (c.change == FadeFirst) ObjectNumber(1)->visible = 0, ++model().HiddenObjectCount;
        // Step n clicks the middle of segment n, at y = 3 and z = 1 + 2(n - 1), so 3 gives z = 5.
        // The keys 13 and 27 are above 3 and go to the key queue.
        for (const int step : c.script)
            if (step <= 3) ClickAt({0, 3, 1.0L + 2 * (step - 1)});
            else ui.queueKey(static_cast<uint16_t>(step));
        if (c.group) ui.queueGroupChoice({true, *c.group, ""});  // else the choice is cancelled
        ObjectChoiceState state{c.item, "", CountColour::Red};
        ApplyObjectChoice(window, state);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(state.countText, c.label);
        EXPECT_EQ(state.colour, c.colour);
        EXPECT_EQ(state.itemIndex, c.itemAfter);
        const ModelState& m = model();
        // A choice that found objects must also leave a list of made objects with one entry for
        // each.
        if (m.SelectionHead) {
            EXPECT_EQ(Length(m.MadeObjectsHead, m.MadeObjectsTail), long(c.selected.size()));
        }
        // Must be 0 after every item, including those that take the text object into the
        // selection.
        EXPECT_EQ(prefs().TextObjectsPickable, 0);
        if (c.item == ObjectsGroup) {
            ASSERT_FALSE(ui.groupRequests().empty());
            EXPECT_EQ(ui.groupRequests().back().title, "Rotation");
        }
    }
}

// Esc ends the pick at once; the prompt is then looked up in the history, with the window's
// caption in front.
TEST_F(TransformObjectChoiceTest, TheSelectPromptNamesTheDialog) {
    Build(Scene);
    ui.queueKey(27);
    ObjectChoiceState state{ObjectsSelect, "", CountColour::Lime};
    ApplyObjectChoice(window, state);
    const std::vector<std::string>& history = ui.statusHistory();
    EXPECT_NE(std::find(history.begin(), history.end(), "Rotation: all <enter>, select some objects <enter>, cancel <esc>"),
              history.end());
}

// Unlike the last item of the other dialog, which takes the text object 4, the last object here is
// the last one that is no text, so the full scene also gives 3. A single click completes the
// select item without Enter.
TEST_F(TransformObjectChoiceTest, OneObjectItemsChooseTheLastOrThePickedObject) {
    struct Case {
        const char* name;
        int item;
        std::vector<std::string> lines;
        std::vector<int> script;
        std::vector<int> selected;
        std::string label;
        int itemAfter;
    };
    // Each object takes two lines, so the first six are the three segments without the text
    // object.
    const std::vector<std::string> segments(Scene.begin(), Scene.begin() + 6);
    const std::vector<Case> cases = {
        {"last", SingleObjectLast, segments, {}, {3}, "1", SingleObjectLast},
        {"last is a text object", SingleObjectLast, Scene, {}, {3}, "1", SingleObjectLast},
        {"select", SingleObjectSelect, segments, {2}, {2}, "1", SingleObjectSelect},
        {"select, Esc", SingleObjectSelect, segments, {27}, {}, "0 !", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Build(c.lines);
        // The choice redraws first; the click is aimed at the picture the pick waits on.
        bool queued = false;
        // The flag lets the script be queued at the first wait only; a further wait would
        // otherwise add the same click or key again.
        ui.onPickWait([&] {
            if (queued) return;
            queued = true;
            for (const int step : c.script)
                if (step <= 3) ClickAt({0, 3, 1.0L + 2 * (step - 1)});
                else ui.queueKey(static_cast<uint16_t>(step));
        });
        // Starting with lime means that the red expected after Esc has to come from the call.
        ObjectChoiceState state{c.item, "", CountColour::Lime};
        ApplySingleObjectChoice(window, state);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(state.countText, c.label);
        EXPECT_EQ(state.colour, c.label == "1" ? CountColour::Lime : CountColour::Red);
        EXPECT_EQ(state.itemIndex, c.itemAfter);
    }
}

// The selection is filled directly, with no picking, as if made before the dialog opened.
TEST_F(TransformObjectChoiceTest, APresetIsCountedButAOneObjectDialogRefusesTwo) {
    Build(Scene);
    ModelState& m = model();
    AppendSelectionEntry(ObjectNumber(1), m.SelectionHead, m.SelectionTail);
    AppendSelectionEntry(ObjectNumber(2), m.SelectionHead, m.SelectionTail);
    // Starts with an item chosen and in red, so the -1 and the lime below must both be set by the
    // call.
    ObjectChoiceState state{ObjectsAll, "", CountColour::Red};
    ShowPreselectedCount(PresetAnyCount, state);
    EXPECT_EQ(state.countText, "2");
    EXPECT_EQ(state.colour, CountColour::Lime);
    EXPECT_EQ(state.itemIndex, -1);
    // The same two objects are counted again under the one-object rule: the label falls to "0 !"
    // although the selection list still holds both.
    ShowPreselectedCount(PresetOneObject, state);
    EXPECT_EQ(state.countText, "0 !");
    EXPECT_EQ(state.colour, CountColour::Red);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));  // kept for OK
}

}  // namespace
}  // namespace kiv
