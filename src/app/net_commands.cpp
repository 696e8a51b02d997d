/*
 * Connects the net items of the main menu and the pop-ups to three commands: unfolding, adding
 * glue tabs and removing them. An object preselected through SelectionPreset and PickedObject is
 * what the glue tab commands look at first. Pick state is shared, so a command that has run resets
 * it before returning.
 */
#include "app/net_commands.h"

#include <initializer_list>
#include <string>

#include "app/main_window.h"
#include "commands/command_id.h"
#include "commands/glue_tab_commands.h"
#include "commands/last_command.h"
#include "commands/net_command.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "display/axes.h"
#include "display/regenerate.h"
#include "platform/message_window.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

constexpr int MultiViewMessage = 9, NotANetMessage = 70;

// A preselected object, when there is one.
Objektdaten* PresetObject() { return prefs().SelectionPreset ? pick().PickedObject : nullptr; }

void RefuseNonNet() {
    ShowNumberedMessageNear(NotANetMessage, 0, 60);
    RegenerateScene(nullptr);
    ClearSelection();
}

void CmdUnfoldNet() {
    // Refused before anything is changed: the preset and the pick state stay as they were.
    if (IsMultiViewLayout()) {
        ShowNumberedMessageNear(MultiViewMessage, 0, 60);
        return;
    }
    UnfoldNetCommand(prefs().CurrentColourIndex);
    prefs().SelectionPreset = 0;
    ResetPickState();
    RegenerateScene(nullptr);
    ClearSelection();
}

void CmdAddGlueTabs() {
    if (Objektdaten* preset = PresetObject()) {
        // The preset is used up before the work starts, so the next command does not take the same
        // object again.
        prefs().SelectionPreset = 0;
        // An object counts as a net when it has exactly one face; a cube with 6 faces is refused
        // with the message.
        if (preset->faceCount == 1) AddGlueTabs(preset);
        else RefuseNonNet();
    } else {
        AddGlueTabs(nullptr);
    }
    ResetPickState();
}

void CmdRemoveGlueTabs() {
    if (Objektdaten* preset = PresetObject(); preset && preset->faceCount != 1) RefuseNonNet();
    RemoveGlueTab();
    // The main menu's item is remembered even when the pop-up started the command.
    lastCommand().LastMenuItem = CommandId::DeleteGlueTabs;
    ResetPickState();
}

void ConnectItems(MainWindow& window, std::initializer_list<CommandId> items, void (*command)()) {
    for (CommandId item : items) window.connectCommand(item, command);
}

}  // namespace

void ConnectNetCommands(MainWindow& window) {
    ConnectItems(window, {CommandId::Net, CommandId::SolidPopupNet, CommandId::FacedObjectPopupNet}, CmdUnfoldNet);
    ConnectItems(window, {CommandId::GlueTabs, CommandId::FacedObjectPopupAddGlueTabs}, CmdAddGlueTabs);
    ConnectItems(window, {CommandId::DeleteGlueTabs, CommandId::FacedObjectPopupDeleteGlueTabs}, CmdRemoveGlueTabs);
}

}  // namespace kiv
