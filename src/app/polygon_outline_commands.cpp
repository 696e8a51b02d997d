#include "app/polygon_outline_commands.h"

#include <string>

#include "app/main_window.h"
#include "modelling/polygon_outline_command.h"

namespace kiv {

void ConnectPolygonOutlineCommands(MainWindow& window) {
    window.connectCommand(std::string("PolygoneUmriss1"), [] { PolygonOutlineOrArea(PolygonOutlineMode::Outline); });
    window.connectCommand(std::string("polygoneBereich1"), [] { PolygonOutlineOrArea(PolygonOutlineMode::Area); });
}

}  // namespace kiv
