#pragma once
// The named user coordinate systems as the management window sees them: their
// names, and switching, describing and deleting them by name. Each change
// leaves the status line telling the model's state.

#include <string>
#include <vector>

namespace kiv {

// In list order.
std::vector<std::string> UserSystemNames();

// The named system becomes the active one. When no system has that name the
// active one stays active and false tells that nothing changed.
bool ActivateUserSystem(const std::string& name);
// Back to the world system.
void ActivateWorldSystem();
// Removes the named system (the world system becomes active when it was the
// active one) and redraws; false when no system has that name.
bool DeleteUserSystem(const std::string& name);
// Removes every system and redraws; false when there was none.
bool DeleteAllUserSystems();

// Its name, origin, the two points and whether it is active, a line each in
// the language; empty when no system has that name.
std::string UserSystemInfoText(const std::string& name, int language);

}  // namespace kiv
