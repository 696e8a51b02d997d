// The items for the common outline and area in the main window: Enter takes
// every plane curve (not the cube) and the outline is made; Esc at the choice
// of the area leaves everything as it was. Both items are remembered for the
// repeat.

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

std::vector<std::string> ProtocolTexts() {
    std::vector<std::string> texts;
    for (Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) texts.push_back(line->line);
    return texts;
}

class PolygonOutlineWindowTest : public test::PickWindowTest {
protected:
    void AddTwoSquares() {
        Texte* first = test::AppendProtocolLines(
            {"QXY rot,1,Projekt", "  S(2,2,1)", "  T(3,0,0)", "QXY blau,1,Projekt", "  S(2,2,1)", "  T(4,1,0)"});
        model().ReinterpretPending = 1;
        RegenerateScene(first);
        ASSERT_EQ(model().ObjectCount, 3);
        window->updateMenuState();
    }
};

TEST_F(PolygonOutlineWindowTest, EnterMakesTheOutlineOfThePlaneCurves) {
    AddTwoSquares();
    ASSERT_TRUE(window->menuItem(CommandId::CommonOutline)->isEnabled());
    lastCommand().LastMenuItem = CommandId::None;
    WhileWaiting([&] { KeyUp(Qt::Key_Return); });
    window->menuItem(CommandId::CommonOutline)->trigger();
    test::ProcessEventsFor(60);
    // The cube, the squares' copies and the outline.
    ASSERT_EQ(model().ObjectCount, 4);
    EXPECT_EQ(model().ObjectListTail->pointCount, 8);
    EXPECT_EQ(model().ObjectListTail->edgeCount, 8);
    EXPECT_EQ(lastCommand().LastMenuItem, CommandId::CommonOutline);
}

TEST_F(PolygonOutlineWindowTest, EscAtTheChoiceOfTheAreaChangesNothing) {
    AddTwoSquares();
    const std::vector<std::string> before = ProtocolTexts();
    const int32_t snapshots = model().SnapshotCount;
    lastCommand().LastMenuItem = CommandId::None;
    bool waited = false;
    WhileWaiting([&] {
        waited = pick().PickActive != 0;
        KeyUp(Qt::Key_Escape);
    });
    window->menuItem(CommandId::CommonArea)->trigger();
    test::ProcessEventsFor(60);
    EXPECT_TRUE(waited);
    EXPECT_EQ(ProtocolTexts(), before);
    EXPECT_EQ(model().ObjectCount, 3);
    EXPECT_EQ(model().SnapshotCount, snapshots);
    EXPECT_EQ(lastCommand().LastMenuItem, CommandId::CommonArea);
}

}  // namespace
}  // namespace kiv
