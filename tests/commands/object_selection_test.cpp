// Choosing the objects of a command by scripted picks in the front view: what
// ends in the selection, with which ok and key, and the choice of operands.

#include "commands/object_selection.h"

#include <gtest/gtest.h>

#include "core/object_lists.h"
#include "core/preferences.h"
#include "core/status_texts.h"
#include "picking/pick_scene_fixture.h"
#include "platform/message_window.h"

namespace kiv {
namespace {

// Three segments along y at heights 1, 3 and 5.
const std::vector<std::string> ThreeSegments = {"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,5,1)",
                                                "STRECKE rot,1,Projekt", "  DEF(0,1,3,0,5,3)",
                                                "STRECKE rot,1,Projekt", "  DEF(0,1,5,0,5,5)"};

// Runs the selection functions against a scripted user: clicks and keys are queued first, the
// function then uses them up, and the test looks at ok, key, the selection list and the recorded
// status texts, highlights and messages. Objects are named by their number in the object list,
// counted from 1, both in the scripts and in the results. Locking a group or fading an object is
// done directly on the built object, before the call.
class ObjectSelectionTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        // Has to follow the base class's SetUp, and the expected status texts are the English
        // ones.
        prefs().CurrentLanguage = 0;
    }
    // Clicks at y = 3, well inside the segments, at the height of segment k: 1 gives z = 1, 2
    // gives 3 and 3 gives 5.
    void ClickSegment(int k) { ClickAt({0, 3, 1.0L + 2 * (k - 1)}); }
    // Keeps the order of the selection list, not that of the object list, so a test can also see
    // the order in which objects were chosen.
    std::vector<int> Selected() const {
        std::vector<int> numbers;
        for (SelectionEntry* e : Walk(model().SelectionHead, model().SelectionTail))
            numbers.push_back(static_cast<int>(IndexOf(e->object, model().ObjectListHead, model().ObjectListTail)));
        return numbers;
    }
};

// With nothing chosen, Enter stands for all objects that are visible and not locked. Picking
// segment 2 twice leaves nothing chosen, so the Enter after it takes 1, 2 and 3. The fade-out
// prompt is the exception: there Enter alone ends like Esc, with ok 0 and key 27.
TEST_F(ObjectSelectionTest, EachWayOfEndingTheChoiceLeavesItsSelection) {
    enum Change { Nothing, LockSecond, FadeFirst };
    struct Case {
        const char* name;
        std::string prompt;
        Change change;
        std::vector<int> script;  // 1 to 3 click a segment, else a key
        uint8_t ok;
        uint16_t key;
        std::vector<int> selected;
    };
    const std::vector<Case> cases = {
        {"two picks, Enter", "TURN:", Nothing, {1, 3, 13}, 1, 13, {1, 3}},
        {"a second pick deselects; Enter then takes all", "TURN:", Nothing, {2, 2, 13}, 1, 13, {1, 2, 3}},
        {"Space takes the last visible object", "TURN:", Nothing, {32, 13}, 1, 13, {3}},
        {"Esc after a pick cancels", "TURN:", Nothing, {1, 27}, 0, 27, {}},
        {"Enter alone does not fade out everything", "FADE OUT OBJECT(S):", Nothing, {13}, 0, 27, {}},
        {"Enter alone passes over a locked group", "TURN:", LockSecond, {13}, 1, 13, {1, 3}},
        {"Enter alone passes over faded objects", "TURN:", FadeFirst, {13}, 1, 13, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test, so the scene is taken down and set up by hand to give each a
        // fresh model and an empty script. The framework's own TearDown then matches the last
        // SetUp.
        TearDown();
        SetUp();
        Build(ThreeSegments);
        // A group of -1 marks the object as locked.
        if (c.change == LockSecond) ObjectNumber(2)->group = -1;
        // The comma puts both changes under the if: the flag and the count of hidden objects have
        // to agree.
        if (c.change == FadeFirst) ObjectNumber(1)->visible = 0, ++model().HiddenObjectCount;
        for (const int step : c.script)
            if (step <= 3) ClickSegment(step);
            else ui.queueKey(static_cast<uint16_t>(step));
        // No case expects 9 or 99, so an output that was not written shows up as a failure.
        uint8_t ok = 9;
        uint16_t key = 99;
        SelectObjects(c.prompt, ok, key);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(Selected(), c.selected);
        // A pick left in the queue would mean that the choice ended before the script did.
        EXPECT_FALSE(ui.picksLeft());
    }
}

// The second click on segment 1 takes it out again and causes a redraw. That accounts for the
// three texts in the middle: the model's own status, the prompt, and the text for a choice under
// way, since segment 2 is still chosen. At the end the text from before the command returns.
TEST_F(ObjectSelectionTest, TheStatusLineNamesTheCommandWhileSomethingIsChosen) {
    Build(ThreeSegments);
    SetStatusText("before");
    ClickSegment(1);
    ClickSegment(2);
    ClickSegment(1);  // out again
    ui.queueKey(13);
    uint8_t ok = 0;
    uint16_t key = 0;
    SelectObjects("TURN: all <enter>", ok, key);
    const std::string some = "TURN: select some objects <enter>, cancel <esc>";
    const std::vector<std::string> expected = {"TURN: all <enter>", some, some, ModelStatusText(),
                                               "TURN: all <enter>", some, "before"};
    const std::vector<std::string>& history = ui.statusHistory();
    // Building the scene may have left texts of its own, so just the last seven are compared. This
    // check must come first, or the iterator below could lie before the beginning of the history.
    ASSERT_GE(history.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(history.end() - expected.size(), history.end()), expected);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_EQ(recorder.highlighted.back(), ObjectNumber(2));  // the rest highlighted after the redraw
}

// With a single object there is nothing to choose: ok is 1 and key is set to 0, though no key was
// pressed. The script is empty, and the count of waits shows that no pick was asked for.
TEST_F(ObjectSelectionTest, ALoneObjectIsTakenWithoutAsking) {
    Build({"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,5,1)"});
    uint8_t ok = 0;
    uint16_t key = 99;
    SelectObjects("TURN:", ok, key);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_EQ(ui.picksWaited(), 0);
}

TEST_F(ObjectSelectionTest, TheObjectsOfAPopUpAreTakenAsTheyAre) {
    Build(ThreeSegments);
    // Entry 2 is neither the first nor the last object, so the result differs from what taking all
    // objects or the last visible one would give.
    AppendSelectionEntry(ObjectNumber(2), model().SelectionHead, model().SelectionTail);
    prefs().SelectionPreset = 1;
    uint8_t ok = 0;
    uint16_t key = 99;
    SelectObjectsUnlessPreset("TURN:", ok, key);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_EQ(ui.picksWaited(), 0);
}

// Two segments and three unit cubes, the second cube in a locked group.
const std::vector<std::string> SegmentsAndCubes = {
    "STRECKE rot,1,Projekt", "  DEF(0,1,1,0,5,1)", "EW rot,1,Projekt",    "  T(0,7,0)",      "EW rot,1,Projekt",
    "  T(0,9,0)",            "EW rot,1,Projekt",    "  T(0,11,0)",         "PUNKT rot,1,Projekt", "  S(0.2,0.2,0.2)",
    "  T(0,3,3)"};

// The kind decides which objects are candidates: here kind 1 takes the segment and the cubes,
// kinds 2 and 3 the cubes, and kind 4 finds none. The result is true just when two candidates
// remain after locked ones are passed over. With three the answer is false, yet they stay in the
// selection, so a caller cannot take a false result to mean an empty list.
TEST_F(ObjectSelectionTest, TheTwoOperandsAreFoundOnlyWhenThereAreExactlyTwo) {
    struct Case {
        uint8_t kind;
        bool lockSecondCube;
        bool result;
        std::vector<int> selected;
    };
    for (const Case& c : std::vector<Case>{{1, true, false, {1, 2, 4}},
                                           {2, false, false, {2, 3, 4}},
                                           {2, true, true, {2, 4}},
                                           {3, true, true, {2, 4}},
                                           {4, true, false, {}}}) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " lock " << c.lockSecondCube);
        TearDown();
        SetUp();
        Build(SegmentsAndCubes);
        // Lines that begin with blanks belong to the object above them, so the eleven lines make
        // five objects. The numbers expected above rest on this count.
        ASSERT_EQ(Length(model().ObjectListHead, model().ObjectListTail), 5) << model().ErrorText;
        if (c.lockSecondCube) ObjectNumber(3)->group = -1;
        EXPECT_EQ(AutoSelectTwoObjects(c.kind), c.result);
        EXPECT_EQ(Selected(), c.selected);
    }
}

// The kind matters again: object 1 is refused for kind 2 but accepted for kind 1. A refusal leaves
// the selection as it was and shows one message; the first two reasons share a text, and the
// repeated object has its own.
TEST_F(ObjectSelectionTest, AnOperandIsRefusedWhenLockedNoSolidOrChosenTwice) {
    Build(SegmentsAndCubes);
    ObjectNumber(3)->group = -1;
    EXPECT_EQ(AddOperandToSelection(ObjectNumber(1), 2), 0);  // no solid
    EXPECT_EQ(AddOperandToSelection(ObjectNumber(3), 2), 0);  // locked
    EXPECT_EQ(AddOperandToSelection(ObjectNumber(2), 2), 1);
    EXPECT_EQ(AddOperandToSelection(ObjectNumber(2), 2), 0);  // twice
    EXPECT_EQ(AddOperandToSelection(ObjectNumber(1), 1), 1);
    // The entries stand in the order in which they were accepted.
    EXPECT_EQ(Selected(), (std::vector<int>{2, 1}));
    std::vector<std::string> shown;
    for (const MessageRequest& r : ui.messages()) shown.push_back(r.text);
    EXPECT_EQ(shown, (std::vector<std::string>{MessageText(20), MessageText(20), MessageText(79)}));
}

// The curve runs through (0, t, 1) for t from 0 to 4, an open polyline. One cube among the chains
// is enough to make the answer false, and so is an empty selection.
TEST_F(ObjectSelectionTest, ChainsAreSegmentsAndSortedPolylines) {
    Build({"STRECKE rot,1,Projekt", "  DEF(0,1,1,0,5,1)", "KURVE rot,1,Projekt", "  DEF(0,t,1,0,4,4)",
           "EW rot,1,Projekt"});
    EXPECT_FALSE(AllSelectedAreChains());  // nothing selected
    ModelState& m = model();
    AppendSelectionEntry(ObjectNumber(1), m.SelectionHead, m.SelectionTail);
    AppendSelectionEntry(ObjectNumber(2), m.SelectionHead, m.SelectionTail);
    EXPECT_TRUE(AllSelectedAreChains());
    AppendSelectionEntry(ObjectNumber(3), m.SelectionHead, m.SelectionTail);
    EXPECT_FALSE(AllSelectedAreChains());
}

}  // namespace
}  // namespace kiv
