#pragma once
// The frames that menu, pop-up and panel handlers run their commands in: what
// is reset before and after a command, and whether its item is remembered for
// the repeat. The sender is the id of the item that started the command.

#include <functional>
#include <string_view>

#include "commands/command_id.h"

namespace kiv {

using MenuCommand = std::function<void()>;

// The command, then its item remembered.
void RunRemembered(const MenuCommand& command, CommandId sender);
// The same, then the pick state reset.
void RunThenResetPicks(const MenuCommand& command, CommandId sender);
// The same, with the selection cleared before the pick state is reset.
void RunThenClearSelection(const MenuCommand& command, CommandId sender);
// A measurement, also from a pop-up: the object the pop-up was opened on is
// kept for the command and forgotten after it.
void RunMeasurement(const MenuCommand& command, CommandId sender);
// A command on a set of objects, also from a pop-up. With withTexts, text
// objects may be picked while it runs. From a pop-up on an object the user is
// first asked about the object's whole group; with nothing selected the
// command does not run and the drawing is only redrawn.
void RunOnObjectSet(const MenuCommand& command, CommandId sender, bool withTexts);
// A command that may leave a single object: then that object is drawn anew
// and unselected. A None sender leaves the remembered item as it was.
void RunMayLeaveOneObject(const MenuCommand& command, CommandId sender);

}  // namespace kiv
