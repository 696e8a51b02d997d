// The circle constructions that share a command routine run with the mode of
// their own item, whatever circle was constructed before.

#include "commands/circle_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commands/menu_command_fixture.h"

namespace kiv {
namespace {

using CircleCommandsTest = test::MenuCommandTest;

TEST_F(CircleCommandsTest, EachCircleItemRunsItsCommandInItsOwnMode) {
    const std::vector<std::pair<const char*, int32_t>> items = {
        {"KreisP1P2P31", 1}, {"Kreist1t2tangKurve2", 0}, {"Kreist1t2t31", 2}, {"KreistPtangKurve1", 0},
        {"KreisP1P2t1", 3},  {"Kreist1t2P1", 4},          {"KreisP1P2tangKurve1", 0}};
    for (const auto& [item, mode] : items) {
        circleCommands().CircleConstructionMode = 4 - mode;  // the mode of some other circle
        PopupOn(nullptr);
        int32_t seen = -1;
        RunCircleConstruction([&] { seen = circleCommands().CircleConstructionMode; }, item);
        EXPECT_EQ(seen, mode) << item;
        EXPECT_EQ(lastCommand().LastMenuItem, item);
        EXPECT_EQ(prefs().SelectionPreset, 0) << item;
    }
    EXPECT_FALSE(CircleModeOfItem("Kreis_tangc1c2c3"));
}

}  // namespace
}  // namespace kiv
