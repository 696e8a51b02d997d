#include "commands/circle_commands.h"

#include <array>
#include <utility>

namespace kiv {

namespace {

constexpr std::array<std::pair<std::string_view, int32_t>, 7> ItemModes = {{
    {"KreisP1P2tangKurve1", TwoPointsOrTwoTangentsAndCurve},
    {"KreistPtangKurve1", TwoPointsOrTwoTangentsAndCurve},
    // The panel's "t1, t2, curve": without a mode of its own it would run
    // whichever variant of its routine was used last.
    {"Kreist1t2tangKurve2", TwoPointsOrTwoTangentsAndCurve},
    {"KreisP1P2P31", ThreePoints},
    {"Kreist1t2t31", ThreeTangents},
    {"KreisP1P2t1", TwoPointsAndTangent},
    {"Kreist1t2P1", TwoTangentsAndPoint},
}};

}  // namespace

CircleCommandState& circleCommands() {
    static CircleCommandState instance;
    return instance;
}

std::optional<int32_t> CircleModeOfItem(std::string_view item) {
    for (const auto& [name, mode] : ItemModes)
        if (name == item) return mode;
    return std::nullopt;
}

void RunCircleConstruction(const MenuCommand& command, std::string_view sender) {
    if (const std::optional<int32_t> mode = CircleModeOfItem(sender)) circleCommands().CircleConstructionMode = *mode;
    RunThenResetPicks(command, sender);
}

}  // namespace kiv
