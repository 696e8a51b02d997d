#include "app/edge_face_deletion_commands.h"

#include "app/dialog_items.h"
#include "app/main_window.h"
#include "commands/command_envelopes.h"
#include "dialogs/ui/edge_face_deletion_window.h"
#include "modelling/edge_face_deletion_command.h"

namespace kiv {

namespace {

constexpr const char* AllFacesPopupItems[] = {"alleFlchenentfernen1", "alleFlchenentfernen2"};

void ConnectDeletionItem(MainWindow& window, const char* item, char kind) {
    auto* dialog = new EdgeFaceDeletionWindow(kind == 'F', &window);
    window.connectCommand(std::string(item), [dialog, item, kind] {
        RunThenClearSelection([dialog, kind] { CmdDeleteEdgesOrFaces(kind, [dialog] { return dialog->ask(); }); },
                              item);
    });
}

}  // namespace

void ConnectEdgeFaceDeletionCommands(MainWindow& window) {
    ConnectDeletionItem(window, "Kan", 'K');
    ConnectDeletionItem(window, "Fla", 'F');
    for (const char* item : AllFacesPopupItems)
        window.connectCommand(std::string(item), [] { DeleteAllFacesOfPickedObject(); });
}

}  // namespace kiv
