#pragma once
// The main window's menu bar, built from the command table: the top menus in
// order, each with its entries and sub-menus. Every menu and item is named
// after its id, so that commands and texts find it by name.

#include <cstdint>

class QMenuBar;
class QWidget;

namespace kiv {

void BuildMainMenu(QMenuBar* bar);

// The captions of every named menu and menu item below the window.
void ApplyMenuTexts(QWidget* window, int32_t language, bool enhancedMetafiles);

}  // namespace kiv
