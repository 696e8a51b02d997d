// The Boolean items in the main window: open with two solids, and a
// difference, which always asks for its operands, ends with Esc unchanged
// and is remembered for the repeat.

#include <gtest/gtest.h>

#include <QAction>
#include <string>
#include <vector>

#include "app/pick_window_fixture.h"
#include "commands/command_id.h"
#include "commands/last_command.h"
#include "core/list.h"
#include "platform/pick_state.h"

namespace kiv {
namespace {

using BooleanWindowTest = test::PickWindowTest;

std::vector<std::string> ProtocolTexts() {
    std::vector<std::string> texts;
    for (Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) texts.push_back(line->line);
    return texts;
}

TEST_F(BooleanWindowTest, TheItemsOpenWithTwoSolidsAndEscEndsTheDifferenceUnchanged) {
    Texte* first = test::AppendProtocolLines({"EW blau,1,Projekt", "  T(0.5,0.5,0.5)"});
    model().ReinterpretPending = 1;
    RegenerateScene(first);
    ASSERT_EQ(model().ObjectCount, 2);
    window->updateMenuState();
    for (CommandId item :
         {CommandId::Union, CommandId::Intersection, CommandId::Difference, CommandId::CombineAllIntersections})
        EXPECT_TRUE(window->menuItem(item)->isEnabled()) << item;
    const std::vector<std::string> before = ProtocolTexts();
    bool waited = false;
    WhileWaiting([&] {
        waited = pick().PickActive != 0;
        KeyUp(Qt::Key_Escape);
    });
    window->menuItem(CommandId::Difference)->trigger();
    test::ProcessEventsFor(60);
    EXPECT_TRUE(waited);
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(model().ObjectCount, 2);
    EXPECT_EQ(lastCommand().LastMenuItem, CommandId::Difference);
}

}  // namespace
}  // namespace kiv
