#include "app/boring_commands.h"

#include <cstdint>

#include "app/main_window.h"
#include "core/preferences.h"
#include "dialogs/ui/corner_count_dialog_window.h"
#include "modelling/borings.h"

namespace kiv {

void ConnectBoringCommands(MainWindow& window) {
    const struct {
        const char* item;
        int32_t kind;
    } items[] = {{"prismBohrung1", PrismaticBoring}, {"regelmprismBohrung1", RegularBoring},
                 {"zylBohrung1", CylindricalBoring}};
    auto* corners = new CornerCountWindow(&window);
    const CornerCountQuestion ask = [corners] { return corners->ask(); };
    for (const auto& entry : items) {
        const int32_t kind = entry.kind;
        window.connectCommand(std::string(entry.item), [kind, ask] {
            uint8_t ok = 0;
            DrillHoleCommand(kind, prefs().CurrentColourIndex, ask, ok);
        });
    }
}

}  // namespace kiv
