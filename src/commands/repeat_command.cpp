/*
 * Runs the remembered menu item again through the handler passed in, once the number of visible
 * objects allows it. Two tables decide the special cases: one for items that need a preselection,
 * one for items that need two objects.
 */
#include "commands/repeat_command.h"

#include <algorithm>
#include <array>

#include "commands/command_id.h"
#include "commands/last_command.h"
#include "commands/transform_preselection.h"
#include "commands/visible_objects.h"

namespace kiv {

namespace {

// An item missing here is repeated without the preselection.
constexpr std::array<CommandId, 10> TransformationItems = {
    CommandId::ScaleXYZ,         CommandId::Translate,      CommandId::Rotate, CommandId::HelicalMotion,
    CommandId::ReflectInPlane,   CommandId::MoveAndAlign,   CommandId::Shear,  CommandId::ScaleXY,
    CommandId::ScaleAboutCentre, CommandId::MatrixTransform};

// Union, intersection, difference and all intersections.
constexpr std::array<CommandId, 4> TwoSolidItems = {CommandId::Union, CommandId::Intersection, CommandId::Difference,
                                                    CommandId::CombineAllIntersections};

bool Listed(CommandId item, const auto& items) { return std::find(items.begin(), items.end(), item) != items.end(); }

}  // namespace

bool IsTransformationItem(CommandId item) { return Listed(item, TransformationItems); }

void RepeatLastCommand(const ItemHandler& runItem) {
    const CommandId item = lastCommand().LastMenuItem;
    if (item == CommandId::None || VisibleObjectCount() <= 0) return;
    if (VisibleObjectCount() == 1 && Listed(item, TwoSolidItems)) return;
    // Comes before the handler, which is to find the selection already made.
    if (IsTransformationItem(item)) PreselectForTransformation();
    runItem(item);
}

}  // namespace kiv
