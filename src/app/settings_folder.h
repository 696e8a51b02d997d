#pragma once
// The folder that holds kiv.txt: "kivtxt" in the user's configuration folder,
// since the program's own folder cannot be written on Linux.

#include <string>

namespace kiv {

// The folder, created when it does not exist yet; empty when it cannot be.
std::string SettingsDirectory();

}  // namespace kiv
