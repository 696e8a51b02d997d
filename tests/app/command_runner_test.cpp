// Commands never start inside another: a menu opened during a wait ends it, a
// command asked for meanwhile starts only after the waiting one has returned,
// and closing the window during a pick lets the command unwind before the end.

#include "app/command_runner.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <string>
#include <vector>

#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "display/view_state.h"
#include "picking/pick_wait.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

class CommandRunnerTest : public test::PickWindowTest {
protected:
    // A command that waits for one pick and notes what it got.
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
    std::vector<std::string> log;
};

TEST_F(CommandRunnerTest, AMenuOpenedDuringAWaitEndsItWithEsc) {
    QMenu* file = window->menu(CommandId::FileMenu);
    WhileWaiting([&] { file->popup(window->mapToGlobal(QPoint(10, 10))); });
    window->commands().run(WaitingCommand("A"));
    file->hide();
    EXPECT_EQ(log, (std::vector<std::string>{"A waits", "A returns 27"}));
    EXPECT_EQ(pick().PickActive, 0);
    EXPECT_EQ(model().LastKey, 0);  // the opened menu forgets the Esc that ended the wait
}

TEST_F(CommandRunnerTest, ACommandAskedForDuringAWaitStartsAfterTheWaitingOneReturned) {
    CommandRunner& commands = window->commands();
    WhileWaiting([&] {
        commands.run([&] {
            WhileWaiting([&] { Click({50, 60}, Qt::LeftButton); });  // B's own wait is answered as usual
            WaitingCommand("B")();
        });
        log.push_back("B asked for");
    });
    commands.run(WaitingCommand("A"));
    log.push_back("A back");
    test::ProcessEventsFor(60);
    EXPECT_EQ(log, (std::vector<std::string>{"A waits", "B asked for", "A returns 27", "A back", "B waits",
                                             "B returns 1"}));
    EXPECT_FALSE(commands.busy());
}

TEST_F(CommandRunnerTest, AViewChosenFromTheMenuDuringAWaitIsShownAfterTheWait) {
    WhileWaiting([&] { window->menuItem(CommandId::TopView)->trigger(); });
    window->commands().run([&] {
        WaitingCommand("A")();
        log.push_back("plan shown " + std::to_string(view().ViewPlan));
    });
    EXPECT_EQ(log, (std::vector<std::string>{"A waits", "A returns 27", "plan shown 0"}));
    test::ProcessEventsFor(30);
    EXPECT_EQ(view().ViewPlan, 1);
}

TEST_F(CommandRunnerTest, ClosingDuringAPickUnwindsTheCommandAndThenCloses) {
    WhileWaiting([&] {
        EXPECT_FALSE(window->close());
        log.push_back("close asked for");
    });
    window->commands().run([&] {
        WaitingCommand("A")();
        log.push_back(window->isVisible() && !pick().MainWindowClosing ? "window open" : "window gone");
    });
    test::ProcessEventsFor(30);
    EXPECT_EQ(log, (std::vector<std::string>{"A waits", "close asked for", "A returns 27", "window open"}));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->ProgramClosing, 1);
    EXPECT_EQ(pick().MainWindowClosing, 1);
    // Nothing waits any more once the window has closed.
    int32_t x = 0, y = 0, button = 0;
    uint16_t key = 0;
    WaitForDrawingClick(false, x, y, button, key);
    EXPECT_EQ(key, PickEscKey);
}

}  // namespace
}  // namespace kiv
