#pragma once
// What opening a top menu of the main window does before the menu shows: the
// open tool dialog and any waiting command end, the marks of a pop-up are
// forgotten, and the menu's own preparations run (the Transform menu selects
// what a transformation will apply to, the Model menu forgets the objects the
// last command made, the File menu brings its recent projects up to date).

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "commands/command_id.h"

namespace kiv {

enum class TopMenu { File, Edit, Objects2D, Objects3D, Transform, Model, View, Options, Slides, Help };

// The top menu of an id (FileMenu, ..., HelpMenu); none for others.
std::optional<TopMenu> TopMenuNamed(CommandId id);
// The ids of the ten top menus, in menu order.
const std::array<CommandId, 10>& TopMenuNames();

// The window's part. An empty step is skipped: its subject is not there.
struct MenuOpeningSteps {
    std::function<void()> closeToolDialog;
    std::function<void()> cancelRunningCommand;  // a waiting pick ends as by Esc
    std::function<void()> closeViewDialogs;
    std::function<void()> hideAllFlyouts;
};

void PrepareTopMenu(TopMenu menu, const MenuOpeningSteps& window);

}  // namespace kiv
