#pragma once
// The texts of the main window's menus: the shared table of the main window's
// texts, and the rows of the Options and Help items that this window offers.

#include <span>
#include <string_view>

#include "i18n/main_window_texts.h"

namespace kiv {

std::span<const WindowTextRow> OptionsAndHelpTexts();
// The control's row in either table; nil when it has none.
const WindowTextRow* FindMenuText(std::string_view control, TextKind kind = TextKind::Caption);

}  // namespace kiv
