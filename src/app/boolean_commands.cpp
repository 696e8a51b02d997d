/*
 * Connects the menu and pop-up items of the Boolean operations. Items of one operation share a
 * command and differ only in where they are called from; each run goes through RunAndRemember,
 * which records the item to repeat and resets the pick state.
 */
#include "app/boolean_commands.h"

#include <functional>
#include <initializer_list>

#include "app/main_window.h"
#include "commands/boolean_commands.h"
#include "commands/command_id.h"
#include "commands/last_command.h"
#include "commands/visible_objects.h"
#include "kernel/boolean_engine.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

// The repeat runs the main menu's item, also after a pop-up item.
void RunAndRemember(const std::function<void()>& command, CommandId menuItem) {
    command();
    // Counted after the command has run: if one visible object is left, the item remembered
    // earlier stays.
    if (VisibleObjectCount() > 1) lastCommand().LastMenuItem = menuItem;
    ResetPickState();
}

void ConnectItems(MainWindow& window, std::initializer_list<CommandId> items, CommandId menuItem,
                  const std::function<void()>& command) {
    // The command is captured by copy, because the reference parameter refers to a temporary that
    // is gone when the item is used.
    for (CommandId item : items)
        window.connectCommand(item, [command, menuItem] { RunAndRemember(command, menuItem); });
}

void MergeAll() {
    // The command requires this output argument; its value is not used here.
    int result = 0;
    CmdMergeAllIntersections(result);
}

}  // namespace

void ConnectBooleanCommands(MainWindow& window) {
    ConnectItems(window, {CommandId::Union, CommandId::SolidPopupUnionWith}, CommandId::Union,
                 [] { BooleanOperationCommand(BooleanUnion); });
    ConnectItems(window, {CommandId::Intersection, CommandId::SolidPopupIntersectionWith}, CommandId::Intersection,
                 [] { BooleanOperationCommand(BooleanIntersection); });
    ConnectItems(window, {CommandId::Difference, CommandId::SolidPopupDifferenceWith}, CommandId::Difference,
                 [] { BooleanOperationCommand(BooleanDifference); });
    ConnectItems(
        window,
        {CommandId::CombineAllIntersections, CommandId::SegmentPopupCombineAllIntersectionsWith,
         CommandId::SolidPopupCombineAllIntersectionsWith, CommandId::FacedObjectPopupCombineAllIntersectionsWith,
         CommandId::PolylinePopupCombineAllIntersectionsWith},
        CommandId::CombineAllIntersections, MergeAll);
}

}  // namespace kiv
