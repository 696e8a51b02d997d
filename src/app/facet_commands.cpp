#include "app/facet_commands.h"

#include "app/main_window.h"
#include "app/shading_commands.h"
#include "core/message_window.h"
#include "core/preferences.h"
#include "modelling/facet_copies.h"

namespace kiv {

namespace {

constexpr int NoShadingMessage = 89;

// The colours are seen only shaded: the drawing is shaded before the picks.
void SeitflClick(MainWindow& window) {
    if (!ShadingPossible()) {
        ShowNumberedMessageNear(NoShadingMessage, 0, 0);
        return;
    }
    ShadeDrawing(window);
    ColourFacesCommand(prefs().CurrentColourIndex);
}

}  // namespace

void ConnectFacetCommands(MainWindow& window) {
    window.connectCommand(std::string("Seitrenflchenduplizieren1"), [] { CopyFacesCommand(); });
    window.connectCommand(std::string("Seitenflchenfarbe1"), [&window] { SeitflClick(window); });
}

}  // namespace kiv
