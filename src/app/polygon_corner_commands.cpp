/*
 * Binds one menu item and two pop-up items to the same RoundPolygonCorner command with different
 * clean-up: the menu item goes through RunThenClearSelection, the pop-up items through
 * RoundCornerFromPopup, which redraws and clears the selection itself.
 */
#include "app/polygon_corner_commands.h"

#include "app/main_window.h"
#include "commands/command_envelopes.h"
#include "commands/command_id.h"
#include "commands/polygon_corner_command.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr CommandId MenuItem = CommandId::RoundPolygonCorners;
constexpr CommandId PopupItems[] = {CommandId::FacedObjectPopupRoundPolygonCorner,
                                    CommandId::PolylinePopupRoundPolygonCorner};

// From a pop-up the command starts on the point the pop-up was opened on.
void RoundCornerFromPopup() {
    RoundPolygonCorner();
    // The pick state is reset only under the SelectionPreset preference; the redraw and the
    // clearing follow either way.
    if (prefs().SelectionPreset) ResetPickState();
    RegenerateScene(nullptr);
    ClearSelection();
}

}  // namespace

void ConnectPolygonCornerCommands(MainWindow& window) {
    window.connectCommand(MenuItem, [] { RunThenClearSelection(RoundPolygonCorner, MenuItem); });
    for (CommandId item : PopupItems) window.connectCommand(item, RoundCornerFromPopup);
}

}  // namespace kiv
