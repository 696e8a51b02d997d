/*
 * Connects six items to three kinds of boring. Each handler checks the view first and then runs
 * the drilling command with its kind, the current colour and a question for the number of corners.
 * The clean-up that follows is the same whether or not the view allowed the boring.
 */
#include "app/boring_commands.h"

#include <cstdint>
#include <string>

#include "app/main_window.h"
#include "commands/borings_command.h"
#include "commands/command_id.h"
#include "commands/last_command.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/axes.h"
#include "display/view_state.h"
#include "kernel/borings.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"
#include "ui/dialogs/corner_count_dialog_window.h"

namespace kiv {

namespace {

constexpr int OneImagePlaneMessage = 22;

// The section is drawn in the drawing and the hole runs along the viewing
// direction: only a single view of a parallel projection onto one plane has both.
bool ViewAllowsBoring() {
    if (!IsMultiViewLayout() && view().ProjectionType == ProjectionAxonometric) return true;
    ShowNumberedMessageNear(OneImagePlaneMessage, 0, 60);
    return false;
}

void RunBoring(int32_t kind, CommandId sender, const CornerCountQuestion& ask) {
    if (ViewAllowsBoring()) {
        // Required by the command as an output; the clean-up below does not depend on it.
        uint8_t ok = 0;
        DrillHoleCommand(kind, prefs().CurrentColourIndex, ask, ok);
    }
    // The sender itself is remembered, so a pop-up item is recorded under its own id.
    lastCommand().LastMenuItem = sender;
    ClearSelection();
    // After a cylindrical boring the pick state is always reset, after the other two kinds only
    // with SelectionPreset on.
    if (kind == CylindricalBoring || prefs().SelectionPreset) ResetPickState();
}

}  // namespace

void ConnectBoringCommands(MainWindow& window) {
    // The main menu's items, then the solid pop-up's.
    const struct {
        CommandId item;
        int32_t kind;
    } items[] = {{CommandId::BorePrismaticAlongCurve, PrismaticBoring},
                 {CommandId::BoreRegularPrismatic, RegularBoring},
                 {CommandId::BoreCylindrical, CylindricalBoring},
                 {CommandId::SolidPopupBorePrismaticAlongCurve, PrismaticBoring},
                 {CommandId::SolidPopupBoreRegularPrismatic, RegularBoring},
                 {CommandId::SolidPopupBoreCylindrical, CylindricalBoring}};
    // One window answers for all six items.
    auto* corners = new CornerCountWindow(&window);
    const CornerCountQuestion ask = [corners] { return corners->ask(); };
    for (const auto& entry : items) {
        // Copied out of the entry, because the array is local and gone by the time a handler runs.
        const int32_t kind = entry.kind;
        const CommandId sender = entry.item;
        window.connectCommand(sender, [kind, sender, ask] { RunBoring(kind, sender, ask); });
    }
}

}  // namespace kiv
