#pragma once
// The texts of the view-angle dialogs and the central projection dialog in
// English and German, keyed by dialog and control name; an empty control name
// gives the window caption.

#include <cstdint>
#include <string>
#include <string_view>

namespace kiv {

// The control's text in the language (0 English, 1 German); empty when it has none.
std::string ViewDialogText(std::string_view dialog, std::string_view control, int32_t language);

}  // namespace kiv
