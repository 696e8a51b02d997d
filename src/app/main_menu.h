#pragma once
// The main window's menu bar, built from the rows of its texts: the top menus,
// then each menu's items and sub-menus in the order of the rows. Every menu and
// item is named after its control, so that commands and texts find it by name.

#include <cstdint>

class QMenuBar;
class QWidget;

namespace kiv {

void BuildMainMenu(QMenuBar* bar);

// The captions of every named menu and menu item below the window.
void ApplyMenuTexts(QWidget* window, int32_t language, bool enhancedMetafiles);

}  // namespace kiv
