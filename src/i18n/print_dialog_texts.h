#pragma once
// The texts of the two print windows in English and German, keyed by window
// and control name.

#include <cstdint>
#include <string>
#include <string_view>

namespace kiv {

inline constexpr std::string_view DrawingPrintWindowName = "TFZdrucken";
inline constexpr std::string_view ProtocolPrintWindowName = "TFdrucken";

// The control's text in the language (0 English, 1 German); the window's own
// caption under the window's name; empty when the table has none.
std::string PrintDialogText(std::string_view window, std::string_view control, int32_t language);

}  // namespace kiv
