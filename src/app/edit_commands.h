#pragma once
// The menu commands that do their own work: undo, redo and back to the
// beginning, the redraw, and the extended snap with its tick and icon.

namespace kiv {

class MainWindow;

// Connects the items to their commands through the window's command runner.
void ConnectEditCommands(MainWindow& window);

// Switches the extended snap over, as its menu item does.
void ToggleExtendedSnap(MainWindow& window);
// The tick of the item, the picture and the hint of the icon "Ierwpf" (when
// there is one) as the preference stands, in the current language.
void ShowExtendedSnap(MainWindow& window);

}  // namespace kiv
