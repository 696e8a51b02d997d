// Deleting chosen objects on a model built from protocol lines: the lines that
// leave the protocol, undo bringing them back as they were, faded-out objects
// shown first, and the question before everything goes.

#include "commands/object_deletion.h"

#include <gtest/gtest.h>

#include "commands/hiding_commands.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/undo_history.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

const std::vector<std::string> Scene = {"STRECKE rot,1,Projekt",  "  DEF(0,0,0,0,4,0)", "STRECKE gelb,2,Projekt",
                                        "  DEF(0,0,1,0,4,1)",     "STRECKE blau,3,Projekt", "  DEF(0,0,2,0,4,2)"};

class ObjectDeletionTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
        Build(Scene);
    }
    static void Choose(std::initializer_list<int> numbers) {
        ModelState& m = model();
        for (const int n : numbers) AppendSelectionEntry(ObjectNumber(n), m.SelectionHead, m.SelectionTail);
        prefs().SelectionPreset = 1;
    }
    // The scene without the objects of the given numbers (1 to 3).
    static std::vector<std::string> SceneWithout(std::initializer_list<int> numbers) {
        std::vector<std::string> kept;
        for (size_t i = 0; i < Scene.size(); ++i)
            if (std::find(numbers.begin(), numbers.end(), static_cast<int>(i / 2) + 1) == numbers.end())
                kept.push_back(Scene[i]);
        return kept;
    }
};

TEST_F(ObjectDeletionTest, DeletedLinesComeBackByUndoExactly) {
    for (const std::initializer_list<int> chosen : {std::initializer_list<int>{2}, {1, 3}}) {
        Choose(chosen);
        CmdDeleteObjects();
        EXPECT_EQ(ProtocolTexts(), SceneWithout(chosen));
        EXPECT_EQ(model().ObjectCount, 3 - static_cast<int>(chosen.size()));
        EXPECT_EQ(model().SelectionHead, nullptr);
        Undo();
        EXPECT_EQ(ProtocolTexts(), Scene);
        EXPECT_EQ(model().ObjectCount, 3);
    }
}

// Every visible object chosen while one is faded out: that one is shown again
// and is all that stays.
TEST_F(ObjectDeletionTest, TheFadedObjectIsShownBeforeTheVisibleOnesGo) {
    Choose({3});
    CmdHideObjects();
    ASSERT_EQ(model().HiddenObjectCount, 1);
    ClearSelection();
    Choose({1, 2});
    CmdDeleteObjects();
    EXPECT_EQ(ProtocolTexts(), SceneWithout({1, 2}));
    ASSERT_EQ(model().ObjectCount, 1);
    EXPECT_EQ(model().HiddenObjectCount, 0);
    EXPECT_EQ(model().ObjectListHead->visible, 1);
    EXPECT_EQ(ui.newProjectsStarted(), 0);
}

// Deleting every object asks first: yes starts a new project, no keeps all.
TEST_F(ObjectDeletionTest, DeletingEverythingAsksFirst) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        ui.queueAnswer(answer);
        Choose({1, 2, 3});
        CmdDeleteObjects();
        ASSERT_FALSE(ui.questions().empty());
        EXPECT_EQ(ui.questions().back(), "Really delete all?");
        if (answer == Answer::No) {
            EXPECT_EQ(ProtocolTexts(), Scene);
            EXPECT_EQ(model().ObjectCount, 3);
        } else {
            EXPECT_EQ(ProtocolTexts(), std::vector<std::string>{});
            EXPECT_EQ(model().ObjectCount, 0);
            EXPECT_EQ(ui.newProjectsStarted(), 1);
        }
    }
}

// A project of one object asks even when that object alone is chosen.
TEST_F(ObjectDeletionTest, TheLastObjectIsDeletedOnlyAfterTheQuestion) {
    Choose({1, 2});
    CmdDeleteObjects();
    ASSERT_EQ(model().ObjectCount, 1);
    const size_t asked = ui.questions().size();
    ui.queueAnswer(Answer::No);
    Choose({1});
    CmdDeleteObjects();
    EXPECT_EQ(ui.questions().size(), asked + 1);
    EXPECT_EQ(ProtocolTexts(), SceneWithout({1, 2}));
}

}  // namespace
}  // namespace kiv
