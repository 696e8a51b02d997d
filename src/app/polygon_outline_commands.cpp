/*
 * Binds the outline and area items to one command, PolygonOutlineOrArea, told apart by its mode;
 * both run through RunThenClearSelection, which also gets the item's id.
 */
#include "app/polygon_outline_commands.h"

#include "app/main_window.h"
#include "commands/command_envelopes.h"
#include "commands/command_id.h"
#include "commands/polygon_outline_command.h"

namespace kiv {

namespace {

constexpr CommandId OutlineItem = CommandId::CommonOutline;
constexpr CommandId AreaItem = CommandId::CommonArea;

// These wrappers fix the mode, so the command can be passed on without arguments.
void Outline() { PolygonOutlineOrArea(PolygonOutlineMode::Outline); }
void Area() { PolygonOutlineOrArea(PolygonOutlineMode::Area); }

}  // namespace

void ConnectPolygonOutlineCommands(MainWindow& window) {
    window.connectCommand(OutlineItem, [] { RunThenClearSelection(Outline, OutlineItem); });
    window.connectCommand(AreaItem, [] { RunThenClearSelection(Area, AreaItem); });
}

}  // namespace kiv
