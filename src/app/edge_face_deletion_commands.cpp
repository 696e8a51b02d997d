/*
 * Ties the items that delete edges or faces to their commands. The two menu items ask through a
 * dialog before the deletion, while the pop-up items delete all faces of the picked object without
 * asking.
 */
#include "app/edge_face_deletion_commands.h"

#include "app/dialog_items.h"
#include "app/main_window.h"
#include "commands/command_envelopes.h"
#include "commands/command_id.h"
#include "commands/edge_face_deletion_command.h"
#include "ui/dialogs/edge_face_deletion_window.h"

namespace kiv {

namespace {

constexpr CommandId AllFacesPopupItems[] = {CommandId::FacedObjectPopupRemoveAllFaces,
                                            CommandId::SolidPopupRemoveAllFaces};

void ConnectDeletionItem(MainWindow& window, CommandId item, char kind) {
    // Made once per connected item and captured by pointer, so each run asks through the same
    // dialog object; 'F' selects its face form.
    auto* dialog = new EdgeFaceDeletionWindow(kind == 'F', &window);
    window.connectCommand(item, [dialog, item, kind] {
        RunThenClearSelection([dialog, kind] { CmdDeleteEdgesOrFaces(kind, [dialog] { return dialog->ask(); }); },
                              item);
    });
}

}  // namespace

void ConnectEdgeFaceDeletionCommands(MainWindow& window) {
    ConnectDeletionItem(window, CommandId::RemoveEdges, 'K');
    ConnectDeletionItem(window, CommandId::RemoveFaces, 'F');
    for (CommandId item : AllFacesPopupItems) window.connectCommand(item, [] { DeleteAllFacesOfPickedObject(); });
}

}  // namespace kiv
