// The menu commands that do their own work, driven through their menu items in
// the shown main window: undo, redo, back to the beginning and redraw, the
// extended snap with its tick, preference and icon, and an undo asked for
// while a command waits for a pick.

#include "app/edit_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>
#include <string>
#include <vector>

#include "app/command_runner.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/preferences.h"
#include "display/view_state.h"
#include "picking/pick_wait.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

class EditCommandsTest : public test::PickWindowTest {
protected:
    QAction* Item(CommandId name) const { return window->menuItem(name); }
    bool Enabled(CommandId name) const { return Item(name)->isEnabled(); }
    void Trigger(CommandId name) {
        ASSERT_TRUE(Enabled(name)) << name;
        Item(name)->trigger();
        test::ProcessEventsFor(10);
    }
    // As a dialog leaves a new object: appended, run and recorded for undo.
    static void AddSegment(int y) {
        const std::string n = std::to_string(y);
        Texte* first = test::AppendProtocolLines({"STRECKE rot,1,Projekt", "  DEF(0," + n + ",0,1," + n + ",1)"});
        model().ReinterpretPending = 1;
        model().UndoSnapshotPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
    }
};

TEST_F(EditCommandsTest, UndoRedoAndBackToTheBeginningChangeTheModelAndTheItemsFollow) {
    AddSegment(3);
    AddSegment(5);
    AddSegment(7);
    const int32_t objects = model().ObjectCount;
    struct Step {
        CommandId item;
        int32_t objects;
        bool undo, redo, beginning;
    };
    for (const Step& s :
         {Step{CommandId::Undo, objects - 1, true, true, true}, Step{CommandId::Undo, objects - 2, false, true, false},
          Step{CommandId::Redo, objects - 1, true, true, true}, Step{CommandId::Redo, objects, true, false, true},
          Step{CommandId::BackToTheBeginning, objects - 2, false, true, false}}) {
        Trigger(s.item);
        EXPECT_EQ(model().ObjectCount, s.objects) << s.item;
        EXPECT_EQ(Enabled(CommandId::Undo), s.undo) << s.item;
        EXPECT_EQ(Enabled(CommandId::Redo), s.redo) << s.item;
        EXPECT_EQ(Enabled(CommandId::BackToTheBeginning), s.beginning) << s.item;
    }
}

TEST_F(EditCommandsTest, RedrawFitsTheDrawingAgain) {
    view().ZoomFactor = 2;
    view().PanOffsetX = 40;
    Trigger(CommandId::Redraw);
    EXPECT_EQ(view().ZoomFactor, 1);
    EXPECT_EQ(view().PanOffsetX, 0);
    EXPECT_EQ(model().ObjectCount, 1);
}

TEST_F(EditCommandsTest, TheExtendedSnapTicksItsItemSetsThePreferenceAndRepaintsItsIcon) {
    auto* icon = window->findChild<QToolButton*>(QStringLiteral("Ierwpf"));  // in the tool column
    ASSERT_NE(icon, nullptr);
    const auto picture = [icon] { return icon->icon().pixmap(icon->iconSize()).toImage(); };
    const QImage off = picture();
    EXPECT_FALSE(Item(CommandId::ExtendedSnap)->isChecked());
    EXPECT_EQ(icon->toolTip(), QStringLiteral("erweiterter Punktfang, nicht aktiv"));

    Trigger(CommandId::ExtendedSnap);
    EXPECT_EQ(prefs().ExtendedSnap, 1);
    EXPECT_TRUE(Item(CommandId::ExtendedSnap)->isChecked());
    EXPECT_EQ(icon->toolTip(), QStringLiteral("erweiterter Punktfang, aktiv"));
    EXPECT_NE(picture(), off);

    icon->click();  // the icon prepares the Options menu, then toggles
    test::ProcessEventsFor(10);
    EXPECT_EQ(prefs().ExtendedSnap, 0);
    EXPECT_FALSE(Item(CommandId::ExtendedSnap)->isChecked());
    EXPECT_EQ(picture(), off);
}

// The undo starts once the waiting command has returned, never inside it.
TEST_F(EditCommandsTest, AnUndoAskedForDuringAPickWaitsForTheCommandToReturn) {
    AddSegment(3);
    AddSegment(5);
    const int32_t objects = model().ObjectCount;
    int32_t objectsWhenCommandReturned = -1;
    WhileWaiting([&] { Item(CommandId::Undo)->trigger(); });
    window->commands().run([&] {
        int32_t x = 0, y = 0, button = 0;
        uint16_t key = 0;
        BeginPickMode();
        WaitForDrawingClick(false, x, y, button, key);
        EndPickMode();
        objectsWhenCommandReturned = model().ObjectCount;
    });
    test::ProcessEventsFor(60);
    EXPECT_EQ(objectsWhenCommandReturned, objects);
    EXPECT_EQ(model().ObjectCount, objects - 1);
    EXPECT_EQ(pick().PickActive, 0);
}

}  // namespace
}  // namespace kiv
