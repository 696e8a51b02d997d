/*
 * Connects the menu and pop-up items for copying, decomposing, saving single objects and opening
 * VRML files to their commands. Items that do the same work share a handler and differ in the
 * sender id they pass on. It also installs the handler for clicks that no command waits for, which
 * leads from the clicked object to its line in the protocol editor. The handlers keep a reference
 * to the main window, so the window must outlive them.
 */
#include "app/copy_commands.h"

#include <string>

#include "app/main_window.h"
#include "app/object_save_as.h"
#include "app/pick_sessions.h"
#include "app/protocol_window_commands.h"
#include "app/vrml_opening.h"
#include "commands/command_envelopes.h"
#include "commands/command_id.h"
#include "commands/object_copies.h"
#include "commands/object_decomposition.h"
#include "commands/protocol_editor_pick.h"
#include "ui/dialogs/protocol_editor_window.h"

namespace kiv {

namespace {

// An item added here gets the copy command with its own id as the sender; nothing else has to
// change for it.
constexpr CommandId CopyItems[] = {CommandId::DuplicateObjects,  CommandId::SolidPopupCopy,
                                   CommandId::SegmentPopupCopy,  CommandId::FacedObjectPopupCopy,
                                   CommandId::PolylinePopupCopy, CommandId::PointPopupCopy,
                                   CommandId::TextPopupCopy};
constexpr CommandId EdgesItem = CommandId::DecomposeIntoEdges;
constexpr CommandId FacesItem = CommandId::DecomposeIntoFaces;
// The pop-ups of solids, of objects with faces and of polylines.
constexpr CommandId EdgesPopupItems[] = {CommandId::SolidPopupDecomposeIntoEdges,
                                         CommandId::FacedObjectPopupDecomposeIntoEdges,
                                         CommandId::PolylinePopupDecomposeIntoEdges};
constexpr CommandId FacesPopupItems[] = {CommandId::SolidPopupDecomposeIntoFaces,
                                         CommandId::FacedObjectPopupDecomposeIntoFaces};
constexpr CommandId SaveObjectItems[] = {CommandId::SaveObjectAs, CommandId::SolidPopupSave,
                                         CommandId::FacedObjectPopupSave, CommandId::PolylinePopupSave};
constexpr CommandId OpenVrmlsItem = CommandId::OpenVrmls;

// A click with no command waiting shows the clicked object's first line in
// the open protocol editor.
void ShowPickedObjectInProtocolEditor(const MainWindow& window, const PickEvent& click) {
    ProtocolEditorWindow* editor = ProtocolEditorOf(window);
    // With the editor closed, hidden or empty there is no line to show, so the search for the
    // object is spared.
    if (!editor || !editor->isVisible() || editor->text().empty()) return;
    Objektdaten* object = nullptr;
    // The call reports the line as its result and the object through the last argument.
    const int32_t line = ProtocolLineOfObjectAt(click.x, click.y, click.button, object);
    if (line == 0) return;
    HighlightObjectOfEditorLine(object);
    editor->showObjectLine(line);
}

}  // namespace

void ConnectCopyCommands(MainWindow& window) {
    for (CommandId item : CopyItems) {
        const CommandId sender = item;
        window.connectCommand(sender, [sender] { RunOnObjectSet(CmdCopyObjects, sender, true); });
    }
    // The main menu items run the full commands, whereas the pop-up items below take apart the
    // object that was right-clicked.
    window.connectCommand(EdgesItem, [] { RunThenClearSelection(CmdDecomposeIntoEdges, EdgesItem); });
    window.connectCommand(FacesItem, [] { RunThenClearSelection(CmdDecomposeIntoFaces, FacesItem); });
    // The flag selects the parts: false gives edges, true gives faces.
    for (CommandId item : EdgesPopupItems)
        window.connectCommand(item, [item] { RunThenClearSelection([] { DecomposePickedObject(false); }, item); });
    for (CommandId item : FacesPopupItems)
        window.connectCommand(item, [item] { RunThenClearSelection([] { DecomposePickedObject(true); }, item); });
    for (CommandId item : SaveObjectItems) {
        const CommandId sender = item;
        // The file chooser is read from the window when the command runs, so one that is set after
        // this connection is still used.
        window.connectCommand(sender, [&window, sender] {
            RunThenClearSelection([&window] { CmdSaveObjectAs(window.chooseSaveFile); }, sender);
        });
    }
    // This assignment replaces any earlier handler of idle clicks, so only one can be in force.
    window.pickSessions().idleClick = [&window](const PickEvent& click) {
        ShowPickedObjectInProtocolEditor(window, click);
    };
    window.connectCommand(OpenVrmlsItem, [&window] { OpenVrmlFiles(window.chooseOpenFile, OpenWithDesktop); });
}

}  // namespace kiv
