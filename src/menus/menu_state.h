#pragma once
// The state of the main menu drawn from the model: which items are open, which
// stay hidden, and what the basic module takes away. Items, sub-menus and top
// menus are named by their command ids.

#include <span>
#include <string_view>
#include <vector>

#include "commands/command_id.h"
#include "commands/command_id.h"
#include "menus/menu_counts.h"

namespace kiv {

struct ItemState {
    CommandId id;
    bool enabled = false;
};

// Every item whose state follows the model, in menu order; items not listed
// keep theirs.
std::vector<ItemState> MenuEnableStates(const MenuCounts& counts);
// The state of one item; false for an item the rules do not name.
bool MenuItemEnabled(const MenuCounts& counts, CommandId id);
// The rules name the item; an item they do not name is open once it has a command.
bool HasEnableRule(CommandId id);

// Items never shown.
std::span<const CommandId> AlwaysHiddenItems();

// What the basic module hides: items, the separator just before some items
// (the separator stands in the same menu), the menus that lose every
// separator, the icons of the main window, and the dialogs whose object
// choice loses its fourth entry "Gruppe".
std::span<const CommandId> BasicModuleHiddenItems();
std::span<const CommandId> BasicModuleSeparatorsBefore();
std::span<const CommandId> BasicModuleMenusWithoutSeparators();
std::span<const std::string_view> BasicModuleHiddenIcons();
std::span<const std::string_view> BasicModuleGroupChoiceDialogs();
inline constexpr int GroupChoiceEntry = 3;

inline constexpr CommandId BasicModuleItem = CommandId::BasicModule;

// The view dialogs that are closed together.
std::span<const std::string_view> ViewDialogNames();

}  // namespace kiv
