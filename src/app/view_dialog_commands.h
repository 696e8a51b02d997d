#pragma once
// The View menu's dialog items (the view-angle dialogs and the central
// projection dialog, created hidden with the window) and its side views by
// picking.

namespace kiv {

class MainWindow;

void ConnectViewDialogs(MainWindow& window);

}  // namespace kiv
