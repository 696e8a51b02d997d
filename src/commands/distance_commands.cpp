/*
 * Builds parallel lines and parallel planes at a given distance, each as one step of a repeating
 * command. A step asks for the distance, lets the user pick the geometry, hands both to the kernel
 * and appends the result. Its return value tells the loop whether to stop or go round again, and
 * the distance is asked anew in each round.
 */
#include "commands/distance_commands.h"

#include <array>
#include <optional>

#include "commands/command_framework.h"
#include "commands/command_loop.h"
#include "commands/command_prompts.h"
#include "commands/construction_picks.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "dialogs/distance_question.h"
#include "display/display_list.h"
#include "kernel/line_plane_constructions.h"
#include "picking/pickers.h"
#include "picking/snap_dialog_picks.h"
#include "platform/display_services.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "platform/ui.h"
#include "protocol/protocol_append.h"

namespace kiv {

namespace {

constexpr int32_t MessageY = 100;
// Entries of the prompt tables.
constexpr size_t ConstructionPlane = 5, ParallelLine = 63;  // first table
// Each index is valid only with its own table.
constexpr size_t LineNotInPlane = 0, ParallelPlanePlane = 49;  // second table

// The midpoint on each axis: xMin = -2 and xMax = 10 give x = 4.
Vector3 ModelBoxCentre() {
    BoundingBox box;
    Extended diagonal = 0;
    GetModelBounds(box, diagonal);
    return {(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, (box.zMin + box.zMax) / 2};
}

CommandStep ParallelsStep() {
    const std::optional<Extended> distance = AskDistance();
    if (!distance) return CommandStep::Stop;
    Plane construction;
    ConstructionLine line;
    Picked step = PickPlaneAt(CommandPrompt(CommandPromptsA[ConstructionPlane]), construction);
    if (step == Picked::Taken) {
        // Edge snapping is on for the line pick alone; both fields belong to the shared pick
        // state, so they are reset even after a cancelled pick.
        pick().SnapToEdges = 1;
        step = PickLineAt(CommandPrompt(CommandPromptsA[ParallelLine]), true, line);
        pick().SnapToEdges = 0;
        pick().SnapEdge = nullptr;
    }
    // step holds the result of the last pick made, so this covers a plane or a line not taken.
    if (step != Picked::Taken) return StepAfter(step);
    std::array<Segment3, 2> parallels;
    if (!ParallelsAtDistance(line.a, line.b, construction, *distance, parallels)) {
        ShowMessageNear(CurrentText(CommandPromptsB[LineNotInPlane]), 0, MessageY);
        return CommandStep::Again;
    }
    return AppendConstructionSegments({parallels.begin(), parallels.end()});
}

CommandStep ParallelPlanesStep() {
    const std::optional<Extended> distance = AskDistance();
    if (!distance) return CommandStep::Stop;
    Plane plane;
    const Picked step = PickPlaneAt(CommandPrompt(CommandPromptsB[ParallelPlanePlane]), plane);
    if (step != Picked::Taken) return StepAfter(step);
    const auto patches = ParallelPlanesAtDistance(ModelBoxCentre(), plane, *distance);
    return AddPlanePatches({patches.begin(), patches.end()});
}

}  // namespace

void CmdParallelAtDistance() { RunRepeatingCommand(ParallelsStep); }

void CmdParallelPlaneAtDistance() { RunRepeatingCommand(ParallelPlanesStep); }

}  // namespace kiv
