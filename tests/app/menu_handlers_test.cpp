// The main window's shared menu handlers: what opening each top menu does,
// also while a command waits for a pick, a tool dialog shown and closed, and
// the repeat of the last command.

#include "app/menu_handlers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <string>
#include <vector>

#include "app/command_runner.h"
#include "app/pick_window_fixture.h"
#include "app/tool_dialogs.h"
#include "commands/command_id.h"
#include "commands/last_command.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/view_drag.h"
#include "menus/top_menu_opening.h"
#include "picking/pick_wait.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

// Notes whether a pick still waited when the dialog was closed.
class ToolDialog : public QDialog {
public:
    using QDialog::QDialog;
    int pickActiveAtClose = -1;

protected:
    void closeEvent(QCloseEvent* event) override {
        pickActiveAtClose = pick().PickActive;
        QDialog::closeEvent(event);
    }
};

class MenuHandlersTest : public test::PickWindowTest {
protected:
    void SetUp() override {
        PickWindowTest::SetUp();
        lastCommand() = LastCommandState{};
    }
    void TearDown() override {
        CloseOpenToolDialog();
        PickWindowTest::TearDown();
    }
    CommandRunner::Command WaitingCommand(const std::string& name) {
        return [this, name] {
            log.push_back(name + " waits");
            int32_t x = 0, y = 0, button = 0;
            uint16_t key = 0;
            BeginPickMode();
            WaitForDrawingClick(false, x, y, button, key);
            EndPickMode();
            log.push_back(name + " returns " + std::to_string(key ? key : button));
        };
    }
    // A dialog with two controls, and a hidden one beyond them.
    static void AddControls(QDialog& dialog) {
        (new QLabel(QStringLiteral("a"), &dialog))->setGeometry(10, 10, 100, 20);
        (new QPushButton(QStringLiteral("b"), &dialog))->setGeometry(20, 40, 80, 30);
        auto* hidden = new QLabel(QStringLiteral("c"), &dialog);
        hidden->setGeometry(300, 300, 10, 10);
        hidden->hide();
    }
    std::vector<std::string> log;
};

TEST_F(MenuHandlersTest, OpeningEachTopMenuForgetsThePopupMarksAndTheLastKey) {
    for (CommandId name : TopMenuNames()) {
        QMenu* menu = window->menu(name);
        ASSERT_NE(menu, nullptr) << name;
        prefs().CurrentLineWidth = -1;
        drawingInput().SavedLineWidth = 3;
        pick().PickedObject = model().ObjectListHead;
        prefs().SelectionPreset = 1;
        model().LastKey = 13;
        emit menu->aboutToShow();
        EXPECT_EQ(prefs().CurrentLineWidth, 3) << name;
        EXPECT_EQ(prefs().SelectionPreset, 0) << name;
        EXPECT_EQ(pick().PickedObject, nullptr) << name;
        EXPECT_EQ(model().LastKey, 0) << name;
    }
}

TEST_F(MenuHandlersTest, AMenuOpenedDuringAPickEndsThePickBeforeItsPreparationsRun) {
    ToolDialog dialog(window.get());
    ShowToolDialog(dialog, *window, CommandId::Cube);
    QMenu* transform = window->menu(CommandId::TransformMenu);
    WhileWaiting([&] { transform->popup(window->mapToGlobal(QPoint(10, 10))); });
    window->commands().run(WaitingCommand("A"));
    transform->hide();
    EXPECT_EQ(log, (std::vector<std::string>{"A waits", "A returns 27"}));
    EXPECT_EQ(dialog.pickActiveAtClose, 0);  // the pick had ended when the dialog closed
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(OpenToolDialog(), nullptr);
    // The only object is what the next transformation applies to.
    ASSERT_NE(model().SelectionHead, nullptr);
    EXPECT_EQ(model().SelectionHead->object, model().ObjectListHead);
    EXPECT_EQ(model().SelectionHead, model().SelectionTail);
}

TEST_F(MenuHandlersTest, AToolDialogFitsItsControlsSitsCentredAndDoesNotBlock) {
    ToolDialog dialog(window.get());
    AddControls(dialog);
    ShowToolDialog(dialog, *window, CommandId::Cuboid);
    EXPECT_EQ(dialog.size(), QSize(110 + 8, 70 + 8));
    // Its frame, title bar included, is centred on the main window's.
    const QRect main = window->frameGeometry();
    const QSize frame = dialog.frameGeometry().size();
    EXPECT_GT(frame.width(), 118);
    EXPECT_EQ(dialog.pos(), QPoint(main.left() + (main.width() - frame.width()) / 2,
                                   main.top() + (main.height() - frame.height()) / 2));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(OpenToolDialog(), &dialog);
    EXPECT_EQ(lastCommand().LastMenuItem, CommandId::Cuboid);
}

// The repeat asked for during a wait starts after the waiting command has
// returned, and the repeated command after the repeat.
TEST_F(MenuHandlersTest, TheRepeatedCommandNeverRunsInsideAnother) {
    QAction* item = window->menuItem(CommandId::Test);  // a row without a command of its own
    ASSERT_NE(item, nullptr);
    item->setEnabled(true);
    QObject::connect(item, &QAction::triggered, window.get(), [this] {
        window->commands().run([this] { log.push_back(window->pickSessions().waiting() ? "B inside" : "B runs"); });
    });
    lastCommand().LastMenuItem = CommandId::Test;
    WhileWaiting([&] { RepeatLastMenuCommand(*window); });
    window->commands().run(WaitingCommand("A"));
    test::ProcessEventsFor(60);
    EXPECT_EQ(log, (std::vector<std::string>{"A waits", "A returns 27", "B runs"}));
}

}  // namespace
}  // namespace kiv
