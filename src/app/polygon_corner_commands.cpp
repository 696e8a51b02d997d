#include "app/polygon_corner_commands.h"

#include "app/main_window.h"
#include "commands/command_envelopes.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "modelling/polygon_corner_command.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr const char* MenuItem = "PolygonEckeabrunden1";
constexpr const char* PopupItems[] = {"PolygonEckeabrunden2", "PolygonEckeabrunden3"};

// From a pop-up the command starts on the point the pop-up was opened on.
void RoundCornerFromPopup() {
    RoundPolygonCorner();
    if (prefs().SelectionPreset) ResetPickState();
    RegenerateScene(nullptr);
    ClearSelection();
}

}  // namespace

void ConnectPolygonCornerCommands(MainWindow& window) {
    window.connectCommand(MenuItem, [] { RunThenClearSelection(RoundPolygonCorner, MenuItem); });
    for (const char* item : PopupItems) window.connectCommand(item, RoundCornerFromPopup);
}

}  // namespace kiv
