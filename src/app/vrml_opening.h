#pragma once
// Opening VRML files with the program the desktop associates with them, one
// file after another until the dialog is cancelled.

#include <functional>
#include <string>

#include "app/file_commands.h"

namespace kiv {

inline constexpr TextPair VrmlOpenTitle = {"VRMLs", "VRMLs"};
inline constexpr TextPair VrmlOpenFilter = {"VRMLs (*.wrl)", "VRMLs (*.wrl)"};

// Hands the file to its program; false when none took it.
using FileOpener = std::function<bool(const std::string&)>;

// The first dialog starts in the slide folder, every later one in the folder
// of the file opened last, which is kept as the VRML folder.
void OpenVrmlFiles(const OpenFileChooser& choose, const FileOpener& open);

// The desktop's own opener; no shell sees the name.
bool OpenWithDesktop(const std::string& fileName);

}  // namespace kiv
