#pragma once
// The circle constructions that share one command routine differ by a mode,
// which each item's handler sets before the command runs.

#include <cstdint>
#include <optional>
#include <string_view>

#include "commands/command_envelopes.h"

namespace kiv {

enum CircleConstructionModes : int32_t {
    TwoPointsOrTwoTangentsAndCurve = 0,  // P1, P2, tangent curve; t1, t2, tangent curve; t, P, tangent curve
    ThreePoints = 1,
    ThreeTangents = 2,
    TwoPointsAndTangent = 3,
    TwoTangentsAndPoint = 4
};

struct CircleCommandState {
    int32_t CircleConstructionMode = TwoPointsOrTwoTangentsAndCurve;  // read by the circle commands
};
CircleCommandState& circleCommands();

// The mode the item's handler sets; none for an item that is not such a circle.
std::optional<int32_t> CircleModeOfItem(CommandId item);

// The item's mode set, then the command; the pick state is reset after it.
void RunCircleConstruction(const MenuCommand& command, CommandId sender);

}  // namespace kiv
