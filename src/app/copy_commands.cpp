#include "app/copy_commands.h"

#include <string>

#include "app/main_window.h"
#include "app/object_save_as.h"
#include "app/pick_sessions.h"
#include "app/protocol_window_commands.h"
#include "app/vrml_opening.h"
#include "commands/command_envelopes.h"
#include "constructions/object_copies.h"
#include "constructions/object_decomposition.h"
#include "constructions/protocol_editor_pick.h"
#include "dialogs/ui/protocol_editor_window.h"

namespace kiv {

namespace {

constexpr const char* CopyItems[] = {"Kop",       "kopieren1", "kopieren2", "kopieren3",
                                     "kopieren4", "kopieren5", "kopieren6"};
constexpr const char* EdgesItem = "zerlegen1";
constexpr const char* FacesItem = "zerlegenFlchen1";
// The pop-ups of solids, of objects with faces and of polylines.
constexpr const char* EdgesPopupItems[] = {"zerlegen2", "zerlegen3", "zerlegen4"};
constexpr const char* FacesPopupItems[] = {"zerlegenFlchen2", "zerlegenFlchen3"};
constexpr const char* SaveObjectItems[] = {"Objektspeichernunter1", "speichern1", "speichern2", "speichern4"};
constexpr const char* OpenVrmlsItem = "VRMLszeigen1";

// A click with no command waiting shows the clicked object's first line in
// the open protocol editor.
void ShowPickedObjectInProtocolEditor(const MainWindow& window, const PickEvent& click) {
    ProtocolEditorWindow* editor = ProtocolEditorOf(window);
    if (!editor || !editor->isVisible() || editor->text().empty()) return;
    Objektdaten* object = nullptr;
    const int32_t line = ProtocolLineOfObjectAt(click.x, click.y, click.button, object);
    if (line == 0) return;
    HighlightObjectOfEditorLine(object);
    editor->showObjectLine(line);
}

}  // namespace

void ConnectCopyCommands(MainWindow& window) {
    for (const char* item : CopyItems) {
        const std::string sender = item;
        window.connectCommand(sender, [sender] { RunOnObjectSet(CmdCopyObjects, sender, true); });
    }
    window.connectCommand(EdgesItem, [] { RunThenClearSelection(CmdDecomposeIntoEdges, EdgesItem); });
    window.connectCommand(FacesItem, [] { RunThenClearSelection(CmdDecomposeIntoFaces, FacesItem); });
    for (const char* item : EdgesPopupItems)
        window.connectCommand(item, [item] { RunThenClearSelection([] { DecomposePickedObject(false); }, item); });
    for (const char* item : FacesPopupItems)
        window.connectCommand(item, [item] { RunThenClearSelection([] { DecomposePickedObject(true); }, item); });
    for (const char* item : SaveObjectItems) {
        const std::string sender = item;
        window.connectCommand(sender, [&window, sender] {
            RunThenClearSelection([&window] { CmdSaveObjectAs(window.chooseSaveFile); }, sender);
        });
    }
    window.pickSessions().idleClick = [&window](const PickEvent& click) {
        ShowPickedObjectInProtocolEditor(window, click);
    };
    window.connectCommand(OpenVrmlsItem, [&window] { OpenVrmlFiles(window.chooseOpenFile, OpenWithDesktop); });
}

}  // namespace kiv
