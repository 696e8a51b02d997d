#include "app/facet_commands.h"

#include "app/main_window.h"
#include "app/shading_commands.h"
#include "commands/command_envelopes.h"
#include "commands/command_id.h"
#include "commands/facet_copies.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/regenerate.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr CommandId CopyItem = CommandId::DuplicateFaces;
constexpr CommandId CopyPopupItems[] = {CommandId::SolidPopupCopyFaces, CommandId::FacedObjectPopupCopyFaces};
constexpr CommandId ColourItems[] = {CommandId::ChangeFaceColour, CommandId::FacedObjectPopupChangeFaceColour,
                                     CommandId::SolidPopupChangeFaceColour};

// The colours are seen only shaded: the drawing is shaded before the picks.
// Without a visible object there is nothing to colour.
void ColourFaces(MainWindow& window, CommandId sender) {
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
    window.connectCommand(CopyItem, CopyFaces);
    // The pop-ups act as the menu item does, on any face picked afterwards.
    for (CommandId item : CopyPopupItems) window.connectCommand(item, CopyFaces);
    for (CommandId item : ColourItems) window.connectCommand(item, [&window, item] { ColourFaces(window, item); });
}

}  // namespace kiv
