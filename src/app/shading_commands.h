#pragma once
// The shading item: the visible faces filled in their colours, lighter the
// more directly they are seen.

namespace kiv {

class MainWindow;

// Connects the item to its command through the window's command runner.
void ConnectShadingCommands(MainWindow& window);

// Shades the drawing as the item does; nothing without a coloured face.
void ShadeDrawing(MainWindow& window);

}  // namespace kiv
