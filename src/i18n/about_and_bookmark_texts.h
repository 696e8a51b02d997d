#pragma once
// The texts of the bookmarks window, the about window and the e-mail window in
// English and German, keyed by window and control name; an empty control name
// gives the window caption.

#include <cstdint>
#include <string>
#include <string_view>

namespace kiv {

// The control's text in the language (0 English, 1 German); empty when it has none.
std::string AboutAndBookmarkText(std::string_view window, std::string_view control, int32_t language);

// The e-mail address hint as the about window is designed, before any language switch.
inline constexpr std::string_view DesignedMailHint = "Emailadresse ist in der Zwischenablage";

}  // namespace kiv
