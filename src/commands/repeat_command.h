#pragma once
// "Repeat the last command": the handler of the remembered item runs again,
// with that item as its sender.

#include <functional>

#include "commands/command_id.h"

namespace kiv {

// Runs the handler of the item with the id.
using ItemHandler = std::function<void(CommandId item)>;

// Nothing without a remembered item or without visible objects; the Boolean
// operations need two visible objects. A transformation first selects what
// opening the Transform menu would select.
void RepeatLastCommand(const ItemHandler& runItem);

// The items of the Transform menu.
bool IsTransformationItem(CommandId item);

}  // namespace kiv
