#pragma once
// The items that fade objects, text objects and point objects out and in, and
// delete all text or point objects: the Edit menu, the text-object menu and the
// pop-up menus.

#include <optional>
#include <string_view>

namespace kiv {

class MainWindow;

void ConnectHidingCommands(MainWindow& window);

// The object panel's point icons follow their own rule, not their menu
// items': the icon's command (true deletes), none for another icon.
std::optional<bool> PointIconDeletes(std::string_view icon);
// Runs the icon's command when the panel's rule allows it.
void RunPointIcon(bool deleting);

}  // namespace kiv
