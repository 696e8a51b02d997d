/*
 * Wraps a command in the resets it needs and records its menu item for the repeat. The first three
 * frames build on one another: the command runs, the item is remembered, then selection and picks
 * are reset. The other three consult SelectionPreset, because with a preset the pick state already
 * holds the object the command works on and must last until it has run.
 */
#include "commands/command_envelopes.h"

#include <string>

#include "commands/last_command.h"
#include "commands/visible_objects.h"
#include "core/object_lists.h"
#include "core/preferences.h"
#include "dialogs/form_services.h"
#include "display/regenerate.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

void Remember(CommandId sender) { lastCommand().LastMenuItem = sender; }

bool Preset() { return prefs().SelectionPreset != 0; }

}  // namespace

void RunRemembered(const MenuCommand& command, CommandId sender) {
    command();
    // Remembered after the call, so a command that sets LastMenuItem itself is overruled by its
    // sender.
    Remember(sender);
}

void RunThenResetPicks(const MenuCommand& command, CommandId sender) {
    RunRemembered(command, sender);
    ResetPickState();
}

void RunThenClearSelection(const MenuCommand& command, CommandId sender) {
    RunRemembered(command, sender);
    ClearSelection();
    ResetPickState();
}

void RunMeasurement(const MenuCommand& command, CommandId sender) {
    // Without a preset, leftovers of an earlier pick are dropped before the command; with one, the
    // reset waits until the command has used the object.
    if (!Preset()) ResetPickState();
    command();
    if (Preset()) ResetPickState();
    Remember(sender);
}

void RunOnObjectSet(const MenuCommand& command, CommandId sender, bool withTexts) {
    Preferences& p = prefs();
    if (withTexts) p.TextObjectsPickable = 1;
    if (!Preset()) ResetPickState();
    else if (ConfirmWholeGroup(nullptr) == Answer::Cancel) {  // nothing is selected
        ResetPickState();
        RegenerateScene(nullptr);
        ClearSelection();
        p.TextObjectsPickable = 0;
        return;
    }
    command();
    Remember(sender);
    if (Preset()) ResetPickState();
    ClearSelection();
    p.TextObjectsPickable = 0;
}

void RunMayLeaveOneObject(const MenuCommand& command, CommandId sender) {
    command();
    if (Preset()) ResetPickState();
    // Counted after the command, since the command itself may change how many objects are visible.
    if (VisibleObjectCount() == 1) {
        RegenerateScene(nullptr);
        ClearSelection();
    }
    if (sender != CommandId::None) Remember(sender);
}

}  // namespace kiv
