#pragma once
// The shading item: the visible faces filled in their colours, lighter the
// more directly they are seen.

namespace kiv {

class MainWindow;

// Connects the item to its command through the window's command runner.
void ConnectShadingCommands(MainWindow& window);

// Shades the drawing as the item does; nothing without a visible coloured face.
void ShadeDrawing(MainWindow& window);
// Shades the drawing before faces are given colours: uncoloured faces too
// (a drawing in black has none), and the projection panel stays. False, and
// nothing done, when no object is visible.
bool ShadeDrawingForFaceColours(MainWindow& window);

}  // namespace kiv
