#include "app/polygon_outline_commands.h"

#include "app/main_window.h"
#include "commands/command_envelopes.h"
#include "modelling/polygon_outline_command.h"

namespace kiv {

namespace {

constexpr const char* OutlineItem = "PolygoneUmriss1";
constexpr const char* AreaItem = "polygoneBereich1";

void Outline() { PolygonOutlineOrArea(PolygonOutlineMode::Outline); }
void Area() { PolygonOutlineOrArea(PolygonOutlineMode::Area); }

}  // namespace

void ConnectPolygonOutlineCommands(MainWindow& window) {
    window.connectCommand(OutlineItem, [] { RunThenClearSelection(Outline, OutlineItem); });
    window.connectCommand(AreaItem, [] { RunThenClearSelection(Area, AreaItem); });
}

}  // namespace kiv
