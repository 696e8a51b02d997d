// The circle constructions that share a command routine run with the mode of
// their own item, whatever circle was constructed before.

#include "commands/circle_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commands/command_id.h"
#include "support/menu_command_fixture.h"

namespace kiv {
namespace {

using CircleCommandsTest = test::MenuCommandTest;

TEST_F(CircleCommandsTest, EachCircleItemRunsItsCommandInItsOwnMode) {
    const std::vector<std::pair<CommandId, int32_t>> items = {
        {CommandId::CircleThreePoints, 1},    {CommandId::CircleTwoLinesCurve, 0}, {CommandId::CircleThreeLines, 2},
        {CommandId::CircleLinePointCurve, 0}, {CommandId::CircleTwoPointsLine, 3}, {CommandId::CircleTwoLinesPoint, 4},
        {CommandId::CircleTwoPointsCurve, 0}};
    for (const auto& [item, mode] : items) {
        circleCommands().CircleConstructionMode = 4 - mode;  // the mode of some other circle
        PopupOn(nullptr);
        int32_t seen = -1;
        RunCircleConstruction([&] { seen = circleCommands().CircleConstructionMode; }, item);
        EXPECT_EQ(seen, mode) << item;
        EXPECT_EQ(lastCommand().LastMenuItem, item);
        EXPECT_EQ(prefs().SelectionPreset, 0) << item;
    }
    EXPECT_FALSE(CircleModeOfItem(CommandId::CircleThreeCurves));
}

}  // namespace
}  // namespace kiv
