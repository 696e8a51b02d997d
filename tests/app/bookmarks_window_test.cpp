// The bookmarks window in the shown main window: opened from its menu item, a
// name typed and set, gone to by its button (the model is what running the
// protocol of that step builds), deleted, and forgotten with a new project.

#include "app/bookmarks_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/bookmark_commands.h"
#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "core/list.h"
#include "core/model_state.h"
#include "display/regenerate.h"
#include "display/undo_history.h"
#include "protocol/project_management.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

class BookmarksWindowTest : public test::PickWindowTest {
protected:
    // One segment per step, recorded in the history.
    static void AddStep(int k) {
        const std::string n = std::to_string(k);
        Texte* first = test::AppendProtocolLines({"STRECKE rot,1,Projekt", "  DEF(" + n + ",0,0," + n + ",1,0)"});
        model().ReinterpretPending = 1;
        model().UndoSnapshotPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
    }
    BookmarksDialog* Open() {
        window->updateMenuState();
        QAction* item = window->menuItem(CommandId::Bookmarks);
        EXPECT_TRUE(item && item->isEnabled());
        if (item) item->trigger();
        test::ProcessEventsFor(20);
        return BookmarksDialogOf(*window);
    }
    static void Type(BookmarksDialog& dialog, const QString& text) {
        dialog.namesBox()->clearEditText();
        QTest::keyClicks(dialog.namesBox()->lineEdit(), text);
    }
    static void Choose(BookmarksDialog& dialog, int entry) {
        dialog.namesBox()->setCurrentIndex(entry);
    }
};

TEST_F(BookmarksWindowTest, ASetNameLeadsBackToItsStepAndIsDeletedThere) {
    AddStep(1);
    AddStep(2);
    AddStep(3);
    BookmarksDialog* dialog = Open();
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    Undo();  // step 2 (cube and two segments) on screen
    Type(*dialog, QStringLiteral(" Zwei "));
    QTest::keyClick(dialog->namesBox()->lineEdit(), Qt::Key_Return);  // "set" is the default button
    ASSERT_EQ(dialog->namesBox()->count(), 1);
    EXPECT_EQ(dialog->namesBox()->itemText(0), QStringLiteral("Zwei"));
    PRhistory* second = At(2, model().SnapshotsHead, model().SnapshotsTail);
    EXPECT_EQ(second->name, "Zwei");
    const int objectsAtTwo = model().ObjectCount;
    Redo();
    ASSERT_GT(model().ObjectCount, objectsAtTwo);

    Choose(*dialog, 0);
    dialog->button(BookmarksDialog::GoTo)->click();
    test::ProcessEventsFor(20);
    EXPECT_EQ(model().CurrentSnapshot, second);
    EXPECT_EQ(model().ObjectCount, objectsAtTwo);
    EXPECT_EQ(model().ProtocolLineCount, static_cast<int32_t>(second->lineCount));

    // An edited text is no chosen entry: nothing is deleted.
    Type(*dialog, QStringLiteral("zwei"));
    dialog->button(BookmarksDialog::Delete)->click();
    EXPECT_EQ(dialog->namesBox()->count(), 1);
    Choose(*dialog, 0);
    dialog->button(BookmarksDialog::Delete)->click();
    EXPECT_EQ(dialog->namesBox()->count(), 0);
    EXPECT_TRUE(second->name.empty());
    dialog->button(BookmarksDialog::Close)->click();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(BookmarksWindowTest, ANewProjectEmptiesTheListAndDeleteAllClearsEveryStep) {
    AddStep(1);
    AddStep(2);
    BookmarksDialog* dialog = Open();
    ASSERT_TRUE(dialog);
    Type(*dialog, QStringLiteral("B"));
    dialog->button(BookmarksDialog::Set)->click();
    Undo();
    Type(*dialog, QStringLiteral("A"));
    dialog->button(BookmarksDialog::Set)->click();
    EXPECT_EQ(dialog->names(), (BookmarkNames{"B", "A"}));
    dialog->button(BookmarksDialog::DeleteAll)->click();
    EXPECT_TRUE(dialog->names().empty());
    EXPECT_EQ(dialog->namesBox()->count(), 0);
    EXPECT_TRUE(dialog->namesBox()->currentText().isEmpty());
    for (PRhistory* step : Walk(model().SnapshotsHead, model().SnapshotsTail)) EXPECT_TRUE(step->name.empty());

    Type(*dialog, QStringLiteral("A"));
    dialog->button(BookmarksDialog::Set)->click();
    ASSERT_EQ(dialog->namesBox()->count(), 1);
    StartNewProject();
    EXPECT_EQ(dialog->namesBox()->count(), 0);
    EXPECT_TRUE(dialog->namesBox()->currentText().isEmpty());
    // No step left to name: the typed name is not listed.
    Type(*dialog, QStringLiteral("A"));
    dialog->button(BookmarksDialog::Set)->click();
    EXPECT_EQ(dialog->namesBox()->count(), 0);
}

}  // namespace
}  // namespace kiv
