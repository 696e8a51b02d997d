#include "app/facet_commands.h"

#include "app/main_window.h"
#include "app/shading_commands.h"
#include "commands/command_envelopes.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "modelling/facet_copies.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr const char* CopyItem = "Seitrenflchenduplizieren1";
constexpr const char* CopyPopupItems[] = {"Seitenflchenkopieren1", "Seitenfkchenkopieren1"};
constexpr const char* ColourItems[] = {"Seitenflchenfarbe1", "Seitenflchenfarbendern1", "Seitenflchenfarbendern2"};

// The colours are seen only shaded: the drawing is shaded before the picks.
// Without a visible object there is nothing to colour.
void ColourFaces(MainWindow& window, const char* sender) {
    if (!ShadeDrawingForFaceColours(window)) return;
    RunRemembered(
        [] {
            ClearSelection();
            ColourFacesCommand(prefs().CurrentColourIndex);
            if (prefs().SelectionPreset) ResetPickState();
            regenerate().FaceColoursChanged = 0;
        },
        sender);
}

void CopyFaces() { RunMayLeaveOneObject(CopyFacesCommand, CopyItem); }

}  // namespace

void ConnectFacetCommands(MainWindow& window) {
    window.connectCommand(std::string(CopyItem), CopyFaces);
    // The pop-ups act as the menu item does, on any face picked afterwards.
    for (const char* item : CopyPopupItems) window.connectCommand(std::string(item), CopyFaces);
    for (const char* item : ColourItems)
        window.connectCommand(std::string(item), [&window, item] { ColourFaces(window, item); });
}

}  // namespace kiv
