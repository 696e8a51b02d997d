#pragma once
// Saving the drawing as the next slide of the slide folder; the folder is
// asked for first while it is still the program's own.

#include <functional>
#include <optional>
#include <string>

#include "core/status_texts.h"

namespace kiv {

class MainWindow;

inline constexpr TextPair ChooseSlideFolderText = {"Select path for drawings (dias).",
                                                   "Pfad für Bilddateien (Dias) festlegen."};

using FolderChooser = std::function<std::optional<std::string>(const std::string& startFolder)>;

// Asks until a folder other than the program's is chosen; cancelling sets the
// slide folder to the program's.
void ChooseSlideFolder(const FolderChooser& choose);

// True when a slide was written.
bool SaveDrawingAsSlide(const FolderChooser& choose);

void ConnectSlideCommands(MainWindow& window);

}  // namespace kiv
