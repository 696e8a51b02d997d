#include "commands/circle_commands.h"

#include <array>
#include <utility>

namespace kiv {

namespace {

constexpr std::array<std::pair<CommandId, int32_t>, 7> ItemModes = {{
    {CommandId::CircleTwoPointsCurve, TwoPointsOrTwoTangentsAndCurve},
    {CommandId::CircleLinePointCurve, TwoPointsOrTwoTangentsAndCurve},
    // The panel's "t1, t2, curve": without a mode of its own it would run
    // whichever variant of its routine was used last.
    {CommandId::CircleTwoLinesCurve, TwoPointsOrTwoTangentsAndCurve},
    {CommandId::CircleThreePoints, ThreePoints},
    {CommandId::CircleThreeLines, ThreeTangents},
    {CommandId::CircleTwoPointsLine, TwoPointsAndTangent},
    {CommandId::CircleTwoLinesPoint, TwoTangentsAndPoint},
}};

}  // namespace

CircleCommandState& circleCommands() {
    static CircleCommandState instance;
    return instance;
}

std::optional<int32_t> CircleModeOfItem(CommandId item) {
    for (const auto& [name, mode] : ItemModes)
        if (name == item) return mode;
    return std::nullopt;
}

void RunCircleConstruction(const MenuCommand& command, CommandId sender) {
    if (const std::optional<int32_t> mode = CircleModeOfItem(sender)) circleCommands().CircleConstructionMode = *mode;
    RunThenResetPicks(command, sender);
}

}  // namespace kiv
