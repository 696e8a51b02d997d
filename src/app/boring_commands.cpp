#include "app/boring_commands.h"

#include <cstdint>

#include "app/main_window.h"
#include "commands/command_id.h"
#include "core/preferences.h"
#include "dialogs/ui/corner_count_dialog_window.h"
#include "modelling/borings.h"

namespace kiv {

void ConnectBoringCommands(MainWindow& window) {
    const struct {
        CommandId item;
        int32_t kind;
    } items[] = {{CommandId::BorePrismaticAlongCurve, PrismaticBoring}, {CommandId::BoreRegularPrismatic, RegularBoring},
                 {CommandId::BoreCylindrical, CylindricalBoring}};
    auto* corners = new CornerCountWindow(&window);
    const CornerCountQuestion ask = [corners] { return corners->ask(); };
    for (const auto& entry : items) {
        const int32_t kind = entry.kind;
        window.connectCommand(entry.item, [kind, ask] {
            uint8_t ok = 0;
            DrillHoleCommand(kind, prefs().CurrentColourIndex, ask, ok);
        });
    }
}

}  // namespace kiv
