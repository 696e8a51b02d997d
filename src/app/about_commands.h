#pragma once
// The help menu's about item and its window.

namespace kiv {

class MainWindow;
class AboutWindow;

void ConnectAboutCommands(MainWindow& window);
// The about window, made once; nil before ConnectAboutCommands.
AboutWindow* AboutWindowOf(const MainWindow& window);

}  // namespace kiv
